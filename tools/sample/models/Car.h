#pragma once

#include <QString>

namespace Helvard::Sample {

/// The measures of one car shape, in metres.
///
/// Models are built right-handed, with the floor at y = 0, the front wall A at z = 0, the back wall C at z = -depth,
/// wall B at +x and wall D at -x.
struct Car {
    /// Throws for a shape that the app does not know.
    explicit Car(const QString& shapeId);

    /// These shapes have doors at one end of the wall, and a glass frame in a finish of its own.
    [[nodiscard]] bool IsNorthAmerican() const;

    QString shape;
    float width = 0;
    float height = 0;
    float depth = 0;
    float doorWidth = 0;
    float doorHeight = 0;

    /// How far the platform, the roof and the side casings reach beyond the front and back walls.
    static constexpr float Overhang = 0.1f;
    /// From the roof down to the face of the ceiling.
    static constexpr float CeilingDrop = 0.05f;
};

} // namespace Helvard::Sample

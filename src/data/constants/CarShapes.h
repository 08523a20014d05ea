#pragma once

#include "data/Forward.h"
#include "platform/graphics/Bounds.h"

#include <QString>
#include <QVector3D>

#include <initializer_list>
#include <vector>

namespace Helvard::DataConstants {

namespace CarShape {

/// The member names are the shape ids of catalogues and saved designs.
enum class ShapeKey {
    UNKNOWN,
    DEEP,
    WIDE,
    SQUARE,
    HOMELIFT_9_12_24,
    CIRREL_11_10_21,
    DEEP_AU_14_20_24,
    WIDE_AU_14_16_24,
    WIDE_ENA_19_16_24,
    WIDE_ENA_20_13_24,
    ENA_17_25_24_4500HMC,
    INDIA_11_10_22,
    INDIA_11_20_22,
    INDIA_16_13_22,
    DOVRAK_12_23_24,
    DOVRAK_12_26_24,
    DOVRAK_14_24_24,
    DOVRAK_15_27_24,
};

/// Centimetres.
struct HelvardSize {
    float depth = 0;
    float width = 0;
    float height = 0;
};

struct PredefinedShape {
    /// The sizes are centimetres.
    PredefinedShape(ShapeKey key, float depth, float width, float height);

    /// The name of the key, such as "WIDE".
    QString Id() const;

    ShapeKey shapeKey;
    HelvardSize helvardSize;
    /// Width, height and depth in metres.
    QVector3D sceneSize;
    /// Centred on x and z, with the floor at y = 0.
    Graphics::Bounds sceneBounds;
};

/// Shapes by key. `GetShape` throws a `Failure` for a shape that is not held; the reference that it returns lives as
/// long as the collection.
class ShapeCollection {
public:
    explicit ShapeCollection(std::vector<PredefinedShape> shapes);
    /// Takes the shapes of these keys, which must differ, from the full collection.
    ShapeCollection(std::initializer_list<ShapeKey> keys);

    const PredefinedShape& GetShape(ShapeKey key) const;
    const PredefinedShape& GetShape(const QString& shapeId) const;
    const PredefinedShape& GetShape(const Data::Design& design) const;

    bool HasShape(ShapeKey key) const;
    bool HasShape(const QString& shapeId) const;
    bool HasShape(const Data::Design& design) const;

    const std::vector<PredefinedShape>& Shapes() const { return m_shapes; }

private:
    const PredefinedShape* Find(ShapeKey key) const;

    std::vector<PredefinedShape> m_shapes;
};

/// Every shape but `UNKNOWN`.
const ShapeCollection& PredefinedShapes();
const ShapeCollection& ENAShapes();
/// The cars that are 110 cm wide.
const ShapeCollection& Width1100();

/// `UNKNOWN` unless the text is exactly the name of a key.
ShapeKey GetShapeKey(const QString& shapeString);
ShapeKey GetDesignKey(const Data::Design& design);

/// Looks in the full collection; throws a `Failure` for an unknown shape.
const PredefinedShape& GetShape(ShapeKey key);
const PredefinedShape& GetShape(const QString& shapeId);
const PredefinedShape& GetShape(const Data::Design& design);

} // namespace CarShape

/// Width over height of the screenshots of a design that version 2.1 or earlier saved.
float GetLegacyScreenshotAspectRatio(const QString& shape);

} // namespace Helvard::DataConstants

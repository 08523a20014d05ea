#pragma once

#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>

#include <functional>
#include <map>
#include <vector>

namespace Helvard::Sample {

struct Vertex {
    QVector3D position;
    QVector3D normal;
    /// Metres on the surface; a finish's grain runs along v.
    QVector2D uv;
    /// The place in the light map, 0 to 1, v up.
    QVector2D lightUv;
};

/// Triangles by material slot: right-handed, in metres, counter-clockwise from outside.
class Geometry {
public:
    /// Three vertices a triangle, under the number of their slot (1 for "M1").
    using Slots = std::map<int, std::vector<Vertex>>;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    Geometry& operator+=(const Geometry& other);

    [[nodiscard]] Geometry Moved(QVector3D offset) const;
    [[nodiscard]] Geometry Turned(float degrees, QVector3D axis) const;
    /// Everything in one slot.
    [[nodiscard]] Geometry InSlot(int slot) const;
    /// A copy in which `change` has been applied to every vertex.
    [[nodiscard]] Geometry Changed(const std::function<void(Vertex&)>& change) const;

    [[nodiscard]] const Slots& Triangles() const { return m_slots; }

private:
    Slots m_slots;
};

Geometry operator+(Geometry left, const Geometry& right);

inline constexpr QVector3D AxisX{1, 0, 0};
inline constexpr QVector3D AxisY{0, 1, 0};
inline constexpr QVector3D AxisZ{0, 0, 1};

} // namespace Helvard::Sample

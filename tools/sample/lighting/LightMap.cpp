#include "sample/lighting/LightMap.h"

#include "sample/lighting/Luminaires.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Helvard::Sample::LightMap {
namespace {

constexpr int ChartSize = 96;
constexpr int AtlasSize = 2 * ChartSize;
/// Texels around each chart that repeat its edge, so that filtering does not reach the next chart.
constexpr float Margin = 4;
constexpr float UsedSize = ChartSize - 2 * Margin;

/// A rectangle of the car's inside. Light is computed in a frame that has the floor's centre as its origin.
struct Chart {
    QPoint corner;
    QVector3D origin;
    QVector3D u;
    QVector3D v;
    QVector3D normal;
};

Chart ChartOf(Surface surface, const Car& car)
{
    const QVector3D origin(-car.width / 2, 0, -car.depth / 2);
    const QVector3D across = AxisX * car.width;
    const QVector3D up = AxisY * (car.height - Car::CeilingDrop);
    const QVector3D along = AxisZ * car.depth;
    const std::array<Chart, 4> charts{{{{0, 0}, origin, across, up, AxisZ},
                                       {{ChartSize, 0}, origin, along, up, AxisX},
                                       {{0, ChartSize}, origin, across, along, AxisY},
                                       {{ChartSize, ChartSize}, origin + up, across, along, -AxisY}}};
    return charts.at(size_t(surface));
}

/// Luminaires as point sources of equal power.
std::vector<QVector3D> Sources(const Car& car, const std::vector<Luminaire>& luminaires)
{
    constexpr float Spacing = 0.11f;
    std::vector<QVector3D> sources;
    for (const Luminaire& luminaire : luminaires) {
        const int columns = std::clamp(int(luminaire.size.x() / Spacing), 1, 12);
        const int rows = std::clamp(int(luminaire.size.y() / Spacing), 1, 16);
        for (int index = 0; index < columns * rows; ++index) {
            const auto [row, column] = std::div(index, columns);
            const QVector2D place((float(column) + 0.5f) / float(columns) - 0.5f,
                                  (float(row) + 0.5f) / float(rows) - 0.5f);
            const QVector2D point = luminaire.centre + place * luminaire.size;
            sources.emplace_back(point.x(), car.height - Car::CeilingDrop, point.y());
        }
    }
    return sources;
}

/// From this focus on, a luminaire is a spot with a sharp cut-off.
constexpr float SpotFocus = 3;

float Step(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

class Lighting {
public:
    Lighting(const Car& car, const CeilingSpec& ceiling)
        : m_luminaires(Luminaires(car, ceiling)), m_sources(Sources(car, m_luminaires)), m_focus(ceiling.grid.focus),
          m_power((car.width + car.depth) * 1.5f / float(m_sources.size()))
    {
    }

    /// 1 shows a finish in its own colour.
    [[nodiscard]] float At(const Chart& chart, QVector2D place) const
    {
        const QVector3D point = chart.origin + chart.u * place.x() + chart.v * place.y();
        const bool overhead = chart.normal.y() < 0;
        const float direct = overhead ? Halo(point) : Direct(point, chart.normal);
        // Exposed as a photograph is: highlights flatten instead of burning out.
        return Bounced(chart, place) + 1.12f * direct / (direct + 1);
    }

private:
    /// What the other surfaces throw back: less in the corners, and less towards a wall's foot.
    static float Bounced(const Chart& chart, QVector2D place)
    {
        const auto open = [](float share, float length, float depth) {
            return 1 - depth * std::exp(-std::min(share, 1 - share) * length / 0.24f);
        };
        const bool wall = chart.normal.y() == 0;
        const float level = wall ? 0.4f + 0.26f * place.y() : 0.6f;
        // A wall's foot lies in the floor's shade; its top is lit by the ceiling, which shades it less.
        const float foot = wall ? (place.y() < 0.5f ? 0.5f : 0.2f) : 0.45f;
        return level * open(place.x(), chart.u.length(), 0.42f) * open(place.y(), chart.v.length(), foot);
    }

    [[nodiscard]] float Direct(QVector3D point, QVector3D normal) const
    {
        float sum = 0;
        for (const QVector3D source : m_sources) {
            const QVector3D toSource = source - point;
            const float distance = std::max(toSource.length(), 0.001f);
            const float downward = toSource.y() / distance;
            const float beam = Beam(downward);
            const float facing = std::max(0.f, QVector3D::dotProduct(toSource, normal) / distance);
            sum += beam * (facing + 0.08f) / (distance * distance + 0.03f);
        }
        return sum * m_power;
    }

    /// How strongly a luminaire shines at a point that lies `downward` (the cosine) below it.
    [[nodiscard]] float Beam(float downward) const
    {
        // A spot's cut-off is what draws scallops on the walls.
        if (m_focus >= SpotFocus)
            return Step(1 - 2 / m_focus, 1.3f - 2 / m_focus, downward) * 1.5f;
        // A lens narrows an opal panel's spread without cutting it off: less of its light grazes the walls, so that
        // they darken towards the floor and into the corners. Its power stays that of the panel.
        return std::pow(std::max(downward, 0.f), m_focus) * (m_focus + 1) / 2;
    }

    /// The glow of the ceiling around its luminaires.
    [[nodiscard]] float Halo(QVector3D point) const
    {
        float glow = 0;
        for (const Luminaire& luminaire : m_luminaires) {
            const QVector2D offset = QVector2D(point.x(), point.z()) - luminaire.centre;
            const QVector2D outside(std::max(0.f, std::abs(offset.x()) - luminaire.size.x() / 2),
                                    std::max(0.f, std::abs(offset.y()) - luminaire.size.y() / 2));
            glow = std::max(glow, std::exp(-outside.length() / 0.07f));
        }
        return 0.15f + 0.45f * glow;
    }

    std::vector<Luminaire> m_luminaires;
    std::vector<QVector3D> m_sources;
    float m_focus;
    float m_power;
};

QRgb Encoded(float light, const QColor& tint)
{
    const float level = std::pow(std::min(light / 2, 1.f), 1 / 2.2f);
    return QColor::fromRgbF(level * tint.redF(), level * tint.greenF(), level * tint.blueF()).rgb();
}

} // namespace

Geometry Charted(const Geometry& geometry, Surface surface, const Car& car)
{
    const Chart chart = ChartOf(surface, car);
    return geometry.Changed([&](Vertex& vertex) {
        const QVector3D point = vertex.position + AxisZ * car.depth / 2 - chart.origin;
        const QVector2D place(QVector3D::dotProduct(point, chart.u) / chart.u.lengthSquared(),
                              QVector3D::dotProduct(point, chart.v) / chart.v.lengthSquared());
        vertex.lightUv = (QVector2D(chart.corner) + QVector2D(Margin, Margin) + place * UsedSize) / AtlasSize;
    });
}

QImage Bake(const Car& car, const CeilingSpec& ceiling, const QColor& tint)
{
    const Lighting lighting(car, ceiling);
    const auto share = [](int texel) { return std::clamp((float(texel) + 0.5f - Margin) / UsedSize, 0.f, 1.f); };
    QImage atlas(AtlasSize, AtlasSize, QImage::Format_RGB32);
    for (const Surface surface : {Surface::EndWall, Surface::SideWall, Surface::Floor, Surface::Ceiling}) {
        const Chart chart = ChartOf(surface, car);
        for (int y = 0; y < ChartSize; ++y) {
            for (int x = 0; x < ChartSize / 2; ++x) {
                const QRgb texel = Encoded(lighting.At(chart, {share(x), share(y)}), tint);
                atlas.setPixel(chart.corner + QPoint(x, y), texel);
                atlas.setPixel(chart.corner + QPoint(ChartSize - 1 - x, y), texel);
            }
        }
    }
    return atlas.mirrored();
}

} // namespace Helvard::Sample::LightMap

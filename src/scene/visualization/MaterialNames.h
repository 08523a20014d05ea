#pragma once

#include <QStringList>
#include <QVector2D>
#include <QVector3D>

#include <utility>
#include <vector>

namespace Helvard::Visualization {

/// What a model held on import, kept for inspection after its materials have been replaced.
class MaterialNames {
public:
    explicit MaterialNames(std::vector<QVector3D> vertices = {}) : m_vertices(std::move(vertices)) {}

    const QStringList& Names() const { return m_names; }
    void SetNames(QStringList names) { m_names = std::move(names); }
    const std::vector<QVector2D>& LightmapUv() const { return m_lightmapUv; }
    void SetLightmapUv(std::vector<QVector2D> uv) { m_lightmapUv = std::move(uv); }
    const std::vector<QVector3D>& Vertices() const { return m_vertices; }

private:
    QStringList m_names;
    std::vector<QVector2D> m_lightmapUv;
    std::vector<QVector3D> m_vertices;
};

} // namespace Helvard::Visualization

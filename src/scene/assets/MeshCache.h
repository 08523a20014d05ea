#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/graphics/Node.h"

#include <QString>

namespace Helvard::Assets {

/// The loaded models, and the mesh objects inside them by name. Of two meshes with one name the first stays.
class MeshCache {
public:
    /// The mesh name that stands for `Graphics::Mesh::UnitPlane`.
    static inline const QString UnitPlaneMesh = QStringLiteral("Plane");

    /// A root without children is itself the mesh, named by the model's id.
    void AddModel(const QString& modelId, const Graphics::NodePtr& root);
    bool HasModel(const QString& modelId) const { return m_modelMapping.Contains(modelId); }
    bool HasMesh(const QString& name) const { return m_meshMapping.Contains(name); }
    void ClearCache();

    /// A copy with the pose that the object has within its model. For an unknown name it logs an error and gives a
    /// placeholder, which has no geometry.
    Graphics::NodePtr GetMeshCopy(const QString& name) const;
    static bool IsPlaceholder(const Graphics::Node& node);

    /// These three throw for an unknown name.
    Graphics::Bounds GetMeshImportedBounds(const QString& name) const;
    QVector3D GetMeshImportedLocalPosition(const QString& name) const;
    /// Includes the objects below the mesh.
    Graphics::Bounds GetBoundsFromCache(const QString& name) const;

private:
    struct MappedMesh {
        Graphics::NodePtr node;
        QString modelId;
    };

    void MapDescendants(const Graphics::Node& parent, const QString& modelId);
    void Map(const QString& name, const Graphics::NodePtr& node, const QString& modelId);
    const Graphics::Node& MeshNamed(const QString& name) const;
    Graphics::NodePtr CreatePlaceholder(const QString& name) const;

    OrderedMap<QString, MappedMesh> m_meshMapping;
    OrderedMap<QString, Graphics::NodePtr> m_modelMapping;
};

} // namespace Helvard::Assets

#pragma once

#include "data/definitions/MeshDefinition.h"
#include "platform/graphics/Node.h"

#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <memory>
#include <optional>

namespace Helvard {
class MaterialManager;
}

namespace Helvard::DevelopmentUtilities {
class Debug3DAnimation;
}

namespace Helvard::Visualization {

/// One placed mesh of the car: a node, posed and dressed as its definition says. Ending the object takes the node out
/// of the scene.
class VisualizationObject {
public:
    /// Which steps `UpdateVisual` takes.
    struct Steps {
        bool rotation = false;
        bool position = false;
        bool scale = false;
        bool material = false;
    };

    /// `node` is a fresh copy from the asset manager; it is posed in world axes at once.
    /// `materials` must outlive the object.
    VisualizationObject(Graphics::NodePtr node, AssetDefinitions::MeshDefinitionPtr definition,
                        MaterialManager& materials);
    ~VisualizationObject();
    Q_DISABLE_COPY_MOVE(VisualizationObject)

    /// The object that a node belongs to, or null.
    static VisualizationObject* Of(const Graphics::Node& node);

    Graphics::Node& SceneNode() const { return *m_node; }
    const AssetDefinitions::MeshDefinitionPtr& MeshDefinition() const { return m_definition; }
    void SetMeshDefinition(AssetDefinitions::MeshDefinitionPtr definition) { m_definition = std::move(definition); }
    /// The mesh could not be found.
    bool IsPlaceholder() const { return m_missingMeshMarker != nullptr; }

    /// Applies the definition again. The position step turns the rotation too, so ask for the two together.
    /// The scale step multiplies the current scale.
    void UpdateVisual(Steps steps);
    /// Hangs this object on a socket of `parent`. Where the socket gives no value, the parent's holds.
    void SetSocketPositionAndRotation(const VisualizationObject& parent, std::optional<QVector3D> socketPosition,
                                      std::optional<QQuaternion> socketRotation);

    /// The pose in the model file.
    QVector3D OriginalLocalPosition() const { return m_originalLocalPosition; }
    QQuaternion OriginalLocalRotation() const { return m_originalLocalRotation; }

    /// In world axes.
    Graphics::Bounds VisualBounds() const { return m_node->WorldBounds(); }
    /// In the mesh's own axes.
    Graphics::Bounds VisualBoundsLocal() const;
    /// Null for a placeholder.
    const Graphics::MeshPtr& SceneMesh() const { return m_node->SharedMesh(); }
    /// The first slot's material as this object's own copy, so changing it changes no other object. Null without one.
    Graphics::MaterialPtr MainMaterial();

    int Layer() const { return m_node->Layer(); }
    void SetLayer(int layer) { m_node->SetLayer(layer); }
    bool IsVisible() const { return m_node->IsActive(); }
    void SetIsVisible(bool visible) { m_node->SetActive(visible); }
    bool ColliderOn() const { return m_node->ColliderOn(); }
    void SetColliderOn(bool on) { m_node->SetColliderOn(on); }

    QString ToString() const;

private:
    void SetRotation();
    void SetPosition();
    void SetScale();
    void TakeHideGroupFrom(const QString& wallPosition);

    Graphics::NodePtr m_node;
    AssetDefinitions::MeshDefinitionPtr m_definition;
    MaterialManager& m_materials;
    QVector3D m_originalLocalPosition;
    QQuaternion m_originalLocalRotation;
    QStringList m_importedMaterialNames;
    Graphics::MaterialPtr m_ownMainMaterial;
    std::unique_ptr<DevelopmentUtilities::Debug3DAnimation> m_missingMeshMarker;
};

} // namespace Helvard::Visualization

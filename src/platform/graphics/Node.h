#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

#include <QMatrix4x4>
#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <any>
#include <memory>
#include <vector>

namespace Helvard::Graphics {

class Node;
using NodePtr = std::shared_ptr<Node>;

/// One object of the scene graph: a pose, children and perhaps a mesh with a material per slot.
///
/// The scene is left-handed and in metres: x right, y up, z forward. A parent shares the ownership of its children,
/// so a node stays in the scene until it is detached, whoever else holds it.
class Node : public std::enable_shared_from_this<Node> {
public:
    /// Which pose survives a change of parent.
    enum class Keep { LocalPose, WorldPose };

    static NodePtr Create(const QString& name = {}, Node* parent = nullptr);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// A copy of this node and its descendants, without a parent. It shares their meshes and materials.
    NodePtr Clone() const;

    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    Node* Parent() const { return m_parent; }
    const std::vector<NodePtr>& Children() const { return m_children; }
    /// Throws `std::invalid_argument` when the new parent is this node or lies below it.
    void SetParent(Node* parent, Keep keep = Keep::LocalPose);
    /// Takes the node out of the scene. It ends with its last owner, which may be at once.
    void Detach() { SetParent(nullptr); }

    /// The node's own flag. An inactive node hides its descendants too.
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool IsActiveInHierarchy() const;

    /// From 0 to 31; a camera draws the layers of its mask. Children do not inherit it.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    QVector3D LocalPosition() const { return m_position; }
    void SetLocalPosition(QVector3D position) { m_position = position; }
    QQuaternion LocalRotation() const { return m_rotation; }
    void SetLocalRotation(QQuaternion rotation) { m_rotation = rotation.normalized(); }
    QVector3D LocalScale() const { return m_scale; }
    void SetLocalScale(QVector3D scale) { m_scale = scale; }
    QMatrix4x4 LocalMatrix() const;

    QVector3D WorldPosition() const;
    void SetWorldPosition(QVector3D position);
    QQuaternion WorldRotation() const;
    void SetWorldRotation(QQuaternion rotation);
    QMatrix4x4 WorldMatrix() const;
    QVector3D Right() const { return WorldRotation() * QVector3D(1, 0, 0); }
    QVector3D Up() const { return WorldRotation() * QVector3D(0, 1, 0); }
    QVector3D Forward() const { return WorldRotation() * QVector3D(0, 0, 1); }
    /// Turns the forward axis towards a point of the world, keeping the node upright.
    void LookAt(QVector3D target);

    const MeshPtr& SharedMesh() const { return m_mesh; }
    void SetMesh(MeshPtr mesh) { m_mesh = std::move(mesh); }
    /// One per slot of the mesh; a slot without a material is not drawn.
    const std::vector<MaterialPtr>& Materials() const { return m_materials; }
    void SetMaterials(std::vector<MaterialPtr> materials) { m_materials = std::move(materials); }
    /// The box of this node's own mesh in world axes; without a mesh, the empty box at its position.
    Bounds WorldBounds() const;

    /// Whether ray casts hit the mesh. Off at first.
    bool ColliderOn() const { return m_colliderOn; }
    void SetColliderOn(bool on) { m_colliderOn = on; }

    /// What the node stands for in the app, so that a ray cast's hit can be traced back. Clones do not get it.
    const std::any& Tag() const { return m_tag; }
    void SetTag(std::any tag) { m_tag = std::move(tag); }

private:
    Node() = default;

    QString m_name;
    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children;
    QVector3D m_position;
    QQuaternion m_rotation;
    QVector3D m_scale{1, 1, 1};
    MeshPtr m_mesh;
    std::vector<MaterialPtr> m_materials;
    std::any m_tag;
    int m_layer = 0;
    bool m_active = true;
    bool m_colliderOn = false;
};

} // namespace Helvard::Graphics

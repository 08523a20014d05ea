/*
 * Keeps the tree of nodes and works out world poses on demand. Only local poses are stored, so
 * each world value is found by climbing the parents to the root, and moving a parent needs no
 * update below it. Parents own their children through shared pointers while children point back
 * with raw ones, so `SetParent` and the destructor must keep both sides in step.
 */
#include "platform/graphics/Node.h"

#include <algorithm>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

constexpr int LastLayer = 31;

/// The product of the scales up to the root: exact unless a turned child sits in an unevenly scaled parent.
QVector3D AccumulatedScale(const Node* node)
{
    return node ? AccumulatedScale(node->Parent()) * node->LocalScale() : QVector3D(1, 1, 1);
}

} // namespace

NodePtr Node::Create(const QString& name, Node* parent)
{
    // The shared pointer has to exist before `SetParent`, which calls `shared_from_this`.
    NodePtr node(new Node);
    node->m_name = name;
    node->SetParent(parent);
    return node;
}

Node::~Node()
{
    // A child that someone else holds outlives this node and becomes a root; its raw pointer would
    // otherwise dangle.
    for (const NodePtr& child : m_children)
        child->m_parent = nullptr;
}

NodePtr Node::Clone() const
{
    NodePtr copy = Create(m_name);
    copy->m_position = m_position;
    copy->m_rotation = m_rotation;
    copy->m_scale = m_scale;
    copy->m_mesh = m_mesh;
    copy->m_materials = m_materials;
    copy->m_layer = m_layer;
    copy->m_active = m_active;
    copy->m_colliderOn = m_colliderOn;
    // The new parent's list takes over ownership from the temporary pointer, and the children keep
    // their order.
    for (const NodePtr& child : m_children)
        child->Clone()->SetParent(copy.get());
    return copy;
}

void Node::SetParent(Node* parent, Keep keep)
{
    if (parent == m_parent)
        return;
    // Starts at the new parent itself, which also catches a node given to itself. It runs before
    // any change, so the tree is intact when it throws.
    for (const Node* ancestor = parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == this)
            throw std::invalid_argument("A node cannot be its own ancestor");
    }

    // The old parent may be the last owner, and erasing the node from its list would then destroy
    // it in the middle of this method.
    const NodePtr self = shared_from_this();
    // The world pose depends on the old parent, so it is taken before the pointer changes.
    const QVector3D position = WorldPosition();
    const QQuaternion rotation = WorldRotation();
    const QVector3D scale = AccumulatedScale(this);
    if (m_parent)
        std::erase(m_parent->m_children, self);
    m_parent = parent;
    if (m_parent)
        m_parent->m_children.push_back(self);

    if (keep == Keep::WorldPose) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        const QVector3D inherited = AccumulatedScale(m_parent);
        // A world scale of 6 under a parent of scale 4 becomes 1.5. Where the parent's scale is
        // zero nothing can restore it, and the division is left out.
        for (int axis = 0; axis < 3; ++axis)
            m_scale[axis] = inherited[axis] == 0 ? scale[axis] : scale[axis] / inherited[axis];
    }
}

bool Node::IsActiveInHierarchy() const
{
    return m_active && (!m_parent || m_parent->IsActiveInHierarchy());
}

void Node::SetLayer(int layer)
{
    m_layer = std::clamp(layer, 0, LastLayer);
}

QMatrix4x4 Node::LocalMatrix() const
{
    QMatrix4x4 matrix;
    // The calls apply to a point in reverse: scale, then turn, then move. With scale 2 and
    // position (1,0,0), the unturned point (1,0,0) lands at (3,0,0).
    matrix.translate(m_position);
    matrix.rotate(m_rotation);
    matrix.scale(m_scale);
    return matrix;
}

QVector3D Node::WorldPosition() const
{
    return m_parent ? m_parent->WorldMatrix().map(m_position) : m_position;
}

void Node::SetWorldPosition(QVector3D position)
{
    // Qt gives the identity for a matrix without an inverse, so under a parent flattened to zero
    // scale the position is stored as it is.
    m_position = m_parent ? m_parent->WorldMatrix().inverted().map(position) : position;
}

QQuaternion Node::WorldRotation() const
{
    return m_parent ? m_parent->WorldRotation() * m_rotation : m_rotation;
}

void Node::SetWorldRotation(QQuaternion rotation)
{
    // The conjugate undoes the parent's rotation because `SetLocalRotation` keeps rotations at
    // unit length.
    SetLocalRotation(m_parent ? m_parent->WorldRotation().conjugated() * rotation : rotation);
}

QMatrix4x4 Node::WorldMatrix() const
{
    return m_parent ? m_parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Node::LookAt(QVector3D target)
{
    // When the target is straight above or below, Qt picks another up direction itself.
    SetWorldRotation(QQuaternion::fromDirection(target - WorldPosition(), {0, 1, 0}));
}

Bounds Node::WorldBounds() const
{
    return (m_mesh ? m_mesh->LocalBounds() : Bounds{}).Transformed(WorldMatrix());
}

} // namespace Helvard::Graphics

/*
 * Ties a scene node to a mesh definition and keeps the node's pose, materials and name in step
 * with it. For rotation and position, the definition's transformation comes first, then the mesh's
 * own values, then the pose the node arrived with; the scale multiplies what is there. The
 * constructor records what the node brought along before it applies all steps, because those steps
 * overwrite it. The node's tag points back to the object, which is how a node found in the scene
 * leads to its owner.
 */
#include "scene/visualization/VisualizationObject.h"

#include "data/constants/DataConstants.h"
#include "platform/core/Log.h"
#include "scene/assets/MeshCache.h"
#include "scene/visualization/Debug3DAnimation.h"
#include "scene/visualization/MaterialSlots.h"

namespace Helvard::Visualization {

namespace {

/// Metres by which a media screen stands off its wall.
constexpr float MediaScreenStandOff = 0.01F;

QString DescriptiveName(const AssetDefinitions::MeshDefinition& definition)
{
    QString name = definition.mesh->ToString() + u" - "_s + definition.Finish();
    const auto& transformation = definition.transformation;
    if (transformation)
        name += u" (%1)"_s.arg(transformation->positions.join(u' '));

    // Empty remarks are dropped in the loop below, so value(0) may give an empty string for a list
    // without positions. Mesh M in finish F at positions left and right, with no other remarks,
    // becomes "M - F (left right) (left)".
    QStringList remarks{definition.SocketPlace(), definition.partName};
    if (transformation) {
        remarks << transformation->positions.value(0);
        if (transformation->scenePiece != Data::ScenePiece::Undefined)
            remarks << Data::ToString(transformation->scenePiece);
        remarks << transformation->extraIdentifier;
    }
    for (const QString& remark : remarks) {
        if (!remark.isEmpty())
            name += u" (%1)"_s.arg(remark);
    }
    return name;
}

} // namespace

VisualizationObject::VisualizationObject(Graphics::NodePtr node, AssetDefinitions::MeshDefinitionPtr definition,
                                         MaterialManager& materials)
    : m_node(std::move(node)), m_definition(std::move(definition)), m_materials(materials),
      m_originalLocalPosition(m_node->LocalPosition()), m_originalLocalRotation(m_node->LocalRotation())
{
    // The marker must exist before UpdateVisual runs, since IsPlaceholder tests for it and keeps
    // the material step away from placeholders.
    if (Assets::MeshCache::IsPlaceholder(*m_node))
        m_missingMeshMarker = std::make_unique<DevelopmentUtilities::Debug3DAnimation>(m_node);
    // The names are kept because the material step replaces these materials, and later updates
    // still need the imported names to find slot numbers. A null material adds an empty name, so
    // the list stays aligned with the slots.
    for (const Graphics::MaterialPtr& imported : m_node->Materials())
        m_importedMaterialNames.append(imported ? imported->Name() : QString());
    UpdateVisual({.rotation = true, .position = true, .scale = true, .material = true});
    m_node->SetColliderOn(true);
    m_node->SetTag(this);
}

VisualizationObject::~VisualizationObject()
{
    // Without this, a node still held elsewhere would lead Of() to a destroyed object.
    m_node->SetTag({});
    m_node->Detach();
}

VisualizationObject* VisualizationObject::Of(const Graphics::Node& node)
{
    // The cast yields null for an empty tag or one of another type; it matches only this exact
    // pointer type, as stored by the constructor.
    const auto* owner = std::any_cast<VisualizationObject*>(&node.Tag());
    return owner ? *owner : nullptr;
}

// Rotation has to come before position: SetPosition shifts media screens along the node's current
// right axis and, for a mesh without a placed position, adds a half turn to the current rotation.
// Position alone would add that half turn again on each call.
void VisualizationObject::UpdateVisual(Steps steps)
{
    if (steps.rotation)
        SetRotation();
    if (steps.position)
        SetPosition();
    if (steps.scale)
        SetScale();
    // FillMaterialSlots needs at least one definition, hence the check for an empty list. It logs
    // under the node's previous name, as the new one is set afterwards.
    if (steps.material && !IsPlaceholder() && !m_definition->materialDefinitions.empty())
        m_node->SetMaterials(FillMaterialSlots(*m_definition, m_importedMaterialNames, m_materials, m_node->Name()));
    m_node->SetName(DescriptiveName(*m_definition));
}

void VisualizationObject::SetRotation()
{
    const auto& transformation = m_definition->transformation;
    const std::optional<QQuaternion> placed = transformation ? transformation->SceneRotation() : std::nullopt;
    // The lintel's half turn below is multiplied from the right, so it turns the screen about its
    // own x axis before the placed rotation applies.
    QQuaternion rotation = placed.value_or(m_definition->mesh->SceneRotation().value_or(m_originalLocalRotation));
    // The lintel screen is modelled upside down.
    if (placed && m_definition->Component() == DataConstants::Components::LintelMediaScreenComponent)
        rotation *= QQuaternion::fromEulerAngles(180, 0, 0);
    m_node->SetWorldRotation(rotation);
}

void VisualizationObject::SetPosition()
{
    const auto& transformation = m_definition->transformation;
    const std::optional<QVector3D> placed = transformation ? transformation->ScenePosition() : std::nullopt;
    if (placed && !transformation->positions.isEmpty())
        TakeHideGroupFrom(transformation->positions.first());

    QVector3D position = placed.value_or(m_definition->mesh->ScenePosition().value_or(m_originalLocalPosition));
    if (transformation && transformation->componentTypes.contains(DataConstants::ComponentType::MediaScreen))
        position += m_node->Right() * MediaScreenStandOff;

    // Models have the back wall towards -z; the scene has it towards +z.
    if (!placed) {
        // Scalar 0 and y 1 make a turn of 180 degrees about the vertical axis: (1, 2, 3) becomes
        // (-1, 2, -3). Multiplied from the left, it turns the mesh in world axes, so position,
        // stand-off and rotation all turn together.
        const QQuaternion halfTurn(0, 0, 1, 0);
        position = halfTurn * position;
        m_node->SetWorldRotation(halfTurn * m_node->WorldRotation());
    }
    m_node->SetWorldPosition(position);
}

void VisualizationObject::TakeHideGroupFrom(const QString& wallPosition)
{
    if (wallPosition == u"unknown")
        Log::Error(u"Unknown transform hidegroup position for "_s + m_node->Name());
    // The override is written to the definition, so it also holds for whoever else shares that
    // definition.
    m_definition->SetHideGroupOverride(DataConstants::TransformPosition::GetHideGroup(wallPosition));
}

void VisualizationObject::SetScale()
{
    const QVector3D unscaled(1, 1, 1);
    const auto& transformation = m_definition->transformation;
    const QVector3D placed = transformation ? transformation->Scale().value_or(unscaled) : unscaled;
    // The factors multiply per axis: a placed scale of 2 and a mesh scale of 1.5 take 1 to 3, and
    // a second call would take it to 9.
    m_node->SetLocalScale(m_node->LocalScale() * placed * m_definition->mesh->Scale().value_or(unscaled));
}

// The zeroed local pose puts the object exactly on its parent, which is the result where the
// socket gives no value. The world values set afterwards replace it, so this order matters.
void VisualizationObject::SetSocketPositionAndRotation(const VisualizationObject& parent,
                                                       std::optional<QVector3D> socketPosition,
                                                       std::optional<QQuaternion> socketRotation)
{
    m_node->SetParent(parent.m_node.get());
    m_node->SetLocalPosition({});
    m_node->SetLocalRotation({});
    m_definition->SetHideGroupOverride(parent.m_definition->HideGroup());

    const auto& placement = parent.m_definition->transformation;
    const std::optional<QVector3D> placedAt = placement ? placement->ScenePosition() : std::nullopt;
    const std::optional<QQuaternion> placedTurn = placement ? placement->SceneRotation() : std::nullopt;
    if (socketPosition) {
        // A parent without a placed position is read from its node, so it must already be posed.
        // Without a placed rotation the offset stays in world axes: a parent at (1, 0, 0) and a
        // socket at (0, 0.5, 0) give (1, 0.5, 0).
        m_node->SetWorldPosition(placedAt.value_or(parent.m_node->WorldPosition()) +
                                 placedTurn.value_or(QQuaternion()) * *socketPosition);
    }
    if (socketRotation) {
        const QQuaternion meshTurn =
            parent.m_definition->mesh->SceneRotation().value_or(QQuaternion::fromEulerAngles(0, 0, -90));
        // The parent's turn applies first and the socket's after it, in world axes.
        m_node->SetWorldRotation(*socketRotation * placedTurn.value_or(meshTurn));
    }
}

Graphics::Bounds VisualizationObject::VisualBoundsLocal() const
{
    return SceneMesh() ? SceneMesh()->LocalBounds() : Graphics::Bounds{};
}

Graphics::MaterialPtr VisualizationObject::MainMaterial()
{
    std::vector<Graphics::MaterialPtr> materials = m_node->Materials();
    if (materials.empty() || !materials.front())
        return nullptr;
    // Repeated calls return the same copy. Once the material step has refilled the slots, the
    // first one differs again and a new copy is made. The list is itself a copy, so it has to be
    // set back on the node.
    if (materials.front() != m_ownMainMaterial) {
        m_ownMainMaterial = m_materials.CopyOf(materials.front());
        materials.front() = m_ownMainMaterial;
        m_node->SetMaterials(std::move(materials));
    }
    return m_ownMainMaterial;
}

QString VisualizationObject::ToString() const
{
    return u"%1(%2)"_s.arg(m_node->Name(), m_definition->Component());
}

} // namespace Helvard::Visualization

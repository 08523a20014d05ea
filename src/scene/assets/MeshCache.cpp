/*
 * Keeps imported models and finds their meshes by name, handing out clones so that the cached
 * nodes stay as they were imported. `AddModel` walks a model's tree and enters its meshes in one
 * name table shared by all models. Lookups go through that table: `GetMeshCopy` answers an unknown
 * name with a tagged placeholder, while the bounds and position queries require the name to exist.
 */
#include "scene/assets/MeshCache.h"

#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "scene/materials/MaterialManager.h"

namespace Helvard::Assets {

using Graphics::Node;
using Graphics::NodePtr;

namespace {

/// The tag of a placeholder.
struct MissingMesh {};

NodePtr CreateUnitPlane()
{
    // The planes share one shape, but each gets its own material, so changing one plane's material
    // leaves the others alone.
    static const Graphics::MeshPtr Shape = Graphics::Mesh::UnitPlane();
    NodePtr plane = Node::Create(MeshCache::UnitPlaneMesh);
    plane->SetMesh(Shape);
    plane->SetMaterials({std::make_shared<Graphics::Material>(Graphics::Shader::Main, u"M1"_s)});
    return plane;
}

// Leaves out the parent's own mesh, which the caller has to include. A child without a mesh adds
// nothing itself, but its descendants still count.
void IncludeDescendants(const Node& parent, Graphics::Bounds& bounds)
{
    for (const NodePtr& child : parent.Children()) {
        if (child->SharedMesh())
            bounds.Include(child->WorldBounds());
        IncludeDescendants(*child, bounds);
    }
}

template <typename Table>
QString ListKeys(const Table& table)
{
    QString text;
    for (const auto& [key, value] : table)
        text += u"\n   "_s + key;
    return text;
}

} // namespace

// A root without children is entered under the model id. Otherwise only the nodes below it are
// entered, by their own names: a model "m" with meshes "a" and "b" is found as "a" and "b", not as
// "m". A repeated id maps nothing.
void MeshCache::AddModel(const QString& modelId, const NodePtr& root)
{
    if (!m_modelMapping.TryAdd(modelId, root))
        Log::Error(u"Already had model %1 in cache"_s.arg(modelId));
    else if (root->Children().empty())
        Map(modelId, root, modelId);
    else
        MapDescendants(*root, modelId);
}

void MeshCache::MapDescendants(const Node& parent, const QString& modelId)
{
    for (const NodePtr& child : parent.Children()) {
        if (child->SharedMesh())
            Map(child->Name(), child, modelId);
        MapDescendants(*child, modelId);
    }
}

void MeshCache::Map(const QString& name, const NodePtr& node, const QString& modelId)
{
    // Mesh names must be unique across all models. The first one stays, and its model id is kept
    // for this message.
    if (const MappedMesh* earlier = m_meshMapping.Find(name))
        Log::Error(
            u"Already had %1 mapped from %2, new file was %3, skipping mesh"_s.arg(name, earlier->modelId, modelId));
    else
        m_meshMapping.TryAdd(name, {node, modelId});
}

void MeshCache::ClearCache()
{
    m_meshMapping.clear();
    m_modelMapping.clear();
}

NodePtr MeshCache::GetMeshCopy(const QString& name) const
{
    // The unit plane needs no model, though a loaded mesh of that name goes first.
    if (!HasMesh(name))
        return name == UnitPlaneMesh ? CreateUnitPlane() : CreatePlaceholder(name);
    NodePtr copy = MeshNamed(name).Clone();
    copy->SetName(name);
    return copy;
}

NodePtr MeshCache::CreatePlaceholder(const QString& name) const
{
    Log::Error(u"No mesh named \"%1\" was loaded into memory. Contents: Meshes: %2\n\n | Models: %3"_s.arg(
        name, ListKeys(m_meshMapping), ListKeys(m_modelMapping)));
    NodePtr placeholder = Node::Create(name);
    placeholder->SetMaterials({MaterialManager::EditorErrorMaterial()});
    // This tag alone makes `IsPlaceholder` true; the node's name is that of the mesh that was
    // asked for.
    placeholder->SetTag(MissingMesh{});
    return placeholder;
}

bool MeshCache::IsPlaceholder(const Node& node)
{
    // Given a pointer, `any_cast` returns null for an empty tag or one of another type instead of
    // throwing.
    return std::any_cast<MissingMesh>(&node.Tag()) != nullptr;
}

const Node& MeshCache::MeshNamed(const QString& name) const
{
    // The reference is to the cached node itself, so it must not be kept beyond `ClearCache`.
    return *Require(m_meshMapping.Find(name), "mesh").node;
}

Graphics::Bounds MeshCache::GetMeshImportedBounds(const QString& name) const
{
    return MeshNamed(name).WorldBounds();
}

QVector3D MeshCache::GetMeshImportedLocalPosition(const QString& name) const
{
    // Relative to the parent within the model, whereas the bounds above are in world axes.
    return MeshNamed(name).LocalPosition();
}

Graphics::Bounds MeshCache::GetBoundsFromCache(const QString& name) const
{
    // Starts from the mesh's own box, so the result never shrinks below it.
    Graphics::Bounds bounds = GetMeshImportedBounds(name);
    IncludeDescendants(MeshNamed(name), bounds);
    return bounds;
}

} // namespace Helvard::Assets

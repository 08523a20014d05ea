/*
 * Keeps the car's scene objects after they are hidden, so that one already built can be found by
 * its hash and shown again. `m_cachedVisuals` owns them, `m_retired` owns those set aside, and
 * `m_currentVisuals` holds bare pointers to them, so an object must be off that list before it is
 * destroyed. Visibility has two levels: the component's container and the object itself.
 */
#include "scene/assembly/CarVisuals.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Helvard {

using Graphics::Bounds;
using Graphics::Node;

CarVisuals::CarVisuals(Node& parent) : m_meshRoot(Node::Create(u"Car"_s, &parent)) {}

CarVisuals::~CarVisuals()
{
    Clear();
    m_meshRoot->Detach();
}

namespace {

QStringList ComponentsOf(const Data::Design& design)
{
    return DataConstants::Components::BaseComponents + design.GetComponentIds();
}

} // namespace

// New containers start inactive until `ActivateComponentContainers` finds them in use. Those of
// earlier designs remain and are not made twice.
void CarVisuals::CreateComponentContainers(const Data::Design& design)
{
    for (const QString& id : ComponentsOf(design)) {
        if (m_componentContainers.Contains(id))
            continue;
        Graphics::NodePtr container = Node::Create(id, m_meshRoot.get());
        container->SetActive(false);
        m_componentContainers.TryAdd(id, std::move(container));
    }
}

void CarVisuals::ActivateComponentContainers(const Data::Design& design)
{
    const QStringList used = ComponentsOf(design);
    for (const auto& [id, container] : m_componentContainers)
        container->SetActive(used.contains(id));
}

CarVisuals::Object* CarVisuals::Find(std::int32_t hash) const
{
    const auto entry = m_cachedVisuals.find(hash);
    return entry == m_cachedVisuals.end() ? nullptr : entry->second.get();
}

void CarVisuals::Add(std::int32_t hash, std::unique_ptr<Object> object)
{
    const AssetDefinitions::MeshDefinition& mesh = *object->MeshDefinition();
    Graphics::NodePtr container = m_componentContainers.Get(mesh.Component());
    if (!container) {
        Log::Warning(u"Couldn't place %1 because no component root %2 existed. (Origin: %3), placed under OTHER"_s.arg(
            mesh.Id(), mesh.Component(), mesh.origin));
        // The container for `Other` has to exist by now, so `CreateComponentContainers` comes
        // before `Add`.
        container = m_componentContainers.At(DataConstants::Components::Other);
    }
    object->SceneNode().SetParent(container.get(), Node::Keep::WorldPose);
    object->SetIsVisible(false);
    // `emplace` keeps an object that already has this hash, and the new one is destroyed.
    m_cachedVisuals.emplace(hash, std::move(object));
}

void CarVisuals::Show(Object& object)
{
    object.SetIsVisible(true);
    m_currentVisuals.push_back(&object);
}

void CarVisuals::HideAll()
{
    for (Object* object : m_currentVisuals)
        object->SetIsVisible(false);
    m_currentVisuals.clear();
}

// Takes the objects of a type out of the cache but keeps them alive, so any on screen stay there
// until `HideAll`. The next call destroys those retired before, which must be off
// `m_currentVisuals` by then.
void CarVisuals::Retire(const QString& componentType)
{
    m_retired.clear();
    for (auto entry = m_cachedVisuals.begin(); entry != m_cachedVisuals.end();) {
        if (entry->second->MeshDefinition()->ComponentType() == componentType) {
            // Extracting invalidates the iterator to the entry, so it steps on first.
            m_retired.insert(m_cachedVisuals.extract(entry++));
        } else {
            ++entry;
        }
    }
}

void CarVisuals::RestoreRetired()
{
    // An object stored meanwhile under the same hash is destroyed here, so it must not be on
    // `m_currentVisuals`.
    for (auto& [hash, object] : m_retired)
        m_cachedVisuals.insert_or_assign(hash, std::move(object));
    m_retired.clear();
}

void CarVisuals::DisposeWearersOf(const QString& photoFile)
{
    const auto wearsIt = [&](const Object* object) {
        return std::ranges::any_of(object->MeshDefinition()->materialDefinitions, [&](const auto& material) {
            return material && material->map && material->map->file == photoFile;
        });
    };
    // The pointers go first, because the test reads objects that the next statement destroys.
    std::erase_if(m_currentVisuals, wearsIt);
    std::erase_if(m_cachedVisuals, [&](const auto& entry) { return wearsIt(entry.second.get()); });
}

void CarVisuals::Clear()
{
    ++m_clears;
    m_currentVisuals.clear();
    m_cachedVisuals.clear();
    m_retired.clear();
}

std::vector<CarVisuals::Object*> CarVisuals::ShownOfType(const QString& componentType) const
{
    std::vector<Object*> matches;
    std::ranges::copy_if(m_currentVisuals, std::back_inserter(matches), [&](const Object* object) {
        return object->MeshDefinition()->ComponentType() == componentType;
    });
    return matches;
}

void CarVisuals::SetComponentsVisible(const QStringList& components, bool visible)
{
    // Objects hidden here stay on the list, so a later call can show them again.
    for (Object* object : m_currentVisuals) {
        if (components.contains(object->MeshDefinition()->Component()))
            object->SetIsVisible(visible);
    }
}

Bounds CarVisuals::GeometryBoundsOf(const QString& componentType) const
{
    const std::vector<Object*> objects = ShownOfType(componentType);
    if (objects.empty()) {
        Log::Warning(u"Searched for target component %1 and found 0 matches"_s.arg(componentType));
        return {};
    }
    const Object& first = *objects.front();
    // A lone object with a mesh is measured by the mesh itself; otherwise the visual bounds are
    // joined.
    if (objects.size() == 1 && first.SceneMesh())
        return first.SceneMesh()->TightBounds(first.SceneNode().WorldMatrix());

    Bounds bounds = first.VisualBounds();
    for (const Object* object : objects)
        bounds.Include(object->VisualBounds());
    return bounds;
}

Bounds CarVisuals::Boundaries() const
{
    constexpr float LongestDiagonal = 100;
    Bounds all;
    for (const Object* object : m_currentVisuals) {
        // Bounds of 60 by 60 by 60 have a diagonal of about 104 and are left out; 50 each way
        // gives about 87 and counts.
        if (const Bounds bounds = object->VisualBounds(); bounds.Size().length() < LongestDiagonal)
            all.Include(bounds);
    }
    return all;
}

} // namespace Helvard

#pragma once

#include "data/Forward.h"
#include "platform/core/OrderedMap.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/Node.h"
#include "scene/visualization/VisualizationObject.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Helvard {

/// Owns the scene objects of the car, by the hash of their definitions. An object that the current design has no use
/// for stays, hidden, until `Clear`, so that undoing an edit creates nothing.
class CarVisuals {
public:
    using Object = Visualization::VisualizationObject;

    /// Hangs the car's root node on `parent` for as long as this lives.
    explicit CarVisuals(Graphics::Node& parent);
    ~CarVisuals();
    Q_DISABLE_COPY_MOVE(CarVisuals)

    /// Has one container for each component id, which holds that component's objects.
    Graphics::Node& MeshRoot() const { return *m_meshRoot; }

    /// Makes sure that the design's components, and those that every car has, have containers. New ones are inactive.
    void CreateComponentContainers(const Data::Design& design);
    /// Activates exactly the containers of the design's components and of those that every car has.
    void ActivateComponentContainers(const Data::Design& design);

    /// Null when no object was made for the hash.
    Object* Find(std::int32_t hash) const;
    /// Puts the object into its component's container. It does not count as shown yet.
    void Add(std::int32_t hash, std::unique_ptr<Object> object);
    void Show(Object& object);
    void HideAll();
    /// Sets the objects of the type aside, so that `Find` no longer knows them while they are still shown. The next
    /// `Retire` or `DisposeRetired` disposes of them; `RestoreRetired` takes them back in place of those made since.
    void Retire(const QString& componentType);
    /// Call it while none of them is shown.
    void DisposeRetired() { m_retired.clear(); }
    void RestoreRetired();
    /// Disposes of the objects, shown or not, that wear the photo in this file.
    void DisposeWearersOf(const QString& photoFile);
    /// Disposes of every object; the containers stay.
    void Clear();
    /// How often `Clear` has been called: what was made for an earlier count is gone.
    std::uint64_t Clears() const { return m_clears; }

    /// The objects of the current car, in the order of its definitions.
    const std::vector<Object*>& Shown() const { return m_currentVisuals; }
    std::vector<Object*> ShownOfType(const QString& componentType) const;
    void SetComponentsVisible(const QStringList& components, bool visible);

    /// Exact for a single object. Without any, a warning and the empty box at the origin.
    Graphics::Bounds GeometryBoundsOf(const QString& componentType) const;
    /// Around the origin and every shown object of a plausible size.
    Graphics::Bounds Boundaries() const;

private:
    Graphics::NodePtr m_meshRoot;
    OrderedMap<QString, Graphics::NodePtr> m_componentContainers;
    std::unordered_map<std::int32_t, std::unique_ptr<Object>> m_cachedVisuals;
    std::unordered_map<std::int32_t, std::unique_ptr<Object>> m_retired;
    std::vector<Object*> m_currentVisuals;
    std::uint64_t m_clears = 0;
};

} // namespace Helvard

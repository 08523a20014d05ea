#include "scene/assembly/SceneAssembler.h"

#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "scene/assembly/CarVisuals.h"
#include "scene/assembly/VisualizationException.h"
#include "scene/assets/AssetManager.h"
#include "scene/blueprint/Blueprint.h"
#include "scene/pieces/RailAdjustment.h"

#include <QElapsedTimer>

#include <algorithm>

namespace Helvard {

using namespace AssetDefinitions;
using Visualization::VisualizationObject;

namespace {

Graphics::NodePtr CreateNode(const MeshDefinition& mesh, const Data::Design& design)
{
    const auto& assets = Assets::AssetManager::Instance();
    if (DataConstants::ComponentType::IsWall(mesh.ComponentType()) && !mesh.partName.isEmpty())
        return assets.GetSplitWallPiece(mesh.partName, Require(mesh.parentDefinition, "wall of a panel"), design);
    return assets.GetMeshInstance(mesh);
}

bool HasModels(const Blueprint& blueprint)
{
    if (blueprint.modelDefinitions.empty())
        Log::Error(u"Creating 3D visualization from a blueprint with no visuals!!!"_s);
    return !blueprint.modelDefinitions.empty();
}

} // namespace

/// The objects of the car to come, made while the car that is shown stays as it is. Objects are posed in world axes,
/// with the front wall at z = 0, so the root stands at the origin while they are made and goes back in between. Unless
/// the new car is shown, the end of this puts back what the old one needs.
class SceneAssembler::NextCar {
public:
    NextCar(CarVisuals& visuals, const Data::Design& design)
        : m_visuals(visuals), m_shownAt(visuals.MeshRoot().WorldPosition())
    {
        m_visuals.CreateComponentContainers(design);
        // The length of a buffer rail is in its scale, which its hash does not cover.
        m_visuals.Retire(DataConstants::ComponentType::BufferRail);
    }
    ~NextCar()
    {
        if (m_shown)
            return;
        m_visuals.RestoreRetired();
        m_visuals.MeshRoot().SetWorldPosition(m_shownAt);
    }
    Q_DISABLE_COPY_MOVE(NextCar)

    /// Runs `create` with the root at the origin; what it throws leaves the car that is shown.
    template <typename Create>
    void Make(Create&& create)
    {
        m_visuals.MeshRoot().SetWorldPosition({});
        create();
        m_visuals.MeshRoot().SetWorldPosition(m_shownAt);
    }

    /// From here on the new car is shown, with the root at the origin.
    void BeginShowing()
    {
        m_shown = true;
        m_visuals.MeshRoot().SetWorldPosition({});
    }

private:
    CarVisuals& m_visuals;
    const QVector3D m_shownAt;
    bool m_shown = false;
};

void SceneAssembler::Create3DVisualization(const Blueprint& blueprint)
{
    if (!HasModels(blueprint))
        return;
    const Data::Design& design = *blueprint.design;
    const MeshDefinitionSet definitions = CarComposer::Compose(blueprint);
    NextCar next(m_visuals, design);
    next.Make([&] {
        for (const auto& [hash, mesh] : definitions)
            TryAddMesh(hash, mesh, design);
    });
    SwitchTo(next, definitions, design);
}

Routine SceneAssembler::Create3DVisualizationOverFrames(std::shared_ptr<const Blueprint> blueprint, double sliceSeconds)
{
    if (!HasModels(*blueprint))
        co_return;
    const Data::Design& design = *blueprint->design;
    const MeshDefinitionSet definitions = CarComposer::Compose(*blueprint);
    NextCar next(m_visuals, design);
    const std::uint64_t clears = m_visuals.Clears();
    for (auto item = definitions.begin(); item != definitions.end();) {
        next.Make([&] {
            QElapsedTimer slice;
            slice.start();
            do {
                TryAddMesh(item->first, item->second, design);
                ++item;
            } while (item != definitions.end() && static_cast<double>(slice.nsecsElapsed()) / 1e9 < sliceSeconds);
        });
        // The last slice switches to the new car in its own frame.
        if (item == definitions.end())
            break;
        co_await NextFrame{};
        if (m_visuals.Clears() != clears)
            co_return;
    }
    // What was disposed of in between, such as the wearers of a photo that changed, is made again.
    next.Make([&] {
        for (const auto& [hash, mesh] : definitions)
            TryAddMesh(hash, mesh, design);
    });
    SwitchTo(next, definitions, design);
}

void SceneAssembler::SwitchTo(NextCar& next, const MeshDefinitionSet& definitions, const Data::Design& design)
{
    const float depth = DataConstants::CarShape::GetShape(design.carShape).sceneSize.z();
    next.BeginShowing();
    m_visuals.ActivateComponentContainers(design);
    m_visuals.HideAll();
    m_visuals.DisposeRetired();
    ShowAll(definitions);
    HangSocketParts();
    StretchHandrailBodies();

    m_visuals.MeshRoot().SetWorldPosition({0, 0, -depth / 2});
    Log::Info(u"3D visuals updated"_s);
}

void SceneAssembler::TryAddMesh(std::int32_t hash, const MeshDefinitionPtr& mesh, const Data::Design& design)
{
    if (m_visuals.Find(hash))
        return;
    const bool handled = Guard([&] {
        if (Graphics::NodePtr node = CreateNode(*mesh, design))
            m_visuals.Add(hash, std::make_unique<VisualizationObject>(std::move(node), mesh, m_materials));
        else
            Log::Warning(u"Got null mesh instance for "_s + mesh->Id());
    });
    if (!handled)
        throw VisualizationException(mesh->Id());
}

void SceneAssembler::ShowAll(const MeshDefinitionSet& definitions)
{
    for (const auto& [hash, mesh] : definitions) {
        VisualizationObject* object = m_visuals.Find(hash);
        if (!object) {
            Log::Warning(u"Couldn't find visual hash %1 -> %2"_s.arg(QString::number(hash), mesh->ToString()));
            continue;
        }
        // The hash does not cover which pieces a body connects, so a reused one has to be told.
        if (mesh->hrPiece)
            object->SetMeshDefinition(mesh);
        m_visuals.Show(*object);
    }
}

void SceneAssembler::HangSocketParts()
{
    const std::vector<VisualizationObject*>& shown = m_visuals.Shown();
    for (VisualizationObject* part : shown) {
        const MeshDefinition& mesh = *part->MeshDefinition();
        const QString& place = mesh.SocketPlace();
        if (place.isEmpty())
            continue;
        const auto parent = std::ranges::find_if(shown, [&](const VisualizationObject* other) {
            const MeshDefinition& carrier = *other->MeshDefinition();
            return other != part && carrier.TryGetSocket(place) && carrier.ComponentType() == mesh.ComponentType();
        });
        if (parent == shown.end()) {
            Log::Info(
                u"Tried to place %1 to socket %2 but there were no matches for that"_s.arg(part->ToString(), place));
            // Without its carrier it would hang where the model file put it, on the floor at the door.
            part->SetIsVisible(false);
            continue;
        }
        const Data::Socket& socket = *(*parent)->MeshDefinition()->TryGetSocket(place);
        part->SetSocketPositionAndRotation(**parent, socket.ScenePosition(), socket.SceneRotation());
    }
}

void SceneAssembler::StretchHandrailBodies()
{
    OrderedMap<QString, const VisualizationObject*> pieces;
    for (const VisualizationObject* object : m_visuals.Shown()) {
        if (const auto& piece = object->MeshDefinition()->hrPiece)
            pieces.TryAdd(piece->id, object);
    }

    for (VisualizationObject* body : m_visuals.Shown()) {
        const MeshDefinition& mesh = *body->MeshDefinition();
        if (!mesh.hrPiece || !DataConstants::Piece::BodyPieces.contains(mesh.Piece()))
            continue;
        const HandrailConnection& connection = mesh.hrPiece->connect;
        const VisualizationObject* start = pieces.Get(connection.fromId);
        const VisualizationObject* end = pieces.Get(connection.toId);
        if (start && end) {
            AdjustRailCenter(*body, *start, *end);
            continue;
        }
        const std::vector<QString> keys = pieces.Keys();
        QStringList ids(keys.begin(), keys.end());
        ids.sort();
        Log::Error(u"Could not find %1 piece %2 IDs:\n%3"_s.arg(start ? u"end"_s : u"start"_s, connection.ToString(),
                                                                ids.join(u'\n')));
        // It has no pose of its own, and would stick out of the floor at the door.
        body->SetIsVisible(false);
    }
}

} // namespace Helvard

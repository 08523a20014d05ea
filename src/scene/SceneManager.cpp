#include "scene/SceneManager.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/device/Memory.h"
#include "platform/graphics/Stage.h"
#include "scene/SceneWatches.h"
#include "scene/assembly/CarVisuals.h"
#include "scene/assembly/SceneAssembler.h"
#include "scene/assets/AssetManager.h"
#include "scene/blueprint/BlueprintBuilder.h"
#include "scene/camera/CameraController.h"
#include "scene/interaction/TapDetector.h"
#include "scene/interaction/TapToEdit.h"
#include "scene/interaction/WallHider.h"
#include "scene/materials/MaterialManager.h"
#include "scene/materials/ReflectionController.h"

#include <QElapsedTimer>

#include <functional>

namespace Helvard {

using namespace Controllers;
using Assets::AssetManager;
using Visualization::VisualizationObject;

struct SceneManager::Parts {
    Helvard::MaterialManager materials{AppController::Instance().EditorDevelopmentSetup()};
    CarVisuals visuals{Graphics::Stage::Instance().World().Root()};
    WallHider wallHider;
    TapDetector taps;
};

namespace {

void ResetCamera()
{
    CameraController& camera = CameraController::Instance();
    camera.ResetRotation(true);
    camera.ResetZoom(true);
    camera.ResetFocus();
}

} // namespace

SceneManager::SceneManager() : m_parts(std::make_unique<Parts>())
{
    const ReflectionController* reflections = &ReflectionController::Instance();
    Connect(reflections, &ReflectionController::ProbeStarted, this, [this] { SetHiddenFromProbe(true); });
    Connect(reflections, &ReflectionController::ProbeFinished, this, [this] { SetHiddenFromProbe(false); });
    CameraController::Instance().SetBoundsSource(std::bind_front(&SceneManager::GetGeometryBoundsOf, this));
    // Late, so that the camera has moved and a rebuild that ended in this frame is covered.
    Connect(&FrameLoop::Instance(), &FrameLoop::LateUpdate, this, &SceneManager::UpdateFrame);
    // No hash covers a photo's pixels, so the next rebuild would reuse whatever shows the old ones.
    Connect(&Data::DataStore::Instance(), &Data::DataStore::TextureInvalidated, this, [this](const QString& file) {
        m_parts->visuals.DisposeWearersOf(file);
        m_parts->materials.ForgetPhoto(file);
    });
    // A map that was still to come when its material was made.
    if (const AssetManager* assets = AssetManager::Find()) {
        Connect(assets, &AssetManager::TextureArrived, this, [this](const QString& path) {
            if (m_parts->materials.RefreshTexture(path))
                UpdateReflections();
        });
    }
    StartRoutine(FlashErrorMaterials(&m_parts->materials));
}

SceneManager::~SceneManager()
{
    // A rebuild that is under way puts the car's parts back as it ends, so it ends while they are there.
    StopRoutines(this);
    if (CameraController* camera = CameraController::Find())
        camera->SetBoundsSource({});
}

void SceneManager::UpdateState(bool collectGarbage, Data::ProductPtr product, Data::DesignPtr design)
{
    m_updateRoutine.Stop();
    // This rebuild reveals the car in its place.
    m_revealRoutine.Stop();
    m_updateRoutine = StartRoutine(Rebuild(collectGarbage, std::move(product), std::move(design)));
}

Routine SceneManager::Rebuild(bool collectGarbage, Data::ProductPtr product, Data::DesignPtr design)
{
    m_updatingVisualization = true;
    if (collectGarbage) {
        m_enteringView = true;
        Unload3DView();
        // Lets the state change that asked for this end, and its overlay appear.
        co_await NextFrame{};
    }
    QElapsedTimer stopwatch;
    stopwatch.start();

    const std::shared_ptr<const Blueprint> blueprint = PrepareBlueprint(collectGarbage, product, design);
    if (!blueprint) {
        EndRebuild(false);
        co_return;
    }

    // Shared, because the loads may outlast this routine.
    const auto modelsReady = std::make_shared<bool>(false);
    AssetManager& assets = AssetManager::Instance();
    assets.LoadModelsAsync(blueprint->modelDefinitions, [modelsReady] { *modelsReady = true; });
    // A rebuild that is over frames already can spread the making of the objects too, and has the pictures decoded
    // beside the models rather than one by one as the objects are made; one that can end within this call ends within
    // it.
    const bool overFrames = collectGarbage || !*modelsReady;
    const auto picturesReady = std::make_shared<bool>(!overFrames);
    if (overFrames) {
        assets.DecodeTexturesAsync(MaterialManager::ContentFilesOf(blueprint->materialDefinitions),
                                   [picturesReady] { *picturesReady = true; });
    }
    co_await Until([&] { return *modelsReady && *picturesReady; });

    bool assembled = false;
    if (overFrames) {
        SceneAssembler assembler(m_parts->visuals, m_parts->materials);
        const std::uint64_t clears = m_parts->visuals.Clears();
        try {
            co_await assembler.Create3DVisualizationOverFrames(blueprint, AssemblyShareOfFrame /
                                                                              FrameLoop::Instance().TargetFrameRate());
            // A release on the way, as the 3D view is left, leaves nothing to show.
            assembled = m_parts->visuals.Clears() == clears;
        } catch (const std::exception& error) {
            ReportAssemblyFailure(error);
        }
    } else {
        assembled = Assemble(*blueprint);
    }
    CameraController::Instance().ShowShadow(!CurrentVisuals().empty());
    EndRebuild(assembled);
    if (!assembled)
        co_return;
    // Listeners see the whole car: the reflection hides some of it for a few frames.
    emit OnVisualizationUpdated(stopwatch.elapsed());
    UpdateReflections();
    if (m_enteringView)
        m_revealRoutine = StartRoutine(RevealWhenDrawn());
    if (!m_fpsCheckRoutine)
        m_fpsCheckRoutine = StartRoutine(WatchFrameRate());
}

std::shared_ptr<const Blueprint> SceneManager::PrepareBlueprint(bool collectGarbage, Data::ProductPtr product,
                                                                Data::DesignPtr design)
{
    std::shared_ptr<const Blueprint> blueprint;
    try {
        const Data::DataStore& store = Data::DataStore::Instance();
        m_currentDesign = design ? std::move(design) : store.CurrentDesign();
        Data::Design& current = Require(m_currentDesign, "design to show");
        if (collectGarbage) {
            current.ValidateComponentAvailability();
            current.ValidateFinishAvailability();
        }

        BlueprintBuilder builder(product ? std::move(product) : store.SelectedProduct(), m_currentDesign);
        builder.MakeDesignAdjustments();
        m_currentBlueprint = blueprint = std::make_shared<const Blueprint>(builder.Build());

        m_parts->wallHider.PlaceHidePoints(current.carShape);
        ReflectionController::Instance().SetReflectionBoxSize(
            DataConstants::CarShape::GetShape(current.carShape).sceneBounds);
        if (collectGarbage)
            ResetCamera();
    } catch (const std::exception& error) {
        if (AppController::Instance().IsDevelopmentHost())
            Log::Error(u"Exception: \n"_s + QString::fromUtf8(error.what()));
        else
            Throw3DError(std::current_exception());
    }
    return blueprint;
}

bool SceneManager::Assemble(const Blueprint& blueprint)
{
    try {
        SceneAssembler(m_parts->visuals, m_parts->materials).Create3DVisualization(blueprint);
        return true;
    } catch (const std::exception& error) {
        ReportAssemblyFailure(error);
        return false;
    }
}

void SceneManager::ReportAssemblyFailure(const std::exception& error)
{
    const auto* failure = dynamic_cast<const Failure*>(&error);
    Log::Error(u"Exception while trying to create 3D visualization: %1\n%2"_s.arg(
        QString::fromUtf8(error.what()), failure ? failure->Trace().ToString() : QString()));
    // What stays on screen is the car from before the change, or none.
    ToastController::Instance().ShowToast(MessageId::GenericError);
}

// Also after a failure: whatever covers the screen while the car is built must not stay there.
void SceneManager::EndRebuild(bool assembled)
{
    m_updatingVisualization = false;
    if (!assembled)
        Reveal();
    if (TransitionController& transition = TransitionController::Instance(); transition.CurrentFadeColor().alphaF() > 0)
        transition.FadeToClear();
}

// While the reflection is drawn, the camera holds the picture that it took before the car stood there: of the
// backdrop, and of the car's shadow alone. It keeps that picture, too, until it has drawn the car whole, with every map
// and every shader program that the car needs.
Routine SceneManager::RevealWhenDrawn()
{
    co_await Until([] { return !ReflectionController::Instance().IsRendering(); });
    const FrameLoop& frames = FrameLoop::Instance();
    const double drawingSince = frames.Time();
    do {
        co_await EndOfFrame{};
    } while (!Graphics::Stage::Instance().IsDrawnWhole() && frames.Time() - drawingSince < RevealPatienceSeconds);
    Reveal();
}

void SceneManager::Reveal()
{
    if (std::exchange(m_enteringView, false))
        OverlayController::Instance().ToggleOverlay(OverlayType::DesignViewTransition, false);
}

void SceneManager::Unload3DView()
{
    m_parts->visuals.Clear();
    if (CameraController* camera = CameraController::Find())
        camera->ShowShadow(false);
    m_parts->materials.CleanUp();
    AssetManager::Instance().CleanUp();
    Device::ReturnFreeMemory();
    Log::Info(u"Cleared current 3D design"_s);
    StopFrameRateCheck();
}

void SceneManager::StopFrameRateCheck()
{
    if (m_fpsCheckRoutine)
        m_fpsCheckRoutine->Stop();
    m_fpsCheckRoutine.reset();
}

void SceneManager::SetExtraFeature(const QString& feature, bool isOn)
{
    QStringList& features = Require(m_currentDesign, "design to set a feature of").extraFeatures;
    const QString state = isOn ? u"True"_s : u"False"_s;
    if (features.contains(feature) == isOn) {
        Log::Error(u"Tried to set %1 %2 but it %3 the feature"_s.arg(feature, state,
                                                                     isOn ? u"had already"_s : u"didn't have"_s));
        return;
    }
    if (isOn)
        features.append(feature);
    else
        features.removeOne(feature);
    Log::Info(u"Set extra feature %1 %2"_s.arg(feature, state));
    UpdateState(false);
}

void SceneManager::Throw3DError(const std::exception_ptr& error)
{
    ToastController::Instance().ShowToast(MessageId::GenericError);
    Guard([] { AppController::Instance().SetState(StateType::ProductElevatorSolution); });
    Log::Exception(error);
    StopFrameRateCheck();
    TransitionController::Instance().FadeToClear();
}

void SceneManager::UpdateReflections()
{
    ReflectionController::Instance().FlushAndRender();
}

const std::vector<VisualizationObject*>& SceneManager::CurrentVisuals() const
{
    return m_parts->visuals.Shown();
}

VisualizationObject* SceneManager::GetVisualOfType(const QString& componentType) const
{
    const std::vector<VisualizationObject*> objects = GetVisualsOfType(componentType);
    return objects.empty() ? nullptr : objects.front();
}

std::vector<VisualizationObject*> SceneManager::GetVisualsOfType(const QString& componentType) const
{
    return m_parts->visuals.ShownOfType(componentType);
}

Graphics::MaterialPtr SceneManager::GetSceneMaterial(const QString& componentType) const
{
    VisualizationObject* object = GetVisualOfType(componentType);
    if (!object) {
        Log::Error(u"Could not find a scene material for "_s + componentType);
        return nullptr;
    }
    Log::Info(u"Found the scene material for "_s + componentType);
    return object->MainMaterial();
}

Graphics::Bounds SceneManager::GetGeometryBoundsOf(const QString& componentType) const
{
    return m_parts->visuals.GeometryBoundsOf(componentType);
}

Graphics::Bounds SceneManager::ReflectionBounds() const
{
    return ReflectionController::Instance().ReflectionBox();
}

Graphics::Bounds SceneManager::MeshBoundaries() const
{
    return m_parts->visuals.Boundaries();
}

Graphics::Node& SceneManager::MeshRoot() const
{
    return m_parts->visuals.MeshRoot();
}

MaterialManager& SceneManager::MaterialManager() const
{
    return m_parts->materials;
}

const Graphics::Camera& SceneManager::CurrentCamera() const
{
    return m_currentCamera ? *m_currentCamera : CameraController::Instance().MainCamera();
}

void SceneManager::HidePerpendicularMeshes(const Graphics::Camera& camera)
{
    m_parts->wallHider.Apply(camera.node->WorldPosition(), CurrentVisuals());
}

void SceneManager::SetOcclusionComponentsOn(bool on)
{
    m_occlusionComponentsVisible = on;
    m_parts->visuals.SetComponentsVisible(DataConstants::Components::OcclusionComponents, on && !m_hiddenFromProbe);
}

void SceneManager::SetIosReflectionIssueComponentsOn(bool on)
{
    m_iosReflectionIssueComponentsOn = on;
    QStringList wallBlocks = DataConstants::Components::BlockComponents;
    wallBlocks.removeOne(DataConstants::Components::Blocks);
    m_parts->visuals.SetComponentsVisible(wallBlocks, on && !m_hiddenFromProbe);
}

void SceneManager::SetHiddenFromProbe(bool hidden)
{
    // The probe hides them only while it draws: afterwards each is as its owner last set it, so a reflection drawn
    // during the stereo view leaves the occlusion boxes off.
    m_hiddenFromProbe = hidden;
    SetOcclusionComponentsOn(m_occlusionComponentsVisible);
    SetIosReflectionIssueComponentsOn(m_iosReflectionIssueComponentsOn);
}

void SceneManager::UpdateFrame()
{
    HidePerpendicularMeshes(CurrentCamera());

    const UI::Input* input = UI::Input::Find();
    const std::optional<QPointF> tap = input ? m_parts->taps.Update(input->Touches()) : std::nullopt;
    if (tap && m_currentDesign && TapToEdit::AcceptsTaps())
        TapToEdit::CheckRaycast(*tap, *m_currentDesign);
}

} // namespace Helvard

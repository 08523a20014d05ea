#pragma once

#include "data/Forward.h"
#include "platform/core/ControllerBehaviour.h"
#include "platform/core/Routine.h"
#include "platform/graphics/Bounds.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"

#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Helvard {

namespace Visualization {
class VisualizationObject;
}

struct Blueprint;
class MaterialManager;

/// The single owner of the 3D car: it rebuilds the car from a design, hides the walls in front of the camera, and
/// opens the editor of a part that is tapped. The car is centred on the origin, standing on y = 0, its door towards -z.
///
/// Build it after the `AppController`, the `Graphics::Stage`, the `ReflectionController` and the `CameraController`.
class SceneManager final : public ControllerBehaviour<SceneManager> {
    Q_OBJECT

public:
    SceneManager();
    ~SceneManager() override;

    /// The share of a frame at the target rate that a rebuild spread over frames spends on making objects in it; the
    /// rest is for drawing.
    static constexpr double AssemblyShareOfFrame = 0.5;
    /// The longest that the design-transition overlay waits, once the reflection is drawn, for the car to be drawn on
    /// the screen with all its maps and programs.
    static constexpr double RevealPatienceSeconds = 2;

    /// Stops a running rebuild and starts a new one; a null product or design means the data store's. The design is
    /// first adjusted to the rules, in place. When all models are loaded already, the car is complete on return.
    /// Otherwise the rebuild waits for them, and then makes the new car's objects over as few frames as
    /// `AssemblyShareOfFrame` allows, while the car before stays on screen; it shows the new car in one go.
    ///
    /// `collectGarbage` is for entering the 3D view: it releases everything first, validates the design against the
    /// product, resets the camera, and hides the design-transition overlay when the rebuild ends, well or not; after
    /// it ends well, once the car is on the screen whole.
    void UpdateState(bool collectGarbage, Data::ProductPtr product = nullptr, Data::DesignPtr design = nullptr);
    bool UpdatingVisualization() const { return m_updatingVisualization; }
    /// Releases every scene object and cached asset. A running rebuild goes on.
    void Unload3DView();

    /// Switches a feature of the shown design and rebuilds. Logs an error when there is nothing to change.
    void SetExtraFeature(const QString& feature, bool isOn);
    /// Tells the user that the car could not be built, and takes them back to the product selection.
    void Throw3DError(const std::exception_ptr& error);
    void UpdateReflections();

    // What is shown. An object stays valid until the next rebuild or release.

    const std::vector<Visualization::VisualizationObject*>& CurrentVisuals() const;
    /// The first of the type, or null.
    Visualization::VisualizationObject* GetVisualOfType(const QString& componentType) const;
    std::vector<Visualization::VisualizationObject*> GetVisualsOfType(const QString& componentType) const;
    /// The first object's own main material, for a live preview. Null, after an error line, without such an object.
    Graphics::MaterialPtr GetSceneMaterial(const QString& componentType) const;
    /// The empty box at the origin, after a warning, when nothing of the type is shown.
    Graphics::Bounds GetGeometryBoundsOf(const QString& componentType) const;
    /// The inside of the car.
    Graphics::Bounds ReflectionBounds() const;
    /// Around all that is shown, and the origin.
    Graphics::Bounds MeshBoundaries() const;
    /// The parent of all the car's objects.
    Graphics::Node& MeshRoot() const;
    /// Null before the first rebuild.
    const Blueprint* CurrentBlueprint() const { return m_currentBlueprint.get(); }
    Helvard::MaterialManager& MaterialManager() const;

    /// The camera that the walls are hidden from in each frame: the one that was set, else the orbit camera.
    const Graphics::Camera& CurrentCamera() const;
    /// Not owned; set null again before the camera ends.
    void SetCurrentCamera(const Graphics::Camera* camera) { m_currentCamera = camera; }
    /// Hides the walls for another camera, until the next frame.
    void HidePerpendicularMeshes(const Graphics::Camera& camera);

    // What their owners want. Both are hidden besides while the reflection is rendered, and a rebuild shows its objects
    // whatever they say.

    bool OcclusionComponentsOn() const { return m_occlusionComponentsVisible; }
    void SetOcclusionComponentsOn(bool on);
    bool IosReflectionIssueComponentsOn() const { return m_iosReflectionIssueComponentsOn; }
    void SetIosReflectionIssueComponentsOn(bool on);

signals:
    /// A rebuild has ended well.
    void OnVisualizationUpdated(qint64 milliseconds);

private:
    struct Parts;

    Routine Rebuild(bool collectGarbage, Data::ProductPtr product, Data::DesignPtr design);
    std::shared_ptr<const Blueprint> PrepareBlueprint(bool collectGarbage, Data::ProductPtr product,
                                                      Data::DesignPtr design);
    bool Assemble(const Blueprint& blueprint);
    void ReportAssemblyFailure(const std::exception& error);
    /// The overlay of a full rebuild goes at once after a failure, and once the car is drawn after an assembly.
    void EndRebuild(bool assembled);
    Routine RevealWhenDrawn();
    void Reveal();
    void StopFrameRateCheck();
    void SetHiddenFromProbe(bool hidden);
    void UpdateFrame();

    std::unique_ptr<Parts> m_parts;
    Data::DesignPtr m_currentDesign;
    std::shared_ptr<const Blueprint> m_currentBlueprint;
    const Graphics::Camera* m_currentCamera = nullptr;
    RoutineHandle m_updateRoutine;
    RoutineHandle m_revealRoutine;
    std::optional<RoutineHandle> m_fpsCheckRoutine; ///< Kept after it has warned: once for each 3D view.
    bool m_updatingVisualization = false;
    bool m_enteringView = false; ///< Passes from a full rebuild to one that replaces it.
    bool m_occlusionComponentsVisible = true;
    bool m_iosReflectionIssueComponentsOn = true;
    bool m_hiddenFromProbe = false;
};

} // namespace Helvard

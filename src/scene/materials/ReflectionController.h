#pragma once

#include "platform/core/ControllerBehaviour.h"
#include "platform/graphics/Bounds.h"

namespace Helvard::Controllers {

/// Tells the shaders where the car's box is, and what is seen from its middle. Needs the `Graphics::Stage`.
class ReflectionController final : public ControllerBehaviour<ReflectionController> {
    Q_OBJECT

public:
    /// In pixels, of each face of the probe's cube.
    static constexpr int ProbeEdge = 256;

    /// Each of the `reflectionCount` renders of the probe adds one bounce of light.
    explicit ReflectionController(int reflectionCount = 1);

    /// In metres; the probe stands at its centre.
    const Graphics::Bounds& ReflectionBox() const { return m_box; }
    void SetReflectionBoxSize(const Graphics::Bounds& box);

    /// Drops the reflection and renders it anew from the next frame on, one face of the probe a frame: a face waits
    /// for a later frame while the scene's pictures are still on their way to video memory.
    void FlushAndRender();
    bool IsRendering() const { return m_routine.IsRunning(); }

signals:
    /// Until `ProbeFinished`, the orbit camera holds its picture and whatever must not be reflected is to be hidden.
    void ProbeStarted();
    void ProbeFinished();

private:
    Routine RenderProbe();

    Graphics::Bounds m_box;
    int m_reflectionCount;
    RoutineHandle m_routine;
};

} // namespace Helvard::Controllers

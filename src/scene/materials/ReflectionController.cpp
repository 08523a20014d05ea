#include "scene/materials/ReflectionController.h"

#include "platform/core/Guard.h"
#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"

namespace Helvard::Controllers {

using Graphics::Stage;
namespace Global = Graphics::Global;

ReflectionController::ReflectionController(int reflectionCount) : m_reflectionCount(reflectionCount)
{
    SetReflectionBoxSize({{0, 0, 0}, {1, 1, 1}});
}

void ReflectionController::SetReflectionBoxSize(const Graphics::Bounds& box)
{
    m_box = box;
    Graphics::ShaderValues& globals = Stage::Instance().World().Globals();
    globals.SetVector(Global::CarMin, QVector4D(box.min));
    globals.SetVector(Global::CarMax, QVector4D(box.max));
    globals.SetVector(Global::ProbePosition, QVector4D(box.Center()));
}

void ReflectionController::FlushAndRender()
{
    // An earlier render would end by showing again what this one has to hide.
    m_routine.Stop();
    Stage::Instance().World().Globals().SetTexture(Global::Reflection, nullptr);
    emit ProbeStarted();
    m_routine = StartRoutine(RenderProbe());
}

Routine ReflectionController::RenderProbe()
{
    for (int bounce = 0; bounce < m_reflectionCount; ++bounce) {
        co_await NextFrame{};
        Guard([this] {
            Graphics::Scene& world = Stage::Instance().World();
            world.Globals().SetTexture(Global::Reflection,
                                       Stage::Instance().SceneRenderer().RenderCube(world, m_box.Center()));
        });
    }
    emit ProbeFinished();
}

} // namespace Helvard::Controllers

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
        // The next bounce sees this one's light, so it draws on a cube of its own.
        const Graphics::TexturePtr cube = Graphics::Texture::Cube(ProbeEdge);
        for (int face = 0; face < Graphics::Texture::CubeFaces; ++face) {
            for (bool drawn = false; !drawn;) {
                co_await NextFrame{};
                // A face that fails is left blank rather than tried again for ever.
                drawn = true;
                Guard([&] {
                    Stage& stage = Stage::Instance();
                    drawn = stage.SceneRenderer().RenderCubeFace(stage.World(), cube, m_box.Center(), face);
                });
            }
        }
        Stage::Instance().World().Globals().SetTexture(Global::Reflection, cube);
    }
    emit ProbeFinished();
}

} // namespace Helvard::Controllers

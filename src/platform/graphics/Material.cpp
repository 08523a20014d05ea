/*
 * Looks a catalogue's shader name up in a small fixed table.
 */
#include "platform/graphics/Material.h"

#include <array>
#include <utility>

namespace Helvard::Graphics {

std::optional<Shader> FindShader(const QString& name)
{
    static constexpr std::array<std::pair<QStringView, Shader>, 4> Shaders{{
        {u"Zelvor3D/Zelvor Helvard Main Shader", Shader::Main},
        {u"Zelvor3D/Zelvor Helvard Transparent Shader", Shader::Transparent},
        {u"Zelvor3D/Zelvor Helvard Mirror Shader", Shader::Mirror},
        {u"Zelvor3D/Zelvor Stencil Shader", Shader::Stencil},
    }};
    for (const auto& [shaderName, shader] : Shaders) {
        // The whole name must match, including case. `Shader::Unlit` has no entry, so no name
        // leads to it.
        if (name == shaderName)
            return shader;
    }
    return std::nullopt;
}

} // namespace Helvard::Graphics

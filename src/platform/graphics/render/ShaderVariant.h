#pragma once

#include "platform/graphics/Material.h"

#include <QByteArray>

#include <compare>
#include <cstdint>

namespace Helvard::Graphics {

/// One compiled form of a shader: it holds the code of only those maps and effects that a material uses.
struct ShaderVariant {
    bool lit = false;
    /// One bit per switch of the shader source.
    std::uint32_t switches = 0;
    int anisotropyTaps = 0;

    static ShaderVariant For(const Material& material, const ShaderValues& globals);
    /// Whether a map varies the material's look, other than by the light that falls on it.
    static bool IsPatterned(const Material& material);

    static QByteArray VertexSource(bool es);
    QByteArray FragmentSource(bool es) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of the defaulted comparison for a pointer.
    std::strong_ordering operator<=>(const ShaderVariant&) const = default;
};

} // namespace Helvard::Graphics

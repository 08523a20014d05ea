#pragma once

#include "platform/graphics/Texture.h"

#include <QColor>
#include <QVector4D>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Helvard::Graphics {

/// Named shader inputs and keywords: those of one material, or the global ones of a scene. `ShaderNames.h` lists the
/// names that the shaders read; what is not set has the shader's default.
class ShaderValues {
public:
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, QVector4D value);
    /// Colours are sRGB; components may exceed 1.
    void SetColor(std::string_view name, const QColor& color);
    /// Null puts the shader's default back.
    void SetTexture(std::string_view name, TexturePtr texture);
    void SetKeyword(std::string_view keyword, bool enabled);

    std::optional<float> FindFloat(std::string_view name) const;
    /// Also finds colours, as (red, green, blue, alpha).
    std::optional<QVector4D> FindVector(std::string_view name) const;
    TexturePtr FindTexture(std::string_view name) const;
    bool HasKeyword(std::string_view keyword) const { return m_keywords.contains(keyword); }
    /// The textures by name; a null one was set to put the default back.
    const std::map<std::string, TexturePtr, std::less<>>& Textures() const { return m_textures; }

    /// Two sets with the same revision hold the same values.
    std::uint64_t Revision() const { return m_revision; }

private:
    void Touch();

    std::map<std::string, QVector4D, std::less<>> m_numbers;
    std::map<std::string, TexturePtr, std::less<>> m_textures;
    std::set<std::string, std::less<>> m_keywords;
    std::uint64_t m_revision = 0;
};

} // namespace Helvard::Graphics

/*
 * Condenses a material and the scene's globals into a small comparable key, and writes the shader
 * source that belongs to it. The key's bits follow one fixed order: maps, keywords, transparency,
 * reflection. Building the key and writing the defines both walk that order, so a switch added to
 * one has to be added to the other at the same place.
 */
#include "platform/graphics/render/ShaderVariant.h"

#include "platform/graphics/ShaderNames.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <bitset>

namespace Helvard::Graphics {

namespace {

/// A map is looked up unless it is missing or has the one colour that changes nothing.
struct MapSwitch {
    std::string_view name;
    std::string_view property;
    QRgb neutral = qRgb(255, 255, 255);
};

// The bump map's neutral colour encodes a normal that points straight out of the surface; white
// leaves a product unchanged.
constexpr std::array MapSwitches{
    MapSwitch{"HAS_BASE_MAP", Property::BaseMap},
    MapSwitch{"HAS_BUMP_MAP", Property::BumpMap, qRgb(128, 128, 255)},
    MapSwitch{"HAS_ROUGHNESS_MAP", Property::RoughnessMap},
    MapSwitch{"HAS_METALLIC_MAP", Property::MetallicMap},
    MapSwitch{"HAS_EMISSIVE_MAP", Property::EmissiveMap},
    MapSwitch{"HAS_ALPHA_MAP", Property::AlphaMap},
    MapSwitch{"HAS_LIGHT_MAP", Property::LightMap},
    MapSwitch{"HAS_AO_MAP", Property::AoMap},
};

constexpr std::array KeywordSwitches{Keyword::Uv2Alpha,           Keyword::TriplanarAlbedo, Keyword::TriplanarRoughness,
                                     Keyword::TriplanarMetalness, Keyword::TriplanarNormal, Keyword::TriplanarEmission};

// Eight maps and six keywords take bits 0 to 13, which puts transparency at 14 and reflection at
// 15, well within the 32 bits of the key.
constexpr std::size_t TransparentBit = MapSwitches.size() + KeywordSwitches.size();
constexpr std::size_t ReflectionBit = TransparentBit + 1;
using Switches = std::bitset<ReflectionBit + 1>;

bool Uses(const Material& material, const MapSwitch& map)
{
    // Without a positive intensity the map would add no light, so its lookup is left out.
    if (map.property == Property::EmissiveMap && material.FindFloat(Property::EmissiveIntensity).value_or(0) <= 0)
        return false;
    const TexturePtr texture = material.FindTexture(map.property);
    return texture && texture->SolidColor() != map.neutral;
}

/// Each tap reads a mipmap that already averages many directions, so a few stand for the samples that are asked for.
int AnisotropyTaps(const Material& material, const ShaderValues& globals)
{
    if (!material.HasKeyword(Keyword::Anisotropy) || !globals.HasKeyword(Keyword::GlobalAnisotropy))
        return 0;
    const float samples = globals.FindFloat(Global::AnisotropySamples).value_or(0);
    // 65 samples or more give 9 taps, 33 to 64 give 5, and 32 or fewer, or no value at all, give
    // 3.
    return samples > 64 ? 9 : samples > 32 ? 5 : 3;
}

QByteArray Preamble(bool es)
{
    // GLSL wants the version line ahead of all other code, so this starts each source. ES has no
    // default float precision in fragment shaders.
    return es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

QByteArray Read(const char* fileName)
{
    QFile file(QStringLiteral(":/shaders/") + QLatin1String(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ShaderVariant ShaderVariant::For(const Material& material, const ShaderValues& globals)
{
    const Shader shader = material.MaterialShader();
    const bool lit = shader != Shader::Unlit && shader != Shader::Stencil;

    Switches switches;
    std::size_t bit = 0;
    for (const MapSwitch& map : MapSwitches)
        switches[bit++] = Uses(material, map);
    // The second UV set for alpha counts only on transparent materials, so others that differ in
    // this keyword alone still share a variant.
    for (const std::string_view keyword : KeywordSwitches)
        switches[bit++] =
            material.HasKeyword(keyword) && (keyword != Keyword::Uv2Alpha || shader == Shader::Transparent);
    switches[TransparentBit] = shader == Shader::Transparent;
    switches[ReflectionBit] = lit && globals.FindTexture(Global::Reflection);
    // Unlit shaders get 0 taps whatever the keywords say, which keeps equal code under an equal
    // key.
    return {lit, static_cast<std::uint32_t>(switches.to_ulong()), lit ? AnisotropyTaps(material, globals) : 0};
}

bool ShaderVariant::IsPatterned(const Material& material)
{
    return std::ranges::any_of(MapSwitches, [&](const MapSwitch& map) {
        return map.property != Property::LightMap && map.property != Property::AoMap && Uses(material, map);
    });
}

QByteArray ShaderVariant::VertexSource(bool es)
{
    return Preamble(es) + Read("scene.vert");
}

QByteArray ShaderVariant::FragmentSource(bool es) const
{
    QByteArray source = Preamble(es);
    std::size_t bit = 0;
    // Each call consumes the next bit, so the order of the calls below decides which switch a name
    // receives. With bit 0 set, the first line reads "#define HAS_BASE_MAP true".
    const auto define = [&](std::string_view name) {
        source.append("#define ").append(name).append(Switches(switches)[bit++] ? " true\n" : " false\n");
    };
    for (const MapSwitch& map : MapSwitches)
        define(map.name);
    for (const std::string_view keyword : KeywordSwitches)
        define(keyword);
    define("TRANSPARENT");
    define("HAS_REFLECTION");
    source += "#define ANISOTROPY_TAPS " + QByteArray::number(anisotropyTaps) + '\n';

    source += Read("color.glsl");
    return source + (lit ? Read("surface.glsl") + Read("lighting.glsl") + Read("lit.frag") : Read("unlit.frag"));
}

} // namespace Helvard::Graphics

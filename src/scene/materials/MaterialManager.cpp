#include "scene/materials/MaterialManager.h"

#include "platform/core/Log.h"
#include "platform/graphics/ShaderNames.h"
#include "scene/assets/AssetManager.h"

#include <algorithm>
#include <array>

namespace Helvard {

using AssetDefinitions::MaterialDefinition;
using AssetDefinitions::TextureDefinition;
using AssetDefinitions::TextureDefinitionPtr;
using Graphics::Material;
using Graphics::MaterialPtr;
using Graphics::Texture;
using Graphics::TexturePtr;
namespace Keyword = Graphics::Keyword;
namespace Property = Graphics::Property;

namespace {

/// The shader inputs of one map.
struct MapInputs {
    std::string_view texture;
    std::string_view tiling;
    /// Empty for a map that is never projected.
    std::string_view triplanar;
};

struct Fallbacks {
    TexturePtr white = Texture::Solid(Qt::white);
    TexturePtr black = Texture::Solid(Qt::black);
    TexturePtr flatNormal = Texture::Solid(QColor(128, 128, 255));
};

const Fallbacks& Fallback()
{
    static const Fallbacks Textures;
    return Textures;
}

TexturePtr LoadTexture(const TextureDefinition& definition, bool custom)
{
    auto& assets = Assets::AssetManager::Instance();
    return custom ? assets.LoadCustomTexture(definition.file) : assets.LoadTexture(definition.file);
}

void SetTexture(Material& material, const MapInputs& inputs, const TextureDefinitionPtr& map,
                const TexturePtr& fallback = Fallback().white, bool custom = false)
{
    if (!map) {
        material.SetTexture(inputs.texture, fallback);
        return;
    }
    if (!map->id.isEmpty())
        material.SetTexture(inputs.texture, LoadTexture(*map, custom));
    material.SetVector(inputs.tiling, QVector4D(map->repeat));
    if (!inputs.triplanar.empty())
        material.SetKeyword(inputs.triplanar, map->useTriplanarMapping);
}

void SetSurface(Material& material, const MaterialDefinition& definition)
{
    using namespace Property;
    material.SetColor(BaseColor, definition.color);
    SetTexture(material, {BaseMap, BaseMapTiling, Keyword::TriplanarAlbedo}, definition.map, Fallback().white,
               definition.custom);
    SetTexture(material, {BumpMap, BumpMapTiling, Keyword::TriplanarNormal}, definition.normalMap,
               Fallback().flatNormal);
    SetTexture(material, {LightMap, LightMapTiling}, definition.lightMap);
    SetTexture(material, {AoMap, LightMapTiling}, definition.aoMap);
    SetTexture(material, {RoughnessMap, RoughnessMapTiling, Keyword::TriplanarRoughness}, definition.roughnessMap);
    SetTexture(material, {MetallicMap, MetallicMapTiling, Keyword::TriplanarMetalness}, definition.metalnessMap);
    if (definition.map)
        material.SetVector(BaseMapOffset, QVector4D(definition.map->offset));

    material.SetFloat(Roughness, definition.roughness);
    material.SetFloat(Metallic, definition.metalness);
    material.SetFloat(LightMapIntensity, definition.lightMapIntensity);
    material.SetFloat(Rotation, definition.rotation);
    material.SetFloat(BumpScale, definition.normalScale.x());
    material.SetKeyword(Keyword::Anisotropy, definition.anisotropy > 0);
}

void SetEmission(Material& material, const MaterialDefinition& definition)
{
    const bool on = definition.emissiveIntensity > 0 || definition.emissiveColor || definition.emissiveMap;
    SetTexture(material, {Property::EmissiveMap, Property::EmissiveMapTiling, Keyword::TriplanarEmission},
               definition.emissiveMap, on ? Fallback().white : Fallback().black);
    if (definition.emissiveColor)
        material.SetColor(Property::EmissiveColor, *definition.emissiveColor);
    if (on)
        material.SetFloat(Property::EmissiveIntensity,
                          definition.emissiveIntensity > 0 ? definition.emissiveIntensity : 1);
}

void SetTransparency(Material& material, const MaterialDefinition& definition)
{
    material.SetKeyword(Keyword::Uv2Alpha, definition.uv2Alpha);
    if (definition.transparent) {
        SetTexture(material, {Property::AlphaMap, Property::AlphaMapTiling}, definition.alphaMap);
        material.SetFloat(Property::Opacity, definition.opacity);
    }
}

bool HasContentMap(const MaterialDefinition& definition, const QString& path)
{
    const auto names = [&](const TextureDefinitionPtr& map) { return map && map->file == path; };
    return (!definition.custom && names(definition.map)) ||
           std::ranges::any_of(std::array{definition.normalMap, definition.lightMap, definition.aoMap,
                                          definition.roughnessMap, definition.metalnessMap, definition.emissiveMap,
                                          definition.alphaMap},
                               names);
}

void Fill(Material& material, const MaterialDefinition& definition)
{
    SetSurface(material, definition);
    SetEmission(material, definition);
    SetTransparency(material, definition);
}

MaterialPtr Plain(const QString& name, const QColor& color)
{
    auto material = std::make_shared<Material>(Graphics::Shader::Main, name);
    material->SetColor(Property::BaseColor, color);
    return material;
}

} // namespace

MaterialManager::MaterialManager(bool editorDevelopmentSetup)
    : m_defaultMaterial(Plain(u"Default material"_s,
                              editorDevelopmentSetup ? QColor(Qt::magenta) : QColor::fromRgbF(0.5F, 0.5F, 0.5F))),
      m_occlusionMaterial(std::make_shared<Material>(Graphics::Shader::Stencil))
{
}

MaterialPtr MaterialManager::GetMaterial(const AssetDefinitions::MaterialDefinitionPtr& definition,
                                         const QString& caller)
{
    for (auto [entry, end] = m_materials.equal_range(definition->Hash()); entry != end; ++entry) {
        if (*entry->second.definition == *definition)
            return entry->second.material;
    }

    const std::optional<Graphics::Shader> shader = Graphics::FindShader(definition->ShaderName());
    if (!shader) {
        Log::Error(
            u"Unknown shader %1 assigned to %2 wanted by %3"_s.arg(definition->ShaderName(), definition->name, caller));
        return nullptr;
    }

    auto material = std::make_shared<Material>(*shader, u"FinishMaterial "_s + definition->name +
                                                            (definition->custom ? u" (custom)"_s : QString()));
    Fill(*material, *definition);
    m_materials.emplace(definition->Hash(), Cached{definition, material});
    return material;
}

void MaterialManager::ForgetPhoto(const QString& photoFile)
{
    std::erase_if(m_materials, [&](const auto& entry) {
        const TextureDefinitionPtr& map = entry.second.definition->map;
        return map && map->file == photoFile;
    });
}

bool MaterialManager::RefreshTexture(const QString& path)
{
    bool refreshed = false;
    for (auto& [hash, cached] : m_materials) {
        if (HasContentMap(*cached.definition, path)) {
            Fill(*cached.material, *cached.definition);
            refreshed = true;
        }
    }
    return refreshed;
}

const MaterialPtr& MaterialManager::EditorErrorMaterial()
{
    static const MaterialPtr Shared = Plain(u"Debug material"_s, Qt::magenta);
    return Shared;
}

void MaterialManager::AdjustErrorMaterialColor(const MaterialPtr& material, float phase)
{
    const float level = 2 - 2 * std::clamp(phase, 0.0F, 1.0F);
    if (material)
        material->SetVector(Property::BaseColor, {level, 0, level, level});
}

} // namespace Helvard

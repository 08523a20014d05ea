/*
 * Builds materials from definitions and caches them, so that equal definitions share one material.
 * GetMaterial looks in the cache first and otherwise has Fill write surface, emission and
 * transparency into a new material. CopyOf hands out separate copies and remembers them weakly
 * beside their original, which lets RefreshTexture bring a changed file to both. MapSlots ties the
 * maps of a definition to their shader textures for refreshing and for listing files, so a new
 * kind of map needs an entry there as well as a SetTexture call.
 */
#include "scene/materials/MaterialManager.h"

#include "platform/core/Log.h"
#include "platform/graphics/ShaderNames.h"
#include "scene/assets/AssetManager.h"

#include <algorithm>
#include <array>
#include <functional>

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

// What a slot gets when its definition has no map. The normal is the usual encoding of "straight
// up": 128 / 255 * 2 - 1 is about 0 for x and y, and 255 gives 1 for z.
struct Fallbacks {
    TexturePtr white = Texture::Solid(Qt::white);
    TexturePtr black = Texture::Solid(Qt::black);
    TexturePtr flatNormal = Texture::Solid(QColor(128, 128, 255));
};

const Fallbacks& Fallback()
{
    // Built on first use, not during static initialisation, and then shared by all materials.
    static const Fallbacks Textures;
    return Textures;
}

// `custom` picks the loader. Only the base map is ever loaded as custom, and ContentFileOf makes
// the same exception; the two must agree.
TexturePtr LoadTexture(const TextureDefinition& definition, bool custom)
{
    auto& assets = Assets::AssetManager::Instance();
    return custom ? assets.LoadCustomTexture(definition.file) : assets.LoadTexture(definition.file);
}

// Three cases: without a map, the fallback is set, and tiling and keyword stay as they are; a map
// with an empty id sets tiling and keyword but leaves the texture alone; a map with an id sets all
// of them.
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
    // Shares its tiling input with the light map and is set after it, so with both maps present
    // this one's repeat holds: 2 and then 4 leaves 4. Without an aoMap the light map's repeat
    // stays.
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
    // Any one of the three turns emission on. A definition with only an emissive colour gets the
    // white fallback and an intensity of 1, so the colour is not multiplied by its intensity of 0.
    // With none of them, the map is black and the intensity is left as the material has it.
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
    // An opaque definition leaves the alpha map and the opacity as the material already has them.
    if (definition.transparent) {
        SetTexture(material, {Property::AlphaMap, Property::AlphaMapTiling}, definition.alphaMap);
        material.SetFloat(Property::Opacity, definition.opacity);
    }
}

/// Where a map of a definition goes in its material.
struct MapSlot {
    TextureDefinitionPtr MaterialDefinition::*map;
    std::string_view texture;
};

constexpr std::array MapSlots{
    MapSlot{&MaterialDefinition::map, Property::BaseMap},
    MapSlot{&MaterialDefinition::normalMap, Property::BumpMap},
    MapSlot{&MaterialDefinition::lightMap, Property::LightMap},
    MapSlot{&MaterialDefinition::aoMap, Property::AoMap},
    MapSlot{&MaterialDefinition::roughnessMap, Property::RoughnessMap},
    MapSlot{&MaterialDefinition::metalnessMap, Property::MetallicMap},
    MapSlot{&MaterialDefinition::emissiveMap, Property::EmissiveMap},
    MapSlot{&MaterialDefinition::alphaMap, Property::AlphaMap},
};

/// The content file of the slot's map, which a material loads, or null. A custom definition's base map is a photo.
const QString* ContentFileOf(const MaterialDefinition& definition, const MapSlot& slot)
{
    const TextureDefinitionPtr& map = definition.*slot.map;
    // Custom photos are left out because they come through LoadCustomTexture. The pointer returned
    // points into the definition and is valid only as long as that map lives.
    if (!map || (definition.custom && slot.map == &MaterialDefinition::map))
        return nullptr;
    return &map->file;
}

/// Whether the slot holds the content file at `path`.
bool HoldsContentFile(const MaterialDefinition& definition, const MapSlot& slot, const QString& path)
{
    const QString* file = ContentFileOf(definition, slot);
    return file && *file == path;
}

bool HasContentMap(const MaterialDefinition& definition, const QString& path)
{
    return std::ranges::any_of(MapSlots, [&](const MapSlot& slot) { return HoldsContentFile(definition, slot, path); });
}

/// Only the maps of that file, as the copy's owner may have changed anything else.
void TakeMapsOf(Material& copy, const Material& original, const MaterialDefinition& definition, const QString& path)
{
    for (const MapSlot& slot : MapSlots) {
        if (HoldsContentFile(definition, slot, path))
            copy.SetTexture(slot.texture, original.FindTexture(slot.texture));
    }
}

// Writes into the given material instead of making another, so after a refresh everyone who holds
// it has the new values without fetching it again.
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
    // The hash only narrows the search: different definitions with the same hash lie side by side,
    // and the full comparison picks the right one. A cached definition must therefore not change,
    // or it would no longer be found under its key.
    for (auto [entry, end] = m_materials.equal_range(definition->Hash()); entry != end; ++entry) {
        if (*entry->second.definition == *definition)
            return entry->second.material;
    }

    const std::optional<Graphics::Shader> shader = Graphics::FindShader(definition->ShaderName());
    if (!shader) {
        Log::Error(
            u"Unknown shader %1 assigned to %2 wanted by %3"_s.arg(definition->ShaderName(), definition->name, caller));
        // Nothing is cached here, so the next request for this definition fails and logs again.
        // Callers must expect null.
        return nullptr;
    }

    auto material = std::make_shared<Material>(*shader, u"FinishMaterial "_s + definition->name +
                                                            (definition->custom ? u" (custom)"_s : QString()));
    Fill(*material, *definition);
    m_materials.emplace(definition->Hash(), Cached{definition, material});
    return material;
}

// Makes the next GetMaterial build these materials anew. Those already handed out live on with
// their holders, but RefreshTexture no longer reaches them or their copies.
void MaterialManager::ForgetPhoto(const QString& photoFile)
{
    std::erase_if(m_materials, [&](const auto& entry) {
        const TextureDefinitionPtr& map = entry.second.definition->map;
        return map && map->file == photoFile;
    });
}

MaterialPtr MaterialManager::CopyOf(const MaterialPtr& material)
{
    auto copy = std::make_shared<Material>(*material);
    // Found by identity, not by content. A material that is not in the cache, which includes a
    // copy made here, is still copied, but the result is not tracked.
    const auto made = std::ranges::find(m_materials, material, [](const auto& entry) { return entry.second.material; });
    if (made != m_materials.end()) {
        // Cleared at each new copy, so the list does not grow with copies long gone.
        std::erase_if(made->second.copies, std::mem_fn(&std::weak_ptr<Material>::expired));
        made->second.copies.push_back(copy);
    }
    return copy;
}

bool MaterialManager::RefreshTexture(const QString& path)
{
    bool refreshed = false;
    for (auto& [hash, cached] : m_materials) {
        if (!HasContentMap(*cached.definition, path))
            continue;
        // The original comes first, because TakeMapsOf reads the new textures from it. Fill simply
        // asks the AssetManager for the file again, so the manager must by then answer with the
        // new picture.
        Fill(*cached.material, *cached.definition);
        // Must come before the loop, which uses the result of lock() without testing it.
        std::erase_if(cached.copies, std::mem_fn(&std::weak_ptr<Material>::expired));
        for (const std::weak_ptr<Material>& copy : cached.copies)
            TakeMapsOf(*copy.lock(), *cached.material, *cached.definition, path);
        refreshed = true;
    }
    return refreshed;
}

QStringList MaterialManager::ContentFilesOf(const std::vector<AssetDefinitions::MaterialDefinitionPtr>& definitions)
{
    QStringList files;
    for (const AssetDefinitions::MaterialDefinitionPtr& definition : definitions) {
        for (const MapSlot& slot : MapSlots) {
            // A map without an id is laid on without a picture.
            const TextureDefinitionPtr& map = (*definition).*slot.map;
            const QString* file = ContentFileOf(*definition, slot);
            // `file` is tested first because it is null whenever the map is, which keeps `map->id`
            // from being read through a null pointer. Each file is listed once, in the order first
            // met.
            if (file && !map->id.isEmpty() && !files.contains(*file))
                files.append(*file);
        }
    }
    return files;
}

const MaterialPtr& MaterialManager::EditorErrorMaterial()
{
    // One material for all callers: a colour set on it shows wherever it is used.
    static const MaterialPtr Shared = Plain(u"Debug material"_s, Qt::magenta);
    return Shared;
}

void MaterialManager::AdjustErrorMaterialColor(const MaterialPtr& material, float phase)
{
    // Fades from 2 at phase 0 through 1 at 0.5 to 0 at 1; phases outside that range are held at
    // its ends. The level also goes into the fourth component, so that one fades along with red
    // and blue.
    const float level = 2 - 2 * std::clamp(phase, 0.0F, 1.0F);
    if (material)
        material->SetVector(Property::BaseColor, {level, 0, level, level});
}

} // namespace Helvard

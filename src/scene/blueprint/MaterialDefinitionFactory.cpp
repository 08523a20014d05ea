/*
 * Merges a master material and a mesh material into one definition, and turns the texture ids they
 * name into shared texture definitions. CreateMaterialDefinition first settles the two layers,
 * then fills in colours, scalars and maps, and applies the special cases last. Text fields fall
 * back from mesh to master one by one, while most typed fields come from the top layer alone. The
 * factory remembers each distinct material and texture, so its lists grow with every call and are
 * complete only after the last one.
 */
#include "scene/blueprint/MaterialDefinitionFactory.h"

#include "data/IHelvardHashable.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "data/reference/DataUtility.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Helvard {

using namespace AssetDefinitions;
using namespace Data;

/// A mesh material laid over a master; either may be missing.
struct MaterialDefinitionFactory::Layers {
    // Both pointers are borrowed, and the layers live only as long as one call that creates a
    // definition.
    const Material* master;
    const Material* mesh;

    const Material* Top() const { return mesh ? mesh : master; }

    /// The upper of the two that sets the field.
    const Material* Setting(QString Material::*field) const
    {
        // An empty string counts as not set. Returning the material instead of the text lets
        // CreateMap read the triplanar settings from the same layer as the texture id.
        if (mesh && !(mesh->*field).isEmpty())
            return mesh;
        return master && !(master->*field).isEmpty() ? master : nullptr;
    }

    QString Text(QString Material::*field) const
    {
        const Material* source = Setting(field);
        return source ? source->*field : QString();
    }

    float Number(QString Material::*field, float fallback) const
    {
        bool isNumber = false;
        const float value = Text(field).toFloat(&isNumber);
        // Empty or unreadable text gives the fallback, and so do "inf" and "nan", which Qt parses
        // as numbers. A text of "0.3" gives 0.3.
        return isNumber && std::isfinite(value) ? value : fallback;
    }

    std::int32_t Hash() const
    {
        // Unsigned arithmetic makes overflow wrap instead of being undefined. Ids that fold to 2
        // and 3 give 16337 * 2 * 3 = 98022 in either order, and two missing layers give 16337.
        // Different pairs can share a hash, so equality needs a full comparison.
        std::uint32_t hash = 16337;
        for (const Material* material : {master, mesh}) {
            if (material)
                hash *= static_cast<std::uint32_t>(HashFold::Of(material->id));
        }
        return static_cast<std::int32_t>(hash);
    }

    void SetColors(MaterialDefinition& definition) const
    {
        // Only a picture set by the mesh material itself forces white; with a picture from the
        // master, the colour text still applies.
        const bool hasOwnPicture = mesh && !mesh->map.isEmpty();
        definition.color = hasOwnPicture ? QColor(Qt::white) : DataUtility::ParseColor(Text(&Material::color));
        // When neither layer sets it, the definition keeps its initial emissive colour.
        if (Setting(&Material::emissive))
            definition.emissiveColor = DataUtility::ParseColor(Text(&Material::emissive));
    }

    void SetScalars(MaterialDefinition& definition) const
    {
        // Stands in when both layers are missing, so the reads below need no null checks.
        static const Material defaults;
        const Material& top = Top() ? *Top() : defaults;
        definition.roughness = Number(&Material::roughness, 0.5F);
        definition.metalness = Number(&Material::metalness, 0.5F);
        definition.anisotropy = Number(&Material::anisotropy, 0);
        definition.uv2Alpha = top.useUv2WithAlphaMap;
        definition.envMapIntensity = top.envMapIntensity;
        // Here the master comes first, the reverse of the fields around it.
        definition.lightMapIntensity = (master ? *master : top).lightMapIntensity;
        definition.normalScale = top.NormalScaleVec2();
        definition.emissiveIntensity = top.emissiveIntensity;

        // Hidden in either layer means hidden. A visible mesh material of opacity 0.8 over a
        // hidden master becomes transparent with opacity 0.
        const bool visible = top.visible && (!master || master->visible);
        definition.transparent = top.transparent || !visible;
        definition.opacity = visible ? top.opacity : 0;
    }
};

namespace {

/// The fields that describe one map of a material.
struct MapFields {
    // Member pointers let one routine, CreateMap, serve all five map types.
    QString Material::*textureId;
    bool (Material::*isTriplanar)() const;
    QVector2D (Material::*triplanarScale)() const;
};

// In the order of TextureType.
constexpr std::array<MapFields, 5> Maps{{
    {&Material::map, &Material::UseTpmForMap, &Material::TpmScaleForMap},
    {&Material::roughnessMap, &Material::UseTpmForRoughnessMap, &Material::TpmScaleForRoughnessMap},
    {&Material::metalnessMap, &Material::UseTpmForMetalnessMap, &Material::TpmScaleForMetalnessMap},
    {&Material::normalMap, &Material::UseTpmForNormalMap, &Material::TpmScaleForNormalMap},
    {&Material::emissiveMap, &Material::UseTpmForEmissiveMap, &Material::TpmScaleForEmissiveMap},
}};

void MakeIridescent(MaterialDefinition& definition)
{
    Log::Info(u"Iridescent hack for europe"_s);
    definition.roughness = 0.3F;
    definition.metalness = 1;
    definition.emissiveIntensity = 0.4F;
    definition.color = QColor::fromRgbF(0.8F, 0.8F, 0.8F, 0.8F);
}

} // namespace

MaterialDefinitionFactory::MaterialDefinitionFactory(const Product& product, const Design& design)
    : m_product(product), m_design(design)
{
}

MaterialDefinitionPtr MaterialDefinitionFactory::CreateMaterialDefinition(const Material* master,
                                                                          const Material* meshMaterial, bool custom,
                                                                          const ComponentVisualization* choice)
{
    // A mesh material of the master category pushes out the given master and fills both layers.
    // Its id then enters the hash twice, and the check for the iridescent finish below looks at it
    // too.
    if (meshMaterial && meshMaterial->category == Material::MasterCategory)
        master = meshMaterial;
    const Layers layers{master, meshMaterial};

    auto definition = std::make_shared<MaterialDefinition>();
    definition->name = layers.Top() ? layers.Top()->id : QString();
    definition->hash = layers.Hash();
    definition->custom = custom;
    // Text that is not a whole number becomes 0.
    if (meshMaterial && !meshMaterial->materialId.isEmpty())
        definition->materialId = meshMaterial->materialId.toInt();
    layers.SetColors(*definition);
    layers.SetScalars(*definition);
    SetMaps(*definition, layers);

    // Must follow SetColors and SetScalars, whose values it overwrites, and precede Remember,
    // which compares the finished definition.
    if (master && master->id == u"GD3" && m_product.businessSpecification.market == DataConstants::Market::EMEA)
        MakeIridescent(*definition);
    if (choice && m_design.panelOrientation == DataConstants::HorizontalPaneling &&
        DataConstants::ComponentType::IsWall(choice->componentType))
        definition->rotation = 90;

    // The caller gets the new object even when an equal one is already listed, so compare
    // definitions by content, not by pointer.
    Remember(definition);
    return definition;
}

void MaterialDefinitionFactory::SetMaps(MaterialDefinition& definition, const Layers& layers)
{
    definition.map = CreateMap(layers, TextureType::Albedo);
    definition.roughnessMap = CreateMap(layers, TextureType::Roughness);
    definition.metalnessMap = CreateMap(layers, TextureType::Metalness);
    definition.normalMap = CreateMap(layers, TextureType::Normal);
    definition.emissiveMap = CreateMap(layers, TextureType::Emission);
    // These three fall back from mesh to master like the others, but the triplanar settings are
    // not consulted for them.
    definition.lightMap = CreateTextureDefinition(layers.Text(&Material::lightMap));
    definition.alphaMap = CreateTextureDefinition(layers.Text(&Material::alphaMap));
    definition.aoMap = CreateTextureDefinition(layers.Text(&Material::aoMap));

    // The error is only logged; the definition is still returned, without a base map.
    if (definition.custom && !definition.map) {
        Log::Error(u"Unknown base texture for custom material "_s +
                   (layers.master ? layers.master->ToString() : QString()));
    }
}

void MaterialDefinitionFactory::Remember(const MaterialDefinitionPtr& definition)
{
    const bool known = std::ranges::any_of(m_materials, [&](const MaterialDefinitionPtr& other) {
        // The hash comparison rules out most candidates cheaply, and the full comparison settles
        // equal hashes.
        return other->Hash() == definition->Hash() && *other == *definition;
    });
    if (!known)
        m_materials.push_back(definition);
}

TextureDefinitionPtr MaterialDefinitionFactory::CreateMap(const Layers& layers, TextureType type)
{
    // The enum value is the index, so a new texture type needs its entry at the same place in the
    // table; at() throws for an index beyond the end.
    const MapFields& fields = Maps.at(static_cast<std::size_t>(type));
    const Material* source = layers.Setting(fields.textureId);
    if (!source)
        return nullptr;
    if (!(source->*fields.isTriplanar)())
        return CreateTextureDefinition(source->*fields.textureId);
    return CreateTextureDefinition(source->*fields.textureId, true, (source->*fields.triplanarScale)());
}

TextureDefinitionPtr MaterialDefinitionFactory::CreateTextureDefinition(const QString& textureId,
                                                                        bool useTriplanarMapping,
                                                                        QVector2D triplanarScale)
{
    // An empty id, or one the product does not know, gives null, which the definition carries as a
    // missing map.
    const TexturePtr* record = textureId.isEmpty() ? nullptr : m_product.Textures().Find(textureId);
    if (!record)
        return nullptr;
    // Materials that name the same texture share one definition, so changing it through one of
    // them would show in all.
    if (const auto known = std::ranges::find(m_textures, textureId, &TextureDefinition::id); known != m_textures.end())
        return *known;

    // The file for the current target is preferred, then the texture's own file. With neither, an
    // empty File is used and the definition is still made.
    const Texture& texture = **record;
    // Photos come in full quality only.
    const File file = texture.CurrentFileTarget().value_or(texture.file.value_or(File{}));
    // The catalogue's triplanar scale counts repeats per centimetre.
    const QVector2D repeat = useTriplanarMapping ? triplanarScale * 100 : texture.RepeatVec2();
    // A triplanar scale of 0.02 arrives here as a repeat of 2. Wrap texts that are not numbers
    // become 0.
    return m_textures.emplace_back(
        std::make_shared<TextureDefinition>(texture.id, file.url, texture.wrapS.toFloat(), texture.wrapT.toFloat(),
                                            repeat, texture.OffsetVec2(), texture.rotation, useTriplanarMapping));
}

} // namespace Helvard

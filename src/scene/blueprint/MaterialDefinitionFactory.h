#pragma once

#include "data/Forward.h"
#include "data/definitions/MaterialDefinition.h"
#include "data/definitions/TextureDefinition.h"

#include <QString>
#include <QVector2D>

#include <vector>

namespace Helvard {

/// Merges catalogue materials into material definitions, and keeps the distinct definitions of one blueprint.
class MaterialDefinitionFactory {
public:
    enum class TextureType { Albedo, Roughness, Metalness, Normal, Emission };

    /// `product` supplies the textures and the market. Both arguments must outlive the factory.
    MaterialDefinitionFactory(const Data::Product& product, const Data::Design& design);

    /// What the mesh material sets overrides the master. Any of the pointers may be null; `choice` only decides
    /// whether the textures are turned for horizontal panels. Throws on a malformed triplanar flag.
    AssetDefinitions::MaterialDefinitionPtr CreateMaterialDefinition(const Data::Material* master,
                                                                     const Data::Material* meshMaterial, bool custom,
                                                                     const Data::ComponentVisualization* choice);

    const std::vector<AssetDefinitions::MaterialDefinitionPtr>& Materials() const { return m_materials; }
    const std::vector<AssetDefinitions::TextureDefinitionPtr>& Textures() const { return m_textures; }

private:
    struct Layers;

    void SetMaps(AssetDefinitions::MaterialDefinition& definition, const Layers& layers);
    void Remember(const AssetDefinitions::MaterialDefinitionPtr& definition);
    AssetDefinitions::TextureDefinitionPtr CreateMap(const Layers& layers, TextureType type);
    /// Null for an id that the product does not have. The first definition made for an id serves all later uses.
    AssetDefinitions::TextureDefinitionPtr CreateTextureDefinition(const QString& textureId,
                                                                   bool useTriplanarMapping = false,
                                                                   QVector2D triplanarScale = {1, 1});

    const Data::Product& m_product;
    const Data::Design& m_design;
    std::vector<AssetDefinitions::MaterialDefinitionPtr> m_materials;
    std::vector<AssetDefinitions::TextureDefinitionPtr> m_textures;
};

} // namespace Helvard

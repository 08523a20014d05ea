/*
 * Writes what is needed to show a product's car: models with their meshes, materials, textures,
 * placements and mirrors. Pieces are left out when the product has none of the components they
 * stand for. Lit pieces get one material for each combination of ceiling and lamp, because each
 * material names the light map baked for it, and `LightTint` helps to form that map's path.
 */
#include "sample/documents/ContentPaths.h"
#include "sample/documents/Documents.h"
#include "sample/lighting/Luminaires.h"
#include "sample/models/Models.h"

#include <algorithm>
#include <set>

namespace Helvard::Sample {
namespace {

/// Writes the meshes that one product can show, with their materials and textures.
class VisualWriter {
public:
    VisualWriter(Document& document, const Range& range, const ProductSpec& product)
        : m_document(document), m_range(range), m_product(product),
          m_ceilings(Offered(range.components.ceilings, product))
    {
        // Only the six kinds of component tied below can be withheld. An id from elsewhere, such
        // as a basic component, never enters the list and so never hides a piece.
        const auto withhold = [&](const auto& specs) {
            for (const auto& spec : specs) {
                if (!product.components.contains(spec.id))
                    m_withheld << spec.id;
            }
        };
        const Components& all = range.components;
        std::apply([&](const auto&... specs) { (withhold(specs), ...); },
                   std::tie(all.doors, all.ceilings, all.cops, all.handrails, all.mirrors, all.screens));
    }

    void Write()
    {
        AddFittings();
        for (const ModelSource& model : m_range.models) {
            // A model without a shape fits every car; the others are added only for shapes the
            // product has.
            if (model.shape.isEmpty() || m_product.shapes.contains(model.shape))
                AddModel(model);
        }
        for (const QString& shape : m_product.shapes) {
            const Car car(shape);
            Append(m_document["transformations"], Placements(car));
            for (const MirrorSpec& mirror : Offered(m_range.components.mirrors, m_product))
                Append(m_document["mirrors"], MirrorRecords(car, mirror));
        }
    }

private:
    void AddTexture(const QString& id, const QString& path)
    {
        const Document file = {{"url", path}};
        // Several materials can name the same texture, but only the first call for an id writes a
        // record. The set knows just the textures added through this writer, not those the finish
        // library put into the document.
        if (m_textures.insert(id).second)
            m_document["textures"].push_back({{"id", id}, {"file", file}, {"medium", file}, {"small", file}});
    }

    void AddFittings()
    {
        for (Document material : m_range.fittings.at("materials")) {
            // The id joins finish and material id without a separator: F and "2" give "F2", and F
            // alone stays "F".
            material["id"] = material.at("finish").get<std::string>() + material.value("materialId", "");
            material["category"] = "master";
            if (const QString picture = material.value("emissiveMap", QString()); !picture.isEmpty())
                AddTexture(picture, ContentPaths::Artwork(picture));
            m_document["materials"].push_back(material);
        }
    }

    void AddModel(const ModelSource& model)
    {
        Document meshes = Document::array();
        for (const Piece& piece : model.pieces) {
            // A piece shared by components A and B stays as long as the product has one of them.
            // The test for empty records must come first, because `ComponentsOf` reads the front
            // record.
            if (piece.records.empty() ||
                std::ranges::all_of(ComponentsOf(piece), [this](const QString& id) { return m_withheld.contains(id); }))
                continue;
            const QString name = model.Qualified(piece.name);
            for (Document record : piece.records) {
                // All records of a piece share one id and name, which overwrite any the record
                // brought along.
                record.update({{"id", name}, {"name", name}});
                if (!model.shape.isEmpty())
                    record["carShapes"] = Document::array({model.shape});
                meshes.push_back(record);
            }
            // A first record that names its own finish decides for the whole piece: no mesh
            // materials are written for it.
            if (!piece.records.front().contains("finish"))
                AddMeshMaterials(model, piece);
        }
        m_document["models"].push_back({{"id", model.Id()}, {"file", {{"url", model.Path()}}}, {"meshes", meshes}});
    }

    static QStringList ComponentsOf(const Piece& piece)
    {
        return ToRecord<QStringList>(piece.records.front().at("component"));
    }

    // Registers the shadow picture on use, so the texture appears only in products that show such
    // a shadow.
    Document ShadowFields()
    {
        const QString picture = u"rail-shadow"_s;
        AddTexture(picture, ContentPaths::Artwork(picture));
        return {{"color", "0x000000"}, {"metalness", "0"}, {"roughness", "1"},    {"anisotropy", "0"},
                {"transparent", true}, {"opacity", 0.24},  {"alphaMap", picture}, {"useUv2WithAlphaMap", false}};
    }

    /// A mesh material says nothing about the look, which is the chosen finish's; it brings the light map.
    void AddMeshMaterials(const ModelSource& model, const Piece& piece)
    {
        const QString mesh = model.Qualified(piece.name);
        const auto add = [&](const QString& variant, const Document& fields) {
            for (const auto& [slot, triangles] : piece.geometry.Triangles()) {
                Document material = {{"id", u"%1-%2%3"_s.arg(mesh).arg(slot).arg(variant)},
                                     {"category", "mesh"},
                                     {"mesh", mesh},
                                     {"materialId", QString::number(slot)}};
                // The shadow slot takes its fixed look in place of `fields`, so neither a light
                // map nor a join reaches it.
                material.update(slot == piece.shadowSlot ? ShadowFields() : fields);
                m_document["materials"].push_back(material);
            }
        };
        // An unlit piece needs one material per slot, with an empty variant in its id.
        if (!piece.lit)
            return add({}, piece.material);

        // A ceiling's piece is recognised by its name, which equals the ceiling's id. It is lit
        // only by its own lamps, while any other piece can be seen under every ceiling, or under
        // none. With two ceilings of three lamp choices each, a wall slot gets 1 + 6 = 7 materials
        // and a ceiling slot 3.
        const bool isCeiling = std::ranges::count(m_ceilings, piece.name, &CeilingSpec::id) > 0;
        if (!isCeiling)
            add({}, {{"join", Document::array({"ceiling-none"})}});
        for (const CeilingSpec& ceiling : m_ceilings) {
            if (isCeiling && ceiling.id != piece.name)
                continue;
            for (const LampChoice& lamp : LampChoices(ceiling)) {
                // The path depends on the tint and not on the lamp, so lamps of equal tint share
                // one map, and `AddTexture` records it once.
                const QString lightMap =
                    ContentPaths::LightMap(model.shape, ceiling.id, LightTint(m_range, lamp.finish));
                AddTexture(lightMap, lightMap);
                add(u"-%1-%2"_s.arg(ceiling.id, lamp.finish), {{"lightMap", lightMap}, {"join", lamp.joins}});
            }
        }
    }

    Document& m_document;
    const Range& m_range;
    const ProductSpec& m_product;
    std::vector<CeilingSpec> m_ceilings;
    /// The components of the range that this product lacks.
    QStringList m_withheld;
    std::set<QString> m_textures;
};

} // namespace

void AddVisuals(Document& document, const Range& range, const ProductSpec& product)
{
    VisualWriter(document, range, product).Write();
}

QString LightTint(const Range& range, const QString& lamp)
{
    const Document& tints = range.fittings.at("lightTints");
    // "default" is read even when the lamp has its own tint, so it must be present.
    return tints.value(lamp.toStdString(), tints.at("default").get<QString>());
}

} // namespace Helvard::Sample

/*
 * Turns one product's share of the range into two linked results: component records in the
 * document, and the option tree under `componentsData` that refers to them by id. Ceilings,
 * mirrors, handrails, screens and COPs go through `Offer`, which appends the record and returns
 * the matching entry, so building an option also changes the document. The writer holds only
 * references and lives no longer than the `AddOptions` call.
 */
#include "sample/documents/ContentPaths.h"
#include "sample/documents/Documents.h"

#include <algorithm>

namespace Helvard::Sample {
namespace {

/// Writes one product's components and the options that offer them.
class OptionWriter {
public:
    OptionWriter(Document& document, const Range& range, const ProductSpec& product)
        : m_document(document), m_components(range.components), m_finishes(range.finishes), m_product(product)
    {
    }

    void Write()
    {
        // These go into the document of every product, without the `Offered` filter, and get no
        // option entry here.
        for (const BasicSpec& basic : m_components.basics)
            AddComponent(basic.id, basic.type);
        AddCopSettings();
        Document options;
        options["ceilings"] = Ceilings();
        options["doors"] = Doors();
        options["floors"] = MaterialGroups(m_product.floorMaterials);
        options["walls"]["materials"] = MaterialGroups(m_product.wallMaterials);
        // Mirrors of this type are offered as wall glass, while `Accessories` asks for the other
        // type. A mirror has a single type, so the two calls do not add the same component twice.
        options["walls"]["decorativeGlass"] = Mirrors(u"TYP_CAR_WALL_ADD_DECO_PACKAGE"_s);
        options["accessories"] = Accessories();
        options["signalization"]["copModels"] = CopModels();
        for (const QString& shape : m_product.shapes)
            options["carshapes"].push_back({{"id", shape}, {"shape", shape}});
        for (const QString& type : m_product.carTypes)
            options["cartypes"].push_back({{"id", type}, {"stringid", u"car-type-"_s + type}});
        m_document["componentsData"] = options;
    }

private:
    static QString NameKey(const QString& id) { return u"component-"_s + id; }

    void AddComponent(const QString& id, const QString& type)
    {
        Document component = {{"id", id}, {"sapId", id}, {"name", NameKey(id)}, {"type", type}};
        // Only laminate lists carry a picture in the component record. For what goes through
        // `Offer`, the picture stands in the option entry.
        if (type == u"TYP_CAR_LAMINATE_LIST"_s)
            component["image"] = {{"url", ContentPaths::ComponentPicture(id)}};
        m_document["components"].push_back(component);
    }

    // The settings get bare records, without the `name` and `sapId` that `AddComponent` writes. A
    // display colour becomes a finish of which only the id is given.
    void AddCopSettings()
    {
        for (const BasicSpec& setting : m_components.copSettings)
            m_document["components"].push_back({{"id", setting.id}, {"type", setting.type}});
        for (const QString& colour : m_components.displayColours)
            m_document["finishes"].push_back({{"id", colour}});
    }

    /// Adds the component, and gives the option entry for it.
    Document Offer(const QString& id, const QString& type, const QStringList& finishes = {})
    {
        // This must stay the last append to `components` in here, because `CopModels` extends the
        // record at the back of that list right after the call.
        AddComponent(id, type);
        // A finish survives a change of model only when an entry of the new model lists it.
        Document offers = m_finishes.Offers(finishes);
        // Offers A and B get the lists [A] and [B]. Without selectors `Offers` returns an empty
        // array, so a mirror's entry has an empty `finishes` list.
        for (Document& offer : offers)
            offer["finishes"] = Document::array({offer.at("id")});
        return {{"id", id},
                {"name", NameKey(id)},
                {"label", NameKey(id)},
                {"image", ContentPaths::ComponentPicture(id)},
                {"finishes", offers}};
    }

    [[nodiscard]] Document MaterialGroups(const QStringList& materials) const
    {
        // Each material is used as a selector, so one that matches no finish, category or material
        // of the library makes `Offers` throw.
        Document groups = Document::array();
        for (const QString& material : materials) {
            const QString name = u"material-"_s + material;
            groups.push_back(
                {{"id", material}, {"name", name}, {"label", name}, {"finishes", m_finishes.Offers({material})}});
        }
        return groups;
    }

    Document Ceilings()
    {
        Document ceilings = Document::array();
        for (const CeilingSpec& ceiling : Offered(m_components.ceilings, m_product)) {
            Document option = Offer(ceiling.id, u"TYP_CAR_CEILING"_s, ceiling.finishes);
            // A ceiling without lights gets no `lights` key, since the list comes into being with
            // its first entry.
            for (const QString& light : ceiling.lights)
                option["lights"].push_back({{"id", light}, {"name", u"finish-"_s + light}});
            ceilings.push_back(option);
        }
        return ceilings;
    }

    Document Doors()
    {
        // Doors and front walls share one set of finishes, which belongs to the product, so the
        // entries in `solutions` carry none of their own.
        const Document finishes = m_finishes.Offers(m_product.doorFinishes);
        Document doors = {{"doorFinishes", finishes}, {"frontWallFinishes", finishes}};
        for (const DoorSpec& door : Offered(m_components.doors, m_product)) {
            AddComponent(door.id, u"TYP_DOOR_A"_s);
            doors["solutions"].push_back({{"id", door.id}, {"name", NameKey(door.id)}});
        }
        return doors;
    }

    Document Mirrors(const QString& type)
    {
        Document mirrors = Document::array();
        for (const MirrorSpec& mirror : Offered(m_components.mirrors, m_product)) {
            if (mirror.type == type)
                mirrors.push_back(Offer(mirror.id, type));
        }
        return mirrors;
    }

    /// The skirting panel takes its pictures from finishes that are named after the skirting and the finish.
    Document Skirting()
    {
        const QString id = u"SK1"_s;
        // For a finish F the picture record is "SK1_F", while the offers below keep the plain id
        // F. Both calls must get the same selectors, or an offered finish would lack its picture
        // record.
        for (const QString& finish : m_finishes.Ids(m_product.skirtingFinishes)) {
            m_document["finishes"].push_back({{"id", id + u'_' + finish},
                                              {"name", u"finish-"_s + finish},
                                              {"image", {{"url", FinishLibrary::ThumbnailPath(finish)}}}});
        }
        return {{"id", id}, {"name", NameKey(id)}, {"finishes", m_finishes.Offers(m_product.skirtingFinishes)}};
    }

    Document Accessories()
    {
        Document accessories;
        accessories["skirtings"] = Skirting();
        accessories["mirrors"]["types"] = Mirrors(u"TYP_CAR_MIRROR"_s);
        // `handrails` and `infoAndMediaScreens` exist only if the product offers at least one such
        // component. `skirtings` and `mirrors` are there in any case.
        for (const HandrailSpec& rail : Offered(m_components.handrails, m_product))
            accessories["handrails"]["models"].push_back(Offer(rail.id, u"TYP_CAR_HANDRAIL"_s, rail.finishes));
        for (const ScreenSpec& screen : Offered(m_components.screens, m_product)) {
            accessories["infoAndMediaScreens"]["mediaScreens"].push_back(
                Offer(screen.id, u"TYP_CAR_MEDIASCREEN"_s, screen.finishes));
        }
        return accessories;
    }

    // The first variant stands for its whole family: its picture and category become those of the
    // model entry. The family is registered on each call, the category only if it is new.
    Document NewCopModel(const CopSpec& first)
    {
        const QString name = u"cop-family-"_s + first.family;
        const Document category = {{"id", first.category}, {"name", u"cop-category-"_s + first.category}};
        // Do not use this reference after another new key goes into `m_document`: an ordered JSON
        // object keeps its members in a vector, and an insertion can move them.
        Document& categories = m_document["componentCategories"];
        if (std::find(categories.begin(), categories.end(), category) == categories.end())
            categories.push_back(category);
        m_document["componentFamilies"].push_back(
            {{"id", first.family}, {"name", name}, {"types", Document::array({"TYP_COP_PRODUCT_1"})}});
        return {{"id", first.family},
                {"name", name},
                {"label", name},
                {"image", ContentPaths::ComponentPicture(first.id)},
                {"componentCategory", first.category}};
    }

    /// The variants of a family follow each other in the data file.
    Document CopModels()
    {
        Document models = Document::array();
        for (const CopSpec& cop : Offered(m_components.cops, m_product)) {
            // Only the last model is compared. Variants of the families A, A, B give two models,
            // but in the order A, B, A the second A would start a third model and register its
            // family again.
            if (models.empty() || models.back().at("id").get<QString>() != cop.family)
                models.push_back(NewCopModel(cop));
            models.back()["copTypes"].push_back(Offer(cop.id, u"TYP_COP_PRODUCT_1"_s, cop.finishes));
            m_document["components"].back().update(
                {{"componentFamily", cop.family}, {"componentCategory", cop.category}});
        }
        return models;
    }

    Document& m_document;
    const Components& m_components;
    const FinishLibrary& m_finishes;
    const ProductSpec& m_product;
};

} // namespace

void AddOptions(Document& document, const Range& range, const ProductSpec& product)
{
    OptionWriter(document, range, product).Write();
}

} // namespace Helvard::Sample

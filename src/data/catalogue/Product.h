#pragma once

#include "data/Forward.h"
#include "data/catalogue/Component.h"
#include "data/catalogue/ComponentsData.h"
#include "data/catalogue/Finish.h"
#include "data/catalogue/ProductDetails.h"
#include "data/catalogue/ProductHeader.h"
#include "data/catalogue/Theme.h"
#include "data/models/Mirror.h"
#include "platform/core/JsonRecord.h"
#include "platform/core/OrderedMap.h"

#include <QStringList>

#include <memory>
#include <span>
#include <vector>

namespace Helvard {
class Routine;
}

namespace Helvard::Data {

struct Transformation;

/// Records by id, in the order in which they were added.
template <typename T>
using Table = OrderedMap<QString, T>;

/// One catalogue document. The fields are the document as read; the app reads most of it through the lookup tables,
/// which are empty until they have been populated. Lists and tables hold the same records, and never a null one.
class Product {
public:
    QString offering;
    QString id;
    QString productFamily;
    QString name;
    QString description;
    int sortingWeight = 0; ///< Order within the family.
    bool modernization = false;
    WallEditor wallEditor;
    QStringList extraFeatures;
    ComponentsData componentsData;
    std::vector<ComponentPtr> components;
    std::vector<FinishMaterial> finishMaterials;
    std::vector<FinishPtr> finishes;
    std::vector<FinishCategory> finishCategories;
    std::vector<ComponentCategory> componentCategories;
    std::vector<ComponentFamily> componentFamilies;
    std::vector<DesignPtr> designs; ///< The predesigns.
    std::vector<Theme> themes;
    std::vector<ModelPtr> models;
    std::vector<MaterialPtr> materials;
    std::vector<TexturePtr> textures;
    std::vector<Mirror> mirrors;
    std::vector<std::shared_ptr<Transformation>> transformations;
    QString lastUpdated;
    bool mixableFloorFinishes = false;
    BusinessSpecification businessSpecification;
    ProductFacts productfacts;
    std::vector<ProductRelease> productReleases;
    std::vector<ProductRelease> releases;
    QString productRelease;

    /// The name of the country that the document was fetched for, or "global". Set by the loader.
    QString countryAssociation;

    /// Reads a UTF-8 document, without populating the tables, and leaves out the records whose poses or sizes are out
    /// of bounds (`PoseChecks`). Safe on a worker thread.
    /// Throws Failure when the text is not a JSON object.
    static ProductPtr FromJson(const QByteArray& json);

    /// Builds every table within the call. Safe on a worker thread while no other thread sees the product.
    void PopulateDictionariesNow();

    const Table<ComponentPtr>& Components() const { return m_components; }
    const Table<FinishMaterial>& FinishMaterials() const { return m_finishMaterials; }
    /// Also holds the custom finishes, and Finish::NoFinish() under "none" and "".
    const Table<FinishPtr>& Finishes() const { return m_finishes; }
    const Table<ComponentCategory>& ComponentCategories() const { return m_componentCategories; }
    const Table<ComponentFamily>& ComponentFamilies() const { return m_componentFamilies; }
    /// Also holds the blank design, once CreateEmptyDesign has made it.
    const Table<DesignPtr>& Designs() const { return m_designs; }
    const Table<Theme>& Themes() const { return m_themes; }
    /// Models that share an id are merged into the first.
    const Table<ModelPtr>& Models() const { return m_models; }
    /// By the id of the finish that they render.
    const Table<std::vector<MaterialPtr>>& MasterMaterials() const { return m_masterMaterials; }
    /// By the name of the mesh that they override.
    const Table<std::vector<MaterialPtr>>& MeshMaterials() const { return m_meshMaterials; }
    /// Textures that share an id are numbered: "t_0", "t_1". Also holds the custom textures.
    const Table<TexturePtr>& Textures() const { return m_textures; }
    const Table<MaterialPtr>& CustomMaterials() const { return m_customMaterials; }
    const std::vector<FinishPtr>& DiffuserFinishes() const { return m_diffuserFinishes; }

    /// Table look-ups that give null, silently, for an unknown id.
    ComponentPtr FindComponent(const QString& componentId) const;
    FinishPtr FindFinish(const QString& finishId) const;
    DesignPtr FindDesign(const QString& designId) const;

    /// The first component of the type; of ceilings, the first that the rules accept, else the last.
    /// Null, after an error line, when the product has none of the type.
    ComponentPtr GetDefaultComponent(const QString& type, const Design& design) const;
    /// Finish::NoFinish(), after error lines, when the option groups name no default; null when they name one that
    /// the product does not have.
    FinishPtr GetDefaultFinish(const ComponentPtr& component, const Design& design) const;
    /// The record of the entry's first finish, or null.
    FinishPtr GetDefaultFinish(const GenericComponent& component) const;

    std::vector<ComponentPtr> GetComponentsOfType(const QString& type) const;
    /// The option entries of a COP or door type; any other type is an error and has none.
    std::vector<GenericComponent> GetComponentsDataComponentsOfType(const QString& type) const;
    /// Every option entry but those of doors, frames and scenic windows.
    std::vector<GenericComponent> AllComponents() const;

    /// Adds the blank design to Designs(). False when it is there already.
    bool CreateEmptyDesign();

    /// The user's own records. Adding never replaces a record; each answers whether it changed anything.
    bool TryAddFinish(const FinishPtr& finish);
    bool TryAddMaterial(const MaterialPtr& material);
    bool TryAddTexture(const TexturePtr& texture);
    bool AddFinishes(std::span<const FinishPtr> records);
    bool AddMaterials(std::span<const MaterialPtr> records);
    bool AddTextures(std::span<const TexturePtr> records);
    bool RemoveFinish(const QString& finishId);
    bool RemoveMaterial(const QString& materialId);
    /// Also has the texture's loaded image dropped.
    bool RemoveTexture(const QString& textureId);

    QString ToString() const { return id; }
    bool operator==(const Product& other) const { return id == other.id; }

    HELVARD_JSON_RECORD(Product, offering, id, productFamily, name, description, sortingWeight, modernization,
                        wallEditor, extraFeatures, componentsData, components, finishMaterials, finishes,
                        finishCategories, componentCategories, componentFamilies, designs, themes, models, materials,
                        textures, mirrors, transformations, lastUpdated, mixableFloorFinishes, businessSpecification,
                        productfacts, productReleases, releases, productRelease)

private:
    using TableStep = void (*)(Product&);
    static std::span<const TableStep> TableSteps();
    void AddNoFinish();

    Table<ComponentPtr> m_components;
    Table<FinishMaterial> m_finishMaterials;
    Table<FinishPtr> m_finishes;
    Table<ComponentCategory> m_componentCategories;
    Table<ComponentFamily> m_componentFamilies;
    Table<DesignPtr> m_designs;
    Table<Theme> m_themes;
    Table<ModelPtr> m_models;
    Table<std::vector<MaterialPtr>> m_masterMaterials;
    Table<std::vector<MaterialPtr>> m_meshMaterials;
    Table<TexturePtr> m_textures;
    Table<MaterialPtr> m_customMaterials;
    std::vector<FinishPtr> m_diffuserFinishes;
};

} // namespace Helvard::Data

#pragma once

#include "data/catalogue/BuildingType.h"
#include "data/catalogue/ComponentTranslationKey.h"
#include "data/catalogue/ProductFamily.h"
#include "data/catalogue/ProductHeader.h"
#include "data/catalogue/Role.h"
#include "data/reference/DomainInfo.h"
#include "data/reference/RegionGroup.h"
#include "data/reference/UserSettings.h"
#include "data/store/IDataContext.h"
#include "platform/core/ControllerBehaviour.h"

#include <QHash>
#include <QImage>

#include <utility>

namespace Helvard::Data {

class IDataStorage;

/// The one data context of the app. Beyond IDataContext it has what the start-up loader needs to fill it.
class DataStore : public SingletonBehaviour<DataStore>, public IDataContext {
    Q_OBJECT

public:
    static inline const QString LATEST_VERSION_KEYWORD = QStringLiteral("latest-version");

    /// Not owned. Without one there are no product families, and custom finishes last until the app ends.
    void SetStorage(IDataStorage* storage) { m_storage = storage; }

    // Filling.

    const std::vector<Country>& Countries() const { return m_countries; }
    void SetCountries(std::vector<Country> countries) { m_countries = std::move(countries); }
    /// Builds the regions from the countries, in order of first appearance.
    void FindRegions();
    /// Sorts the regions into the fixed groups; a group that gets none is disabled.
    void GroupRegions();
    void SetMarineCountries(std::vector<Country> countries) { m_marineCountries = std::move(countries); }
    void SetRoles(std::vector<Role> roles) { m_roles = std::move(roles); }
    void SetMarineRoles(std::vector<Role> roles) { m_marineRoles = std::move(roles); }
    void SetDomainInfos(std::vector<DomainInfo> infos) { m_domainInfos = std::move(infos); }
    void SetBuildingTypes(std::vector<BuildingType> types) { m_buildingTypes = std::move(types); }
    void SetVesselTypes(std::vector<BuildingType> types) { m_vesselTypes = std::move(types); }
    /// Adds the ids that are new; the first name of an id stays.
    void SetComponentTranslationKeys(const std::vector<ComponentTranslationKey>& keys);

    /// The product list of the selected country.
    const std::vector<ProductHeader>& AvailableProducts() const { return m_availableProducts; }
    void SetAvailableProducts(std::vector<ProductHeader> headers) { m_availableProducts = std::move(headers); }
    /// Also reads the product families anew and sorts the products into them.
    void SetProducts(std::vector<ProductPtr> products);
    void ApplyCustomDataToProducts();

    // Products kept between reloads.

    /// A product that is cached already under the same key stays; otherwise the product replaces any copy of the same
    /// id that is cached under another country or timestamp, so the cache holds at most one copy of each product.
    void CacheUnusedProducts(const std::vector<ProductPtr>& products);
    /// Null when none is cached. `country` is a country's name or "global".
    ProductPtr TryGetProductFromCache(const QString& productId, const QString& country, const QString& timeStamp) const;
    void NullifyCache();

    const std::optional<BuildingType>& SelectedBuildingType() const { return m_selectedBuildingType; }

    // IDataContext.

    const std::vector<ProductFamily>& ProductFamilies() const override { return m_productFamilies; }
    const std::vector<ProductFamily>& UnfilteredProductFamilies() const override { return m_productFamilies; }
    const std::vector<ProductPtr>& Products() const override { return m_products; }
    ProductPtr FindProduct(const QString& productId) const override;
    const std::vector<Role>& Roles() const override { return m_roles; }
    const std::vector<Role>& MarineRoles() const override { return m_marineRoles; }
    const std::vector<Country>& MarineCountries() const override { return m_marineCountries; }
    const std::vector<Region>& Regions() const override { return m_regions; }
    const std::vector<RegionGroup>& RegionGroups() const override { return m_regionGroups; }
    const std::vector<BuildingType>& BuildingTypes() const override { return m_buildingTypes; }
    const std::vector<BuildingType>& VesselTypes() const override { return m_vesselTypes; }
    const std::vector<DomainInfo>& DomainInfos() const override { return m_domainInfos; }
    const QStringList& Languages() const override { return m_languages; }
    void SetLanguages(QStringList languageCodes) override { m_languages = std::move(languageCodes); }
    const OrderedMap<QString, QString>& ComponentTranslationKeys() const override { return m_componentTranslationKeys; }
    const QString& LatestVersion() const override { return m_latestVersion; }
    void SetLatestVersion(QString version) override { m_latestVersion = std::move(version); }

    Data::UserSettings& UserSettings() override { return m_userSettings; }
    const Data::UserSettings& UserSettings() const override { return m_userSettings; }
    void SetUserSettings(Data::UserSettings settings) override { m_userSettings = std::move(settings); }
    std::optional<Country> SelectedCountry() const override { return m_userSettings.Country(); }
    const std::optional<RegionGroup>& SelectedRegions() const override { return m_selectedRegions; }
    void SetSelectedRegions(std::optional<RegionGroup> regions) override;
    void SetSelectedBuildingType(std::optional<BuildingType> type) override
    {
        m_selectedBuildingType = std::move(type);
    }
    bool ModernizationSelected() const override { return m_modernizationSelected; }
    void SetModernizationSelected(bool selected) override { m_modernizationSelected = selected; }
    const std::optional<ProductFamily>& SelectedProductFamily() const override { return m_selectedFamily; }
    void SetSelectedProductFamily(std::optional<ProductFamily> family) override
    {
        m_selectedFamily = std::move(family);
    }
    ProductPtr SelectedProduct() const override { return m_selectedProduct; }
    void SetSelectedProduct(ProductPtr product) override { m_selectedProduct = std::move(product); }
    const QString& SelectedComponentType() const override { return m_selectedComponentType; }
    void SetSelectedComponentType(QString type) override { m_selectedComponentType = std::move(type); }
    QStringList& SelectedComponentParts() override { return m_selectedComponentParts; }

    DesignPtr CurrentDesign() const override { return m_currentDesign; }
    void SetCurrentDesign(DesignPtr design) override;
    std::vector<DesignPtr>& LocalDesigns() override { return m_localDesigns; }

    const OrderedMap<QString, FinishPtr>& CustomFinishes() const override { return m_customFinishes; }
    const OrderedMap<QString, MaterialPtr>& CustomMaterials() const override { return m_customMaterials; }
    const OrderedMap<QString, TexturePtr>& CustomTextures() const override { return m_customTextures; }
    void LoadCustomData(const std::vector<FinishPtr>& finishes, const std::vector<MaterialPtr>& materials,
                        const std::vector<TexturePtr>& textures) override;
    FinishPtr CachedCustomFinish() const override { return m_cachedFinish; }
    MaterialPtr CachedCustomMaterial() const override { return m_cachedMaterial; }
    TexturePtr CachedCustomTexture() const override { return m_cachedTexture; }
    void CacheCustomFinish(FinishPtr finish) override;
    void CacheCustomMaterial(MaterialPtr material) override;
    void CacheCustomTexture(TexturePtr texture) override;
    bool StoreCustomMaterial() override;
    bool RemoveFinish(const QString& finishId) override;
    void EmptyCustomCaches() override;
    void ReloadCustomTexture(const Texture& texture) override;

    const QImage& CachedCameraTexture() const override { return m_cameraTexture; }
    void SetCachedCameraTexture(QImage photo) override { m_cameraTexture = std::move(photo); }
    const QImage& CroppedCameraTexture() const override { return m_croppedCameraTexture; }
    void SetCroppedCameraTexture(QImage photo) override { m_croppedCameraTexture = std::move(photo); }

signals:
    /// For the asset cache: the image loaded from this custom texture file is out of date.
    void TextureInvalidated(const QString& fileName);

private:
    void FindProductFamilies();
    void ForgetCustomFinish(const QString& finishId);
    bool WriteCustomFiles();
    QString CustomDataCounts(const QString& texturesLabel) const;

    IDataStorage* m_storage = nullptr;

    std::vector<Country> m_countries;
    std::vector<Country> m_marineCountries;
    std::vector<Region> m_regions;
    std::vector<RegionGroup> m_regionGroups;
    std::vector<Role> m_roles;
    std::vector<Role> m_marineRoles;
    std::vector<DomainInfo> m_domainInfos;
    std::vector<BuildingType> m_buildingTypes;
    std::vector<BuildingType> m_vesselTypes;
    QStringList m_languages;
    OrderedMap<QString, QString> m_componentTranslationKeys;
    QString m_latestVersion;

    std::vector<ProductHeader> m_availableProducts;
    std::vector<ProductPtr> m_products;
    bool m_productsSet = false; ///< A country without products has an empty list, which is no error.
    std::vector<ProductFamily> m_productFamilies;
    QHash<QString, ProductPtr> m_cachedProducts;

    Data::UserSettings m_userSettings;
    std::optional<RegionGroup> m_selectedRegions;
    std::optional<BuildingType> m_selectedBuildingType;
    bool m_modernizationSelected = false;
    std::optional<ProductFamily> m_selectedFamily;
    ProductPtr m_selectedProduct;
    QString m_selectedComponentType;
    QStringList m_selectedComponentParts;
    DesignPtr m_currentDesign;
    std::vector<DesignPtr> m_localDesigns;

    OrderedMap<QString, FinishPtr> m_customFinishes;
    OrderedMap<QString, MaterialPtr> m_customMaterials;
    OrderedMap<QString, TexturePtr> m_customTextures;
    FinishPtr m_cachedFinish;
    MaterialPtr m_cachedMaterial;
    TexturePtr m_cachedTexture;
    QImage m_cameraTexture;
    QImage m_croppedCameraTexture;
};

} // namespace Helvard::Data

/*
 * Gives a screen enough data to run on without the real store. What a screen writes is either kept
 * in a field and read back, or dropped without an error, in which case the matching getter still
 * throws. Only the products are there from the start: the other kept values begin empty or null,
 * and a tester sets those that its screen needs.
 */
#pragma once

#include "data/catalogue/BuildingType.h"
#include "data/catalogue/ProductFamily.h"
#include "data/reference/RegionGroup.h"
#include "data/reference/UserSettings.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"

#include <QImage>

#include <utility>

namespace Helvard::UI::Testing {

/// A data context for trying a screen out. It keeps a few values, ignores every other change, and throws `Failure`
/// when anything else is read.
class MockData final : public Data::IDataContext {
public:
    // Takes the list by value, so a caller that passes a variable keeps its own list of pointers
    // to the same products. Nothing becomes selected by this.
    explicit MockData(std::vector<Data::ProductPtr> products) : m_products(std::move(products)) {}

    const std::vector<Data::ProductPtr>& Products() const override { return m_products; }
    // Gives the field itself, so a change made through the reference shows in the const overload
    // too, without a call of `SetUserSettings`. That setter assigns to the same object, so
    // references taken earlier then read the new settings.
    Data::UserSettings& UserSettings() override { return m_userSettings; }
    const Data::UserSettings& UserSettings() const override { return m_userSettings; }
    void SetUserSettings(Data::UserSettings settings) override { m_userSettings = std::move(settings); }
    // Null until the first `SetSelectedProduct`. The setter does not look into `Products()`, so a
    // product outside the list is accepted too.
    Data::ProductPtr SelectedProduct() const override { return m_selectedProduct; }
    void SetSelectedProduct(Data::ProductPtr product) override { m_selectedProduct = std::move(product); }
    // The reference follows the field: after the next `SetSelectedComponentType` it reads the new
    // type. Copy the string to compare old and new.
    const QString& SelectedComponentType() const override { return m_selectedComponentType; }
    void SetSelectedComponentType(QString type) override { m_selectedComponentType = std::move(type); }
    // Independent of `LocalDesigns()`: setting a current design does not add it to that list.
    Data::DesignPtr CurrentDesign() const override { return m_currentDesign; }
    void SetCurrentDesign(Data::DesignPtr design) override { m_currentDesign = std::move(design); }
    // Starts empty and has no setter, so designs are added and removed through this reference.
    std::vector<Data::DesignPtr>& LocalDesigns() override { return m_localDesigns; }
    const QImage& CachedCameraTexture() const override { return m_cameraTexture; }
    // Leaves the cropped photo alone. After a new photo, the earlier crop stays until
    // `SetCroppedCameraTexture` replaces it.
    void SetCachedCameraTexture(QImage photo) override { m_cameraTexture = std::move(photo); }
    const QImage& CroppedCameraTexture() const override { return m_croppedTexture; }
    void SetCroppedCameraTexture(QImage photo) override { m_croppedTexture = std::move(photo); }

    // From here to `ReloadCustomTexture` the changes go nowhere. They do not throw, so a screen
    // that only writes them keeps running, but after `SetLanguages` a call of `Languages()` throws
    // as before.
    void SetLanguages(QStringList) override {}
    void SetLatestVersion(QString) override {}
    void SetSelectedRegions(std::optional<Data::RegionGroup>) override {}
    void SetSelectedBuildingType(std::optional<Data::BuildingType>) override {}
    void SetModernizationSelected(bool) override {}
    void SetSelectedProductFamily(std::optional<Data::ProductFamily>) override {}
    void LoadCustomData(const std::vector<Data::FinishPtr>&, const std::vector<Data::MaterialPtr>&,
                        const std::vector<Data::TexturePtr>&) override
    {
    }
    void CacheCustomFinish(Data::FinishPtr) override {}
    void CacheCustomMaterial(Data::MaterialPtr) override {}
    void CacheCustomTexture(Data::TexturePtr) override {}
    // This and `RemoveFinish` have to return something, and answer false whatever was cached
    // before, as no custom material or finish is kept.
    bool StoreCustomMaterial() override { return false; }
    bool RemoveFinish(const QString&) override { return false; }
    void EmptyCustomCaches() override {}
    void ReloadCustomTexture(const Data::Texture&) override {}

    // From here on a read throws instead of giving an empty list, so a screen that needs more than
    // the mock holds fails visibly and does not just look empty.
    const std::vector<Data::ProductFamily>& ProductFamilies() const override { NotImplemented(); }
    const std::vector<Data::ProductFamily>& UnfilteredProductFamilies() const override { NotImplemented(); }
    // Does not search `Products()`, so it throws even for the ID of a product that is in the list.
    Data::ProductPtr FindProduct(const QString&) const override { NotImplemented(); }
    const std::vector<Data::Role>& Roles() const override { NotImplemented(); }
    const std::vector<Data::Role>& MarineRoles() const override { NotImplemented(); }
    const std::vector<Data::Country>& MarineCountries() const override { NotImplemented(); }
    const std::vector<Data::Region>& Regions() const override { NotImplemented(); }
    const std::vector<Data::RegionGroup>& RegionGroups() const override { NotImplemented(); }
    const std::vector<Data::BuildingType>& BuildingTypes() const override { NotImplemented(); }
    const std::vector<Data::BuildingType>& VesselTypes() const override { NotImplemented(); }
    const std::vector<Data::DomainInfo>& DomainInfos() const override { NotImplemented(); }
    const QStringList& Languages() const override { NotImplemented(); }
    const OrderedMap<QString, QString>& ComponentTranslationKeys() const override { NotImplemented(); }
    const QString& LatestVersion() const override { NotImplemented(); }
    std::optional<Data::Country> SelectedCountry() const override { NotImplemented(); }
    const std::optional<Data::RegionGroup>& SelectedRegions() const override { NotImplemented(); }
    // Throws even after `SetModernizationSelected(true)`, which drops its value.
    bool ModernizationSelected() const override { NotImplemented(); }
    const std::optional<Data::ProductFamily>& SelectedProductFamily() const override { NotImplemented(); }
    // Writing the parts goes through this reference as well, so it fails in the same way as
    // reading them.
    QStringList& SelectedComponentParts() override { NotImplemented(); }
    const OrderedMap<QString, Data::FinishPtr>& CustomFinishes() const override { NotImplemented(); }
    const OrderedMap<QString, Data::MaterialPtr>& CustomMaterials() const override { NotImplemented(); }
    const OrderedMap<QString, Data::TexturePtr>& CustomTextures() const override { NotImplemented(); }
    // The three cached items throw also when nothing was cached, so a caller cannot test them for
    // null here.
    Data::FinishPtr CachedCustomFinish() const override { NotImplemented(); }
    Data::MaterialPtr CachedCustomMaterial() const override { NotImplemented(); }
    Data::TexturePtr CachedCustomTexture() const override { NotImplemented(); }

private:
    // `[[noreturn]]` lets the getters above consist of this call alone, with no value to return.
    [[noreturn]] static void NotImplemented() { throw Failure(u"This is not implemented in the mock data"_s); }

    // Set by the constructor only. As the getter is const, a reference to the list stays valid for
    // the life of the object.
    std::vector<Data::ProductPtr> m_products;
    std::vector<Data::DesignPtr> m_localDesigns;
    Data::ProductPtr m_selectedProduct;
    Data::DesignPtr m_currentDesign;
    Data::UserSettings m_userSettings;
    QImage m_cameraTexture;
    QImage m_croppedTexture;
    QString m_selectedComponentType;
};

} // namespace Helvard::UI::Testing

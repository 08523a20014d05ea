#pragma once

#include "data/Forward.h"
#include "platform/core/OrderedMap.h"

#include <QStringList>

#include <optional>
#include <vector>

class QImage;

namespace Helvard::Data {

struct BuildingType;
struct Country;
struct DomainInfo;
struct ProductFamily;
struct Region;
struct RegionGroup;
struct Role;
struct UserSettings;

/// The shared data as screens and rules see it. It raises no events: read a value when you need it. A reference is
/// good until its value is next set, which every run of the start-up sequence does. Main thread only.
class IDataContext {
public:
    virtual ~IDataContext() = default;

    // The catalogue and the reference lists.

    /// Every family of the file, each with its loaded products; some have none.
    virtual const std::vector<ProductFamily>& ProductFamilies() const = 0;
    virtual const std::vector<ProductFamily>& UnfilteredProductFamilies() const = 0;
    virtual const std::vector<ProductPtr>& Products() const = 0;
    /// The first loaded product with that id, or null.
    virtual ProductPtr FindProduct(const QString& productId) const = 0;
    virtual const std::vector<Role>& Roles() const = 0;
    virtual const std::vector<Role>& MarineRoles() const = 0;
    virtual const std::vector<Country>& MarineCountries() const = 0;
    virtual const std::vector<Region>& Regions() const = 0;
    /// DataConstants::RegionGroups, each with the regions that were found for it.
    virtual const std::vector<RegionGroup>& RegionGroups() const = 0;
    virtual const std::vector<BuildingType>& BuildingTypes() const = 0;
    virtual const std::vector<BuildingType>& VesselTypes() const = 0;
    virtual const std::vector<DomainInfo>& DomainInfos() const = 0;
    /// Language codes.
    virtual const QStringList& Languages() const = 0;
    virtual void SetLanguages(QStringList languageCodes) = 0;
    /// From a component's id to the translation key of its name.
    virtual const OrderedMap<QString, QString>& ComponentTranslationKeys() const = 0;
    virtual const QString& LatestVersion() const = 0;
    virtual void SetLatestVersion(QString version) = 0;

    // The user and their selections.

    /// Changed in place.
    virtual Data::UserSettings& UserSettings() = 0;
    virtual const Data::UserSettings& UserSettings() const = 0;
    virtual void SetUserSettings(Data::UserSettings settings) = 0;
    /// The settings' country: the marine pseudo-country in marine mode.
    virtual std::optional<Country> SelectedCountry() const = 0;
    virtual const std::optional<RegionGroup>& SelectedRegions() const = 0;
    /// Nothing selects RegionGroup::Undefined().
    virtual void SetSelectedRegions(std::optional<RegionGroup> regions) = 0;
    virtual void SetSelectedBuildingType(std::optional<BuildingType> type) = 0;
    /// The user chose the offering for existing buildings.
    virtual bool ModernizationSelected() const = 0;
    virtual void SetModernizationSelected(bool selected) = 0;
    virtual const std::optional<ProductFamily>& SelectedProductFamily() const = 0;
    virtual void SetSelectedProductFamily(std::optional<ProductFamily> family) = 0;
    /// Null until one is chosen.
    virtual ProductPtr SelectedProduct() const = 0;
    virtual void SetSelectedProduct(ProductPtr product) = 0;
    /// The component type that the edit panels and the camera focus on.
    virtual const QString& SelectedComponentType() const = 0;
    virtual void SetSelectedComponentType(QString type) = 0;
    /// Part types; changed in place.
    virtual QStringList& SelectedComponentParts() = 0;

    // Designs.

    /// The design being edited; null until there is one.
    virtual DesignPtr CurrentDesign() const = 0;
    virtual void SetCurrentDesign(DesignPtr design) = 0;
    /// The saved designs read so far; changed in place.
    virtual std::vector<DesignPtr>& LocalDesigns() = 0;

    // The user's own finishes. A photo finish is a finish, a material and a texture with one id. They are first cached,
    // which puts them into the selected product alone, and then either stored or emptied.

    virtual const OrderedMap<QString, FinishPtr>& CustomFinishes() const = 0;
    virtual const OrderedMap<QString, MaterialPtr>& CustomMaterials() const = 0;
    virtual const OrderedMap<QString, TexturePtr>& CustomTextures() const = 0;
    /// Replaces the three stores and gives their records to every product.
    virtual void LoadCustomData(const std::vector<FinishPtr>& finishes, const std::vector<MaterialPtr>& materials,
                                const std::vector<TexturePtr>& textures) = 0;

    /// Null while nothing is cached.
    virtual FinishPtr CachedCustomFinish() const = 0;
    virtual MaterialPtr CachedCustomMaterial() const = 0;
    virtual TexturePtr CachedCustomTexture() const = 0;
    /// Each takes the place of the record cached before, which leaves the selected product unless it was stored.
    virtual void CacheCustomFinish(FinishPtr finish) = 0;
    virtual void CacheCustomMaterial(MaterialPtr material) = 0;
    virtual void CacheCustomTexture(TexturePtr texture) = 0;
    /// Puts the cached records into the stores, the files and every product; they also stay cached.
    /// False when a file could not be written: the records then last until the app ends or a later write succeeds.
    virtual bool StoreCustomMaterial() = 0;
    /// Removes a stored or cached finish everywhere. False for any other id, and when a file could not be written.
    virtual bool RemoveFinish(const QString& finishId) = 0;
    /// Forgets the cached records and the uncropped photo.
    virtual void EmptyCustomCaches() = 0;
    /// Makes the next use of the texture read its file again.
    virtual void ReloadCustomTexture(const Texture& texture) = 0;

    /// The photo as taken or picked, and as cropped; null images while there is none.
    virtual const QImage& CachedCameraTexture() const = 0;
    virtual void SetCachedCameraTexture(QImage photo) = 0;
    virtual const QImage& CroppedCameraTexture() const = 0;
    virtual void SetCroppedCameraTexture(QImage photo) = 0;
};

} // namespace Helvard::Data

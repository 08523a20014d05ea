#pragma once

#include "platform/core/Text.h"

#include <QString>

#include <optional>

namespace Helvard::Controllers {

/// The layout of the app's data folder. Only RulesFolderPath ends in "/".
class DataPaths {
public:
    static inline const QString MarineRolesFile = u"marine-roles.json"_s;
    static inline const QString RolesFile = u"roles.json"_s;
    static inline const QString BuildingTypesFile = u"building-types.json"_s;
    static inline const QString VesselTypesFile = u"vessel-types.json"_s;
    static inline const QString ProductFamiliesFile = u"product-families.json"_s;
    static inline const QString CountriesFile = u"countries.json"_s;
    static inline const QString DomainFile = u"domaininfo.json"_s;
    static inline const QString ComponentTranslationKeyFile = u"component-translations.json"_s;
    static inline const QString MarineCountriesFile = u"marine-countries.json"_s;
    static inline const QString TranslationListName = u"/translations.json"_s;
    /// The built-in product list, which is content: it is read by its key.
    static inline const QString ProductHeadersFile = u"products.json"_s;
    /// Among the packaged files, whose layout the saved copies repeat.
    static inline const QString BuiltInProductsDirectory = u"/Products"_s;
    static inline const QString BuiltInTranslationDirectory = u"/Translations"_s;

    static QString SavedDesignDirectory() { return InDataFolder(u"/SavedDesigns"_s); }
    static QString SettingsDirectory() { return InDataFolder(u"/SavedSettings"_s); }
    static QString CustomDirectory() { return InDataFolder(u"/Custom"_s); }
    static QString CustomTextureDirectory() { return CustomDirectory() + u"/SavedTextures"_s; }
    static QString CustomFinishPath() { return CustomDirectory() + u"/finishes.json"_s; }
    static QString CustomMaterialPath() { return CustomDirectory() + u"/materials.json"_s; }
    static QString CustomTextureDataPath() { return CustomDirectory() + u"/textures.json"_s; }
    static QString ProductsDirectory() { return InDataFolder(BuiltInProductsDirectory); }
    static QString ProductDirectory() { return ProductsDirectory(); }
    static QString LocalTranslationDirectory() { return InDataFolder(BuiltInTranslationDirectory); }
    static QString RulesFolderPath() { return InDataFolder(u"/Rules/"_s); }
    static QString LogFilesFolder() { return InDataFolder(u"/Logs"_s); }
    static QString AssetsPath() { return InDataFolder(u"/Assets"_s); }
    /// The pictures of a design handed to the share sheet, in the cache folder: those of the last share alone.
    static QString SharedPicturesDirectory();

    static QString LocalMarineRolesPath() { return InDataFolder(u'/' + MarineRolesFile); }
    static QString LocalRolesPath() { return InDataFolder(u'/' + RolesFile); }
    static QString LocalBuildingTypesPath() { return InDataFolder(u'/' + BuildingTypesFile); }
    static QString LocalVesselTypesPath() { return InDataFolder(u'/' + VesselTypesFile); }
    static QString LocalProductFamiliesPath() { return InDataFolder(u'/' + ProductFamiliesFile); }
    static QString LocalCountriesPath() { return InDataFolder(u'/' + CountriesFile); }
    static QString LocalDomainPath() { return InDataFolder(u'/' + DomainFile); }
    static QString LocalComponentTranslationPath() { return InDataFolder(u'/' + ComponentTranslationKeyFile); }
    static QString LocalMarineCountriesPath() { return InDataFolder(u'/' + MarineCountriesFile); }

    // Paths made of text from outside. Text that would leave its folder is logged and gives nothing.

    /// The saved document of a product. `country` is a country's name or "global"; `productUrl` begins with "/".
    static std::optional<QString> ProductPath(const QString& country, const QString& productUrl);
    /// The saved translation of a language.
    static std::optional<QString> TranslationPath(const QString& languageKey);
    /// A file directly in the folder: the name may not name a sub-folder either.
    static std::optional<QString> FileInFolder(const QString& folder, const QString& fileName);

private:
    static QString InDataFolder(const QString& path);
};

} // namespace Helvard::Controllers

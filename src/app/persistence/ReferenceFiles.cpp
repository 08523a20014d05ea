/*
 * Finds, checks and parses the reference lists, each of which can have a saved copy in the data
 * folder and a packaged one. A `FileType` selects the relative path and the keys that an entry
 * must carry. The typed loaders go through `Load`, which takes the copies in order, has
 * `EntryCount` check their shape and only then parses them into the data types. `SearchForFile`
 * and `HasEntries` share the lookup but stop earlier: the first does not look into the text, the
 * second only counts. Nothing is kept between calls.
 */
#include "app/persistence/ReferenceFiles.h"

#include "app/persistence/DataPaths.h"
#include "app/persistence/JsonHelper.h"
#include "data/catalogue/BuildingType.h"
#include "data/catalogue/ComponentTranslationKey.h"
#include "data/catalogue/ProductFamily.h"
#include "data/catalogue/Role.h"
#include "data/reference/Country.h"
#include "data/reference/DomainInfo.h"
#include "data/reference/LanguageInfo.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Helvard::Controllers {
namespace {

using FileType = ReferenceFiles::FileType;
using FileExists = ReferenceFiles::FileExists;
using FoundFile = ReferenceFiles::FoundFile;

/// The same below the data folder and below the packaged files; begins with "/".
QString RelativePathOf(FileType type)
{
    switch (type) {
    case FileType::MarineRoles: return u'/' + DataPaths::MarineRolesFile;
    case FileType::Roles: return u'/' + DataPaths::RolesFile;
    case FileType::BuildingTypes: return u'/' + DataPaths::BuildingTypesFile;
    case FileType::VesselTypes: return u'/' + DataPaths::VesselTypesFile;
    case FileType::ProductFamilies: return u'/' + DataPaths::ProductFamiliesFile;
    // No slash is added here, so the directory constant itself has to supply the leading one.
    case FileType::TranslationList: return DataPaths::BuiltInTranslationDirectory + DataPaths::TranslationListName;
    case FileType::Countries: return u'/' + DataPaths::CountriesFile;
    case FileType::DomainInfo: return u'/' + DataPaths::DomainFile;
    case FileType::ComponentTranslationKeys: return u'/' + DataPaths::ComponentTranslationKeyFile;
    case FileType::MarineCountries: return u'/' + DataPaths::MarineCountriesFile;
    }
    return {};
}

/// The keys of an entry whose texts tell it from the others.
std::vector<std::string_view> IdentifyingKeys(FileType type)
{
    // A new `FileType` falls under "id" unless it gets a case here, and a list whose entries lack
    // that key is then refused as a whole.
    switch (type) {
    case FileType::Countries:
    case FileType::MarineCountries: return {"alpha3", "name"};
    case FileType::DomainInfo: return {"privacyStatement"};
    case FileType::TranslationList: return {"code"};
    default: return {"id"};
    }
}

// The tests depend on their order: `get_ref` throws for a value that is no string, so `is_string`
// has to come before it. With the key "id", both {"id": 7} and {"id": ""} fail, while {"id": "7"}
// passes.
bool IsEntry(const Json::Document& entry, const std::vector<std::string_view>& keys)
{
    return entry.is_object() && std::ranges::all_of(keys, [&](std::string_view key) {
               const auto value = entry.find(key);
               return value != entry.end() && value->is_string() && !value->get_ref<const std::string&>().empty();
           });
}

// Takes every value but `LocalExists` as the packaged copy, so `NoneExist` is not meant to be
// passed in. A file that cannot be read gives a default `FoundFile`, with `NoneExist` and no path;
// a file that is read but empty still counts as found.
FoundFile FindCopy(FileType type, FileExists copy)
{
    const QString root = copy == FileExists::LocalExists ? AppFolders::Instance().Data() : AppFolders::Packaged();
    const QString path = root + RelativePathOf(type);
    const std::optional<QByteArray> contents = Files::Read(path);
    return contents ? FoundFile{copy, *contents, path} : FoundFile{};
}

// A document type without an `empty()` member never counts as empty, so for such a type the first
// copy that parses wins.
template <typename Document>
bool IsEmptyList(const Document& document)
{
    if constexpr (requires { document.empty(); })
        return document.empty();
    else
        return false;
}

/// The first copy that is a list and has entries, else the first that is a list.
template <typename Document>
std::optional<Document> Load(FileType type)
{
    // Holds a list without entries while the next copy is tried. With "[]" saved and 40 entries
    // packaged, the 40 are returned; with no usable packaged copy the empty list is, which callers
    // can tell from nothing at all.
    std::optional<Document> empty;
    for (const FileExists copy : {FileExists::LocalExists, FileExists::BuiltInExists}) {
        const FoundFile file = FindCopy(type, copy);
        if (file.exists == FileExists::NoneExist)
            continue;
        // Asks whether there is a count, not whether it is above zero: "[]" gives 0 and passes,
        // while a list with one bad entry gives nothing and the other copy gets its turn.
        if (!ReferenceFiles::EntryCount(type, file.contents)) {
            Log::Error(u"Issue with json "_s + file.path);
            continue;
        }
        // The shape check covers only the identifying keys, so the typed parse can still fail.
        // That also leads on to the next copy.
        std::optional<Document> document = JsonHelper::TryRead<Document>(file.contents, file.path);
        if (document && !IsEmptyList(*document))
            return document;
        // The first empty list is kept, so the saved one wins when both copies are empty.
        if (document && !empty)
            empty = std::move(document);
    }
    return empty;
}

} // namespace

// The packaged copy is tried only when the saved one cannot be read. A malformed saved copy
// therefore hides a good packaged one here, unlike in `Load`.
FoundFile ReferenceFiles::SearchForFile(FileType type)
{
    const FoundFile saved = FindCopy(type, FileExists::LocalExists);
    return saved.exists == FileExists::NoneExist ? FindCopy(type, FileExists::BuiltInExists) : saved;
}

bool ReferenceFiles::HasEntries(FileType type)
{
    for (const FileExists copy : {FileExists::LocalExists, FileExists::BuiltInExists}) {
        const FoundFile file = FindCopy(type, copy);
        // `value_or(0)` treats a malformed list like an empty one; either way the packaged copy is
        // still tried.
        if (file.exists != FileExists::NoneExist && EntryCount(type, file.contents).value_or(0) > 0)
            return true;
    }
    return false;
}

std::optional<std::size_t> ReferenceFiles::EntryCount(FileType type, QByteArrayView text)
{
    Json::Document document;
    try {
        document = Json::ParseDocument(text);
    } catch (const Json::ParseError&) {
        return std::nullopt;
    }
    // The language list is kept inside an object.
    const Json::Document* entries = &document;
    // `contains` comes first because `[]` on an object would insert a missing key as null. The
    // pointer leads into `document`, which has to stay alive while the entries are read.
    if (type == FileType::TranslationList)
        entries = document.is_object() && document.contains("All") ? &document["All"] : nullptr;
    if (!entries || !entries->is_array())
        return std::nullopt;
    const std::vector<std::string_view> keys = IdentifyingKeys(type);
    // One bad entry rejects the whole list: two good entries and one without its key give nothing,
    // not 2. An empty array passes and gives 0.
    if (!std::ranges::all_of(*entries, [&](const Json::Document& entry) { return IsEntry(entry, keys); }))
        return std::nullopt;
    return entries->size();
}

std::optional<std::vector<Data::Role>> ReferenceFiles::LoadMarineRoles()
{
    return Load<std::vector<Data::Role>>(FileType::MarineRoles);
}

std::optional<std::vector<Data::Role>> ReferenceFiles::LoadRoles()
{
    return Load<std::vector<Data::Role>>(FileType::Roles);
}

std::optional<std::vector<Data::BuildingType>> ReferenceFiles::LoadBuildingTypes()
{
    return Load<std::vector<Data::BuildingType>>(FileType::BuildingTypes);
}

std::optional<std::vector<Data::BuildingType>> ReferenceFiles::LoadVesselTypes()
{
    return Load<std::vector<Data::BuildingType>>(FileType::VesselTypes);
}

std::optional<std::vector<Data::ProductFamily>> ReferenceFiles::LoadProductFamilies()
{
    return Load<std::vector<Data::ProductFamily>>(FileType::ProductFamilies);
}

std::optional<std::vector<Data::Country>> ReferenceFiles::LoadCountries()
{
    return Load<std::vector<Data::Country>>(FileType::Countries);
}

std::optional<std::vector<Data::DomainInfo>> ReferenceFiles::LoadDomainInfo()
{
    return Load<std::vector<Data::DomainInfo>>(FileType::DomainInfo);
}

std::optional<std::vector<Data::ComponentTranslationKey>> ReferenceFiles::LoadComponentTranslationKeys()
{
    return Load<std::vector<Data::ComponentTranslationKey>>(FileType::ComponentTranslationKeys);
}

std::optional<std::vector<Data::Country>> ReferenceFiles::LoadMarineCountries()
{
    return Load<std::vector<Data::Country>>(FileType::MarineCountries);
}

// Keeps the order of the list. An empty result means a list without languages, while nothing means
// that neither copy was usable.
std::optional<QStringList> ReferenceFiles::LoadTranslationList()
{
    const std::optional<Data::Translations> list = Load<Data::Translations>(FileType::TranslationList);
    if (!list)
        return std::nullopt;
    QStringList codes;
    for (const Data::LanguageInfo& language : list->All)
        codes.append(language.code);
    return codes;
}

} // namespace Helvard::Controllers

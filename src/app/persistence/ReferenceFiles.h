#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace Helvard::Data {
struct BuildingType;
struct ComponentTranslationKey;
struct Country;
struct DomainInfo;
struct ProductFamily;
struct Role;
} // namespace Helvard::Data

namespace Helvard::Controllers {

/// The reference lists. A saved copy wins over the packaged one, however old it is, unless it is not a list of entries
/// or is empty while the packaged one is not. A load gives nothing when neither copy can be read.
class ReferenceFiles {
public:
    enum class FileType {
        MarineRoles,
        Roles,
        BuildingTypes,
        VesselTypes,
        ProductFamilies,
        TranslationList,
        Countries,
        DomainInfo,
        ComponentTranslationKeys,
        MarineCountries,
    };
    enum class FileExists { LocalExists, BuiltInExists, NoneExist };

    struct FoundFile {
        FileExists exists = FileExists::NoneExist;
        QByteArray contents;
        QString path;
    };

    /// The saved copy, else the packaged one, whether or not it parses.
    static FoundFile SearchForFile(FileType type);
    /// Whether the saved or the packaged copy is a list of entries with at least one.
    static bool HasEntries(FileType type);
    /// The number of entries when the text is a list of this kind, whose every entry is an object that names what
    /// tells it from the others (an id; a country's code and name; a domain's privacy statement; a language's code) as
    /// a text that is not empty. Nothing otherwise, so that no list in which something else stands for an entry is
    /// saved or used.
    static std::optional<std::size_t> EntryCount(FileType type, QByteArrayView text);

    static std::optional<std::vector<Data::Role>> LoadMarineRoles();
    static std::optional<std::vector<Data::Role>> LoadRoles();
    static std::optional<std::vector<Data::BuildingType>> LoadBuildingTypes();
    static std::optional<std::vector<Data::BuildingType>> LoadVesselTypes();
    static std::optional<std::vector<Data::ProductFamily>> LoadProductFamilies();
    static std::optional<std::vector<Data::Country>> LoadCountries();
    static std::optional<std::vector<Data::DomainInfo>> LoadDomainInfo();
    static std::optional<std::vector<Data::ComponentTranslationKey>> LoadComponentTranslationKeys();
    static std::optional<std::vector<Data::Country>> LoadMarineCountries();
    /// The language codes.
    static std::optional<QStringList> LoadTranslationList();
};

} // namespace Helvard::Controllers

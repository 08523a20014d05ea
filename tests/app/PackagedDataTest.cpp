/*
 * Checks the packaged JSON files against each other and against the region constants. One test
 * gathers the text keys that the reference data uses and looks each up in every listed language;
 * the other compares the regions of countries that have offerings with those on the map. Both read
 * the real files through `Packaged`, so a data edit alone can make them fail.
 */
#include "data/catalogue/ProductFamily.h"
#include "data/catalogue/Role.h"
#include "data/constants/DataConstants.h"
#include "data/reference/LanguageInfo.h"
#include "data/reference/LocalizationData.h"
#include "platform/core/Json.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Files.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace Helvard::Data {
namespace {

template <typename T>
T Packaged(const QString& name)
{
    // A file that cannot be read makes `value()` throw, which fails the test instead of passing on
    // empty data.
    return Json::Read<T>(Files::Read(AppFolders::Packaged() + u'/' + name + u".json"_s).value());
}

QHash<QString, QString> TextsOf(const QString& code)
{
    QHash<QString, QString> texts;
    for (const LocalizationItem& item : Packaged<LocalizationData>(u"Translations/"_s + code).translation)
        texts.insert(item.key, item.value);
    return texts;
}

QStringList KeysThatTheReferenceDataShows()
{
    // Names serve as keys unchanged, while countries and languages get a prefix, as in
    // "country-AUT" or "lang-de".
    QStringList keys;
    // These records all have the shape of a role.
    for (const QString& file :
         {u"roles"_s, u"marine-roles"_s, u"building-types"_s, u"vessel-types"_s, u"component-translations"_s}) {
        for (const Role& record : Packaged<std::vector<Role>>(file))
            keys << record.name;
    }
    for (const QString& file : {u"countries"_s, u"marine-countries"_s}) {
        for (const Country& country : Packaged<std::vector<Country>>(file))
            keys << u"country-"_s + country.alpha3;
    }
    for (const ProductFamily& family : Packaged<std::vector<ProductFamily>>(u"product-families"_s))
        keys << family.name << family.description;
    for (const RegionGroup& group : DataConstants::RegionGroups)
        keys << group.name;
    for (const LanguageInfo& language : Packaged<Translations>(u"Translations/translations"_s).All)
        keys << u"lang-"_s + language.code;
    return keys;
}

TEST(PackagedData, EveryListedLanguageTranslatesTheReferenceData)
{
    const auto languages = Packaged<Translations>(u"Translations/translations"_s).All;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_EQ(languages.size(), 3U);
    for (const LanguageInfo& language : languages) {
        EXPECT_EQ(Packaged<LocalizationData>(u"Translations/"_s + language.code).lastUpdated, language.lastPublished);
        const auto texts = TextsOf(language.code);
        // A missing key yields an empty string, so this catches both absent and blank texts.
        for (const QString& key : KeysThatTheReferenceDataShows())
            EXPECT_FALSE(texts.value(key).isEmpty()) << key.toStdString() << " in " << language.code.toStdString();
    }
    // The loop only proves that texts exist; these samples also show that they are in the right
    // language and that their characters survive reading.
    EXPECT_EQ(TextsOf(u"de"_s).value(u"country-AUT"_s), u"Österreich"_s);
    EXPECT_EQ(TextsOf(u"zh_CN"_s).value(u"country-DEU"_s), u"德国"_s);
}

TEST(PackagedData, CountriesWithOfferingsFillExactlyTheRegionsOfTheMap)
{
    // A set, because several countries may share a region. The map's codes stay a list, so a
    // region that stands in two groups would be counted twice and fail the comparison.
    QSet<QString> offered;
    for (const Country& country : Packaged<std::vector<Country>>(u"countries"_s)) {
        if (country.hasOffering)
            offered.insert(country.regionCode);
    }
    QStringList mapped;
    for (const RegionGroup& group : DataConstants::RegionGroups)
        mapped << group.regionCodes;
    EXPECT_THAT(offered.values(), testing::UnorderedElementsAreArray(mapped));
}

} // namespace
} // namespace Helvard::Data

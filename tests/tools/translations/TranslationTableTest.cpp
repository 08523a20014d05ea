/*
 * Builds translation tables from small JSON sources in a temporary folder and checks two things:
 * that faulty sources are refused with a message that names the place, and that the language list
 * marks only a changed language as newly published.
 */
#include "translations/TranslationTable.h"

#include "data/reference/LanguageInfo.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Helvard::Translation {
namespace {

const QByteArray Door = R"("door": {"en": "Door", "de": "Tür", "zh_CN": "门"})";

// Writes each entry of the list as an object of its own into 0.json, 1.json and so on. The folder
// is removed on return, so the table is used after its sources are gone. What AddFolder throws
// passes through to the caller.
TranslationTable TableOf(const QByteArrayList& files)
{
    const QTemporaryDir folder;
    for (qsizetype index = 0; index < files.size(); ++index)
        Files::Write(folder.filePath(u"%1.json"_s.arg(index)), '{' + files[index] + '}');
    TranslationTable table;
    table.AddFolder(folder.path());
    return table;
}

TEST(TranslationTable, RefusesFaultySourcesAndSaysWhere)
{
    const std::pair<QByteArrayList, const char*> cases[] = {
        {{Door + ',' + Door}, R"(0.json: duplicate key "door")"},
        {{Door, Door}, R"(1.json: duplicate key "door", which is also in)"},
        {{R"("wall": {"en": "Wall", "de": "Wand"})"}, R"("wall" has no text in zh_CN)"},
        {{R"("wall": {"en": "Wall", "de": null, "zh_CN": ""})"}, R"("wall" has no text in de)"},
        {{R"("wall": "Wall")"}, R"("wall" has no text in en)"},
        {{Door + ','}, "0.json: "},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { TableOf(faulty.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(faulty.second)));
    }
}

TEST(TranslationTable, OnlyTheLanguageThatChangedIsPublishedAnew)
{
    const auto before = Json::Read<Data::CountryTranslationInfo>(TableOf({Door}).LanguageList());
    // A second table from a second folder, differing in one German text. If the stamp depended on
    // the folder, en and zh_CN would differ as well and the loop below would fail.
    const auto after =
        Json::Read<Data::CountryTranslationInfo>(TableOf({QByteArray(Door).replace("Tür", "Tor")}).LanguageList());

    ASSERT_EQ(after.all.size(), 3U);
    EXPECT_EQ(after.defaultLanguage.code, u"en"_s);
    for (std::size_t index = 0; index < after.all.size(); ++index)
        EXPECT_EQ(after.all[index].lastPublished != before.all[index].lastPublished, after.all[index].code == u"de");
}

} // namespace
} // namespace Helvard::Translation

/*
 * Checks what SaveController writes below the data folder and what it reads back, with the
 * built-in content as the fallback. Most of its functions are static, so a test prepares files,
 * calls them, and then compares the folder, the log or the loaded values. Names that come from a
 * server or a user become parts of paths, and a name that would lead out of its folder has to be
 * refused. Products from packages arrive through a routine, which a test drives by stepping the
 * clock.
 */
#include "PersistenceFixture.h"
#include "data/materials/Texture.h"
#include "data/reference/LanguageInfo.h"
#include "platform/packages/ContentStore.h"
#include "support/TestBackend.h"

namespace Helvard::Controllers {
namespace {

using namespace Data;
using namespace Testing;
using testing::ElementsAre;
class SaveControllerTest : public PersistenceFixture {
protected:
    /// `owner` runs the wait.
    ProductPtr BuiltInProduct(const QObject& owner, const QString& id)
    {
        ProductPtr product;
        // The routine writes its result through the reference, so product has to outlive it. The
        // result stays null when no product was found, and the wait gives up after 30 on the test
        // clock.
        const RoutineHandle fetching = StartRoutine(&owner, SaveController::FetchBuiltInProduct(id, product));
        EXPECT_TRUE(platform.time.StepUntil([&] { return !fetching.IsRunning(); }, 30));
        return product;
    }
};

TEST_F(SaveControllerTest, ASavedReferenceFileWinsUnlessItIsNoListOfEntries)
{
    using enum SaveController::FileExists;
    const auto copy = [] { return SaveController::SearchForFile(SaveController::FileType::Roles).exists; };
    const std::size_t builtIn = SaveController::LoadRoles().value().size();
    // With more than one built-in role, the saved list of one entry cannot be mistaken for the
    // built-in list by its size.
    ASSERT_GT(builtIn, 1U);
    EXPECT_EQ(copy(), BuiltInExists);

    ASSERT_TRUE(SaveController::SaveGenericJson(R"([{"id": "saved"}])", SaveController::LocalRolesPath()));
    EXPECT_EQ(copy(), LocalExists);
    EXPECT_EQ(SaveController::LoadRoles().value().at(0).id, u"saved");

    // Each of these texts must lead back to the built-in list and log exactly one problem. The
    // list with saved, an empty id and other shows that a single bad entry discards the whole
    // list, not just that entry.
    for (const char* damaged : {R"([{"id": "sav)", "<html>", R"({"error": 500})", "", R"([{"error": "busy"}])",
                                R"([{"id": "saved"}, {"id": ""}, {"id": "other"}])", R"([{"id": 7}])", "[[]]"}) {
        platform.log.Clear();
        ASSERT_TRUE(SaveController::SaveGenericJson(damaged, SaveController::LocalRolesPath()));
        EXPECT_EQ(SaveController::LoadRoles().value().size(), builtIn);
        EXPECT_THAT(platform.log.Problems(),
                    ElementsAre(QString(u"Issue with json "_s + SaveController::LocalRolesPath())));
    }
}

TEST_F(SaveControllerTest, TheDataStoreSortsProductsIntoTheSavedFamilies)
{
    SaveController::SaveGenericJson(R"([{"id": "empty"}, {"id": "low-rise"}])",
                                    SaveController::LocalProductFamiliesPath());
    // The families keep the order of the file, and one without products stays as an empty family.
    // The product of an unknown family is left out silently, while one whose family is null is
    // logged as a problem.
    store.SetProducts({product, SmallProduct(R"({"id": "stray", "productFamily": "unknown"})"),
                       SmallProduct(R"({"id": "orphan", "productFamily": null})")});

    ASSERT_EQ(store.ProductFamilies().size(), 2U);
    EXPECT_THAT(store.ProductFamilies()[0].products, ElementsAre());
    EXPECT_THAT(store.ProductFamilies()[1].products, ElementsAre(product));
    EXPECT_THAT(platform.log.Problems(), ElementsAre(u"orphan has no defined product family"));
}

TEST_F(SaveControllerTest, OrdinaryNamesKeepTheirPaths)
{
    const QString country = u"Côte d'Ivoire"_s;
    EXPECT_FALSE(SaveController::LoadProductsFile(country));
    EXPECT_TRUE(SaveController::SaveProductsJson(country, "list"));
    EXPECT_TRUE(SaveController::SaveProductJson(u"/range/a b.json"_s, country, "product"));
    EXPECT_TRUE(SaveController::SaveTranslationJson(u"zh_CN"_s, "texts"));
    EXPECT_TRUE(SaveController::SaveLanguageList({{{.code = u"zh_CN"_s}}}));

    // The list of a country lies beside the folder of its products, and the address of a product
    // is appended to that folder: Côte d'Ivoire and /range/a b.json give Products/Côte
    // d'Ivoire/range/a b.json. Spaces, accents and apostrophes stay as they are.
    auto files = Snapshot(platform.folders.Data());
    EXPECT_EQ(files[u"Products/Côte d'Ivoire.json"_s], "list");
    EXPECT_EQ(files[u"Products/Côte d'Ivoire/range/a b.json"_s], "product");
    EXPECT_EQ(files[u"Translations/zh_CN.json"_s], "texts");
    EXPECT_EQ(files[u"Translations/translations.json"_s],
              R"({"All":[{"code":"zh_CN","language":"","lastPublished":""}]})");
    EXPECT_EQ(SaveController::LoadProductsFile(country), "list");
    // The file translations.json lies in the same folder but does not appear as a language.
    EXPECT_THAT(SaveController::LoadTranslationList().value(), ElementsAre(u"zh_CN"));
}

TEST_F(SaveControllerTest, TextFromOutsideCannotLeaveItsFolder)
{
    // Products/../secret.json would be this file, so a path that was followed would show as
    // returned or changed text.
    Files::Write(platform.folders.Data() + u"/secret.json"_s, "secret");
    const auto before = Snapshot(platform.temporary.path());

    EXPECT_FALSE(SaveController::SaveProductsJson(u"../secret"_s, "x"));
    EXPECT_FALSE(SaveController::LoadProductsFile(u"../secret"_s));
    EXPECT_FALSE(SaveController::SaveProductJson(u"/secret.json"_s, u".."_s, "x"));
    // This one would stay inside Products but land in the folder of another country, which is
    // refused as well.
    EXPECT_FALSE(SaveController::SaveProductJson(u"/../Sweden/a.json"_s, u"Finland"_s, "x"));
    EXPECT_FALSE(SaveController::SaveTranslationJson(u"../secret"_s, "x"));
    EXPECT_FALSE(SaveController::SaveCustomTexture(Picture(Qt::red), {.id = u"../../photo"_s}));

    // Six calls give six problems: the refused load is reported like the refused saves.
    EXPECT_EQ(platform.log.Problems().size(), 6);
    EXPECT_EQ(Snapshot(platform.temporary.path()), before);
}

TEST_F(SaveControllerTest, AFailedWriteIsReported)
{
    // A file where the folders belong.
    Files::Write(SaveController::ProductsDirectory(), "");
    Files::Write(SaveController::LocalTranslationDirectory(), "");

    EXPECT_FALSE(SaveController::SaveProductsJson(u"Finland"_s, "x"));
    EXPECT_FALSE(SaveController::SaveProductJson(u"/a.json"_s, u"Finland"_s, "x"));
    EXPECT_FALSE(SaveController::SaveTranslationJson(u"de"_s, "x"));
    // The success message may appear only after the file is written, so it must be absent here.
    EXPECT_FALSE(platform.log.Has(LogLevel::Log, u"Saved translation"_s));
}

TEST_F(SaveControllerTest, AProductTimestampCountsOnlyWhileItsFileExists)
{
    // A lambda, because the same question is asked before and after the product file exists.
    const auto timestamp = [] { return SaveController::FetchProductTimestamp(u"a"_s, u"/a.json"_s, u"global"_s); };
    SaveController::SaveProductTimestamp(u"a"_s, u"global"_s, u"1700000000"_s);
    EXPECT_EQ(timestamp(), u"0");

    // Saving the file is enough to make the earlier timestamp count. Without the file the answer
    // is 0, so a product that is gone from the disk is not taken for current. The preference key
    // is the country, a dash and the id: global-a.
    SaveController::SaveProductJson(u"/a.json"_s, u"global"_s, "{}");
    EXPECT_EQ(timestamp(), u"1700000000");
    EXPECT_EQ(platform.preferences.GetString(u"global-a"_s), u"1700000000");
}

TEST_F(SaveControllerTest, TheBuiltInProductIsTheFirstOfItsIdThatCanBeRead)
{
    const QString builtIn = platform.temporary.filePath(u"built-in"_s);
    const QString content = builtIn + u'/';
    // Three entries share the id a. The first names a file that does not exist and the second one
    // that is cut off, so both are skipped and the third is used. The finish f occurs in a.json
    // alone and proves which file was read.
    Files::Write(content + u"products.json"_s,
                 R"([{"id": "other", "url": "/other.json"}, {"id": "a", "url": "/gone.json"},
                                                   {"id": "a", "url": "/cut.json"}, {"id": "a", "url": "/a.json"}])");
    Files::Write(content + u"other.json"_s, R"({"id": "other"})");
    Files::Write(content + u"cut.json"_s, R"({"id": )");
    Files::Write(content + u"a.json"_s, R"({"id": "a", "finishes": [{"id": "f"}]})");
    Packages::ContentStore contentStore(platform.folders.Cache(), builtIn);

    EXPECT_TRUE(Require(BuiltInProduct(contentStore, u"a"_s), "product").FindFinish(u"f"_s));
    // An id that the list does not contain ends the routine with a null product.
    EXPECT_FALSE(BuiltInProduct(contentStore, u"unlisted"_s));
}

TEST_F(SaveControllerTest, TheBuiltInProductWaitsForItsPackagesThatAreStillToCome)
{
    using namespace std::chrono_literals;
    TestBackend backend;
    backend.PutContent({{u"products.json"_s, R"([{"id": "a", "url": "/a.json"}])"},
                        {u"a.json"_s, R"({"id": "a", "finishes": [{"id": "f"}]})"}});
    // Holds back the packages for two seconds, so the fetch starts before the content is there.
    // The built-in folder is never filled in this test, so the product can come from the packages
    // alone.
    backend.Inject(u".zip"_s, Fault::Delay(2s));
    Packages::ContentStore contentStore(platform.folders.Cache(), platform.temporary.filePath(u"built-in"_s));
    // Has to come before the fetch, which can wait only for packages that the store already
    // expects.
    contentStore.UpdateCatalogue(backend.Url(u"/mobileApp/Android"_s));

    const ProductPtr product = BuiltInProduct(contentStore, u"a"_s);
    EXPECT_TRUE(product && product->FindFinish(u"f"_s));
    EXPECT_THAT(platform.log.Problems(), testing::IsEmpty());
}

TEST_F(SaveControllerTest, TheSettingsComeBackFromThePreferences)
{
    store.SetRoles({{u"architect"_s, {}}});
    store.SetMarineRoles({{u"captain"_s, {}}});
    store.SetCountries({store.SelectedCountry().value()});
    EXPECT_FALSE(SaveController::LoadUserSettings().OnboardingDone());

    // A reference into the store. The two later save functions take no argument and find the
    // values there.
    UserSettings& settings = store.UserSettings();
    settings.role = store.Roles()[0];
    settings.marineRole = store.MarineRoles()[0];
    settings.languageCode = u"de"_s;
    settings.legalAccepted = settings.marineMode = settings.reviewed = true;
    settings.lastUpdatePromptTime = 1700000001;
    settings.lastReviewPromptTime = 1600000001;
    settings.reviewsRequested = 2;
    ASSERT_TRUE(SaveController::SaveUserSettings(settings) && SaveController::SaveLastUpdatePromptTime() &&
                SaveController::SaveLastReviewRequestInfo());

    const UserSettings read = SaveController::LoadUserSettings();
    EXPECT_EQ(read.role.value().id, u"architect");
    EXPECT_EQ(read.marineRole.value().id, u"captain");
    EXPECT_EQ(read.LanguageCode(), u"de");
    EXPECT_TRUE(read.legalAccepted && read.marineMode && read.reviewed);
    // The last second is lost on the way, as it would be in a 32-bit float, whose neighbouring
    // values are 128 apart at this size. 1700000000 is 13281250 * 128 and so comes back unchanged.
    EXPECT_EQ(read.lastUpdatePromptTime, 1700000000);
    EXPECT_EQ(read.lastReviewPromptTime, 1600000000);
    EXPECT_EQ(read.reviewsRequested, 2);
    // The buildings country is the one on disk, even in marine mode.
    EXPECT_EQ(Preferences(platform.folders.Data()).GetString(u"current-country"_s), u"FIN");
}

} // namespace
} // namespace Helvard::Controllers

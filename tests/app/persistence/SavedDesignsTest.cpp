/*
 * Saves designs through SaveController into the fixture's folder and checks, by loading them again
 * or listing the folder, what is left after edits, repeated saves, deletions, failures and
 * unusable names. Named builds the designs and LoadAll reads them back. Pictures are filled with
 * one colour, so ColorOf can tell from a single pixel which one was kept. A test that looks at the
 * colours of a loaded design calls LoadDesignImages first.
 */
#include "PersistenceFixture.h"
#include "app/persistence/FileBatch.h"
#include "platform/core/BuildInfo.h"
#include "platform/io/FaultPoint.h"

#include <csignal>
#include <sys/resource.h>

namespace Helvard::Controllers {
namespace {

using namespace Data;
using namespace Testing;
using testing::ElementsAre;
using enum ScreenshotType;

class SavedDesignsTest : public PersistenceFixture {
protected:
    SavedDesignsTest()
    {
        // No design here is given a gray picture, so a gray pixel proves that the placeholder was
        // used and not a file.
        saves.SetPlaceholderSource([](ScreenshotType) { return Picture(Qt::gray); });
    }

    DesignPtr Named(const QString& name) const
    {
        // Each call gives a separate copy, so two designs of the same name are different objects
        // that save to the same files.
        DesignPtr design = store.CurrentDesign()->CreateCopy();
        design->SetNameAndProject(name, u"Collection"_s, u"Project"_s);
        design->AddScreenshot(Front, Picture(Qt::red));
        design->AddScreenshot(Preview, Picture(Qt::green));
        return design;
    }

    static std::vector<DesignPtr> LoadAll()
    {
        std::vector<DesignPtr> designs;
        return SaveController::LoadAllLocalDesigns(designs);
    }

    static QColor ColorOf(const Design& design, ScreenshotType type)
    {
        return design.TryGetScreenshot(type).value().pixelColor(0, 0);
    }

    // Set after the base class has been constructed, so the folders of PersistenceFixture are in
    // place when the path is asked for.
    const QString folder = SaveController::SavedDesignDirectory();
};

TEST_F(SavedDesignsTest, AnEditedBlankDesignComesBackUnchanged)
{
    const DesignPtr design = Design::CreateEmptyDesign(*product)->CreateCopy();
    design->TryGetComponent(u"WALLB"_s)->parts = ComponentVisualization::CreatePanelParts(u"WALLB"_s, u"OAK"_s);
    design->AddComponent(Choice(u"retired"_s, u"TYP_CAR_HANDRAIL"_s, u"OAK"_s, {u"D"_s}));
    // The whole JSON is compared after loading, so the design must have its final content before
    // it is saved.
    design->ValidateComponentAvailability();
    design->SetNameAndProject(u"Aufzug 東 1"_s, u"Collection"_s, u"Project"_s);
    ASSERT_TRUE(SaveController::SaveLocalDesign(*design));

    std::vector<DesignPtr> designs = LoadAll();
    ASSERT_EQ(designs.size(), 1U);
    EXPECT_EQ(designs[0]->ToJson(), design->ToJson());
    EXPECT_TRUE(designs[0]->HasComponent(u"RAIL1"_s));
    EXPECT_EQ(designs[0]->translationKey, u"product-small");
    EXPECT_EQ(designs[0]->country, u"FIN");
    EXPECT_EQ(designs[0]->appVersion, BuildInfo::Version());
    // The vector already holds the design from the first load. A second load into it must again
    // give one entry, not two.
    EXPECT_EQ(SaveController::LoadAllLocalDesigns(designs).size(), 1U);
}

TEST_F(SavedDesignsTest, SavingAgainReplacesOnlyTheCachedScreenshotsAndDeletingRemovesAll)
{
    const DesignPtr design = Named(u"d1"_s);
    ASSERT_TRUE(SaveController::SaveLocalDesign(*design));
    // Only Front is still cached now. Preview exists just as a file of the first save, which the
    // second save must keep: the design read back has a blue Front and a green Preview, and
    // Specification, never saved, is gray.
    design->SetScreenshots({{Front, Picture(Qt::blue)}});
    ASSERT_TRUE(SaveController::SaveLocalDesign(*design));
    EXPECT_THAT(Entries(folder), ElementsAre(u"d1-Front.png", u"d1-Preview.png", u"d1.json"));

    const DesignPtr read = LoadAll().at(0);
    saves.LoadDesignImages(*read);
    EXPECT_EQ(read->imagePathPairs.size(), 2U);
    EXPECT_EQ(ColorOf(*read, Front), Qt::blue);
    EXPECT_EQ(ColorOf(*read, Preview), Qt::green);
    EXPECT_EQ(ColorOf(*read, Specification), Qt::gray);

    EXPECT_TRUE(SaveController::DeleteLocalDesign(*read));
    EXPECT_THAT(Entries(folder), ElementsAre());
}

TEST_F(SavedDesignsTest, ADesignDeletedAfterASaveThatFailedHalfWayStaysDeleted)
{
    ASSERT_TRUE(SaveController::SaveLocalDesign(*Named(u"d1"_s)));
    const DesignPtr newer = Named(u"d1"_s);
    newer->AddScreenshot(Front, Picture(Qt::blue));
    // With 0 no operation fails, as the successful save shows. This run overwrites an existing
    // design only to count the file operations that the loop then fails one by one.
    Files::FaultPoint::Arm(0, Files::FaultPoint::Effect::Fail);
    ASSERT_TRUE(SaveController::SaveLocalDesign(*newer));
    const int operations = Files::FaultPoint::Count();

    ASSERT_GT(operations, 0);
    for (int failing = 1; failing <= operations; ++failing) {
        Files::FaultPoint::Disarm();
        // Every round begins with a complete older design, so the failure always strikes an
        // overwrite, as in the counting run.
        ASSERT_TRUE(SaveController::SaveLocalDesign(*Named(u"d1"_s)));
        Files::FaultPoint::Arm(failing, Files::FaultPoint::Effect::Fail);
        (void)SaveController::SaveLocalDesign(*newer);
        Files::FaultPoint::Disarm();

        EXPECT_TRUE(SaveController::DeleteLocalDesign(*LoadAll().at(0))) << failing;
        // Anything that recovery could bring back from the half-done save would show in the
        // listing after it.
        ASSERT_TRUE(FileBatch::Recover(folder));
        EXPECT_THAT(Entries(folder), ElementsAre()) << "after a restart, with operation " << failing << " failed";
    }
}

TEST_F(SavedDesignsTest, ALegacyDesignOfAnotherCountryFindsItsPicturesButGetsNoSpecification)
{
    // The JSON names no pictures, so they must be found by file name: old-1.png is taken as
    // Diagonal. The preview file exists but is no image, so loading it fails and the placeholder
    // takes its place.
    Files::Write(folder + u"/old.json"_s, R"({"id": "old", "country": "SWE"})");
    Picture(Qt::red).save(folder + u"/old-1.png"_s);
    Files::Write(folder + u"/old-preview.png"_s, "no picture");
    const DesignPtr design = LoadAll().at(0);

    EXPECT_FALSE(saves.LoadDesignPreviewImage(*design));
    saves.LoadDesignImages(*design);
    EXPECT_EQ(ColorOf(*design, Diagonal), Qt::red);
    EXPECT_EQ(ColorOf(*design, Preview), Qt::gray);
    EXPECT_THAT(design->GetMissingScreenshots(), ElementsAre(Specification));
}

TEST_F(SavedDesignsTest, AFullDiskLeavesTheOlderDesignWhole)
{
    ASSERT_TRUE(SaveController::SaveLocalDesign(*Named(u"d1"_s)));
    const auto before = Snapshot(folder);
    const DesignPtr newer = Named(u"d1"_s);
    newer->AddScreenshot(Front, Picture(Qt::blue));
    const QByteArray unsaved = newer->ToJson();

    // Room for the screenshots, which are written first, but not for the design.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard limit stays, since an unprivileged process could
    // not raise it again afterwards.
    const rlimit tight{1000, limit.rlim_max};
    // By default SIGXFSZ ends the process. When it is ignored, the write that exceeds the limit
    // fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = SaveController::SaveLocalDesign(*newer);
    // The limit holds for the whole process, so it is lifted before any expectation can write
    // output.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(platform.log.Has(LogLevel::Error, u"d1.json"_s));
    EXPECT_EQ(Snapshot(folder), before);
    // A failed save must leave the design in memory as it was too, not just the files.
    EXPECT_EQ(newer->ToJson(), unsaved);
}

// With the usual limit of 255 bytes for a file name, 244 letters plus "-Front.png" make 254 and
// fit, while "-Preview.png" makes 256. The folder must stay empty even then, so no Front picture
// may be left behind.
TEST_F(SavedDesignsTest, ANameThatCannotBeAFileNameSavesNothing)
{
    // The last is short enough for the Front screenshot, but not for the Preview.
    for (const QString& name : {u""_s, u"../escaped"_s, u"/rooted"_s, u"a/b"_s, QString(300, u'x'), QString(244, u'x')})
        EXPECT_FALSE(SaveController::SaveLocalDesign(*Named(name))) << name.toStdString();
    EXPECT_THAT(Entries(folder), ElementsAre());
    // A file written to "../escaped" would not show in the listing of the folder itself, so the
    // data folder is searched as well.
    EXPECT_FALSE(Entries(platform.folders.Data()).join(u' ').contains(u"escaped"));
}

TEST_F(SavedDesignsTest, RecordedPathsCannotReachOutOfTheFolder)
{
    const QString outside = platform.folders.Data() + u"/outside"_s;
    // Both outside files really exist, so following the recorded path would load a valid picture,
    // and deleting by it would make a file vanish.
    Picture(Qt::red).save(outside + u".png"_s);
    Files::Write(outside + u".json"_s, "{}");
    const DesignPtr design =
        Design::FromJson(R"({"id": "d", "imagePathPairs": [{"type": "Preview", "path": "../outside.png"}]})");

    EXPECT_FALSE(saves.LoadDesignPreviewImage(*design));
    SaveController::DeleteLocalDesign(*design);
    EXPECT_FALSE(SaveController::DeleteLocalDesign(*Design::FromJson(R"({"id": "../outside"})")));
    EXPECT_TRUE(QFile::exists(outside + u".png"_s) && QFile::exists(outside + u".json"_s));
}

TEST_F(SavedDesignsTest, UnreadableFilesDoNotHideTheOtherDesigns)
{
    // One file is cut off, one has no id and one has an id that leads out of the folder. None of
    // them may count as a design or stop the load.
    Files::Write(folder + u"/a.json"_s, R"({"id": "cut)");
    Files::Write(folder + u"/b.json"_s, "{}");
    Files::Write(folder + u"/c.json"_s, R"({"id": "../c"})");
    // These names are valid though unusual: one starts with a dot, the other already ends like a
    // design file.
    ASSERT_TRUE(SaveController::SaveLocalDesign(*Named(u".hidden"_s)));
    ASSERT_TRUE(SaveController::SaveLocalDesign(*Named(u"z.json"_s)));

    const std::vector<DesignPtr> designs = LoadAll();
    ASSERT_EQ(designs.size(), 2U);
    EXPECT_EQ(designs[0]->id, u".hidden");
    EXPECT_EQ(designs[1]->id, u"z.json");
    EXPECT_FALSE(platform.log.Has(LogLevel::Error, u".png"_s));
}

} // namespace
} // namespace Helvard::Controllers

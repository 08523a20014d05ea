/*
 * Takes a car from the design screen through its page, the save form and the collection, and on to
 * shared pictures and links, then compares the screen, the current design and the files on disk. A
 * saved design is a JSON file in the SavedDesigns folder with its pictures beside it, and this
 * folder is what a restart has to work from. The fixture moves HOME into the temporary folder
 * before the app starts, so that shared pictures land there. Helpers on the fixture open, change
 * and read a design, so that tests can tell what was saved from what is merely on the screen.
 */
#include "Browser.h"
#include "Journey.h"
#include "support/DesignSteps.h"

#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"
#include "scene/SceneManager.h"
#include "scene/screenshots/ShareImageGenerator.h"
#include "scene/screenshots/Specification.h"
#include "ui/screens/saved/DesignValidity.h"
#include "ui/screens/saved/ScreenshotGallery.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Helvard::Testing {
namespace {

using DataConstants::ComponentType::DoorA;
using testing::ElementsAre;
using testing::IsEmpty;

class SavedDesignsJourney : public Journey {
protected:
    // QDir takes the home path from HOME on Unix, so it has to be redirected before a test starts
    // the app. Creating Work creates the home folder above it as well, and gives the share sheet a
    // subfolder to choose.
    SavedDesignsJourney()
    {
        QDir().mkpath(home.filePath(u"Work"_s));
        qputenv("HOME", home.path().toUtf8());
    }
    // The environment belongs to the whole process, so tests that run later need the real value
    // back.
    ~SavedDesignsJourney() override { qputenv("HOME", m_realHome); }

    void StartWithCar()
    {
        StartAtHome();
        OpenPredesign(u"altavo-500"_s, u"N101"_s);
    }

    void PickDoor(const QString& finish)
    {
        OpenFromEditMenu(ui, u"doors"_s);
        ui.Tap(u"doorFinishes/%1 button"_s.arg(finish));
        CloseEditors(ui);
    }

    void EditFromPage()
    {
        ui.Tap(u"designPage/editButton"_s);
        WaitForCarToClear();
    }

    // Used wherever the app returns to the car from another screen. The state comes first, then a
    // fixed stretch of time, and only then the wait for the car.
    void WaitForCarToClear()
    {
        WaitForState(StateType::Design);
        time.Advance(1.2);
        WaitForCar();
    }

    /// As on a device whose cache has lost the package of the models: the next model that the car needs is held
    /// back by the content host until its faults are cleared.
    void HoldBackTheModels()
    {
        // The cache names its files by checksum and not by package, so the sample catalogue is
        // needed to find the one that holds the models.
        const auto catalogue =
            nlohmann::json::parse(Files::Read(SampleFolder() + u"/packages/catalogue.json"_s).value().toStdString());
        for (const auto& package : catalogue.at("packages")) {
            if (package.at("name") == "models.zip") {
                const QString sha = QString::fromStdString(package.at("sha256").get<std::string>());
                // The package must have been in the cache, or the car did not depend on it and
                // holding it back would show nothing.
                ASSERT_TRUE(QFile::remove(options.dataFolder + u"/Cache/Packages/"_s + sha + u".zip"_s));
            }
        }
        // Far longer than the test lets pass, so in effect the package comes only after
        // ClearFaults.
        backend.Inject(u"models.zip"_s, Fault::Delay(std::chrono::minutes(10)));
    }

    QDir Folder() const { return {options.dataFolder + u"/SavedDesigns"_s}; }
    Data::DesignPtr OnDisk(const QString& name) const
    {
        // A missing file makes value() throw, which fails the test at once instead of handing it a
        // null design.
        return Data::Design::FromJson(Files::Read(Folder().filePath(name + u".json"_s)).value());
    }
    QString Door() const { return CurrentDesign().GetFinishOfComponentType(DoorA); }
    bool CanPress(const QString& button) const { return ui.Find(button).property("available").toBool(); }

    /// The share of the pixels whose lightness differs by more than a tenth of its range.
    static double ShareChanged(const QImage& one, const QImage& other)
    {
        // Pictures of different sizes count as wholly changed. This also covers a file that could
        // not be read, since its image is null and has no size.
        if (one.size() != other.size())
            return 1;
        qint64 changed = 0;
        for (int y = 0; y < one.height(); ++y) {
            // Lightness runs from 0 to 255, so 25 is about a tenth. A pixel that goes from 120 to
            // 145 does not count, one that goes to 146 does; each adds one to the sum.
            for (int x = 0; x < one.width(); ++x)
                changed += std::abs(one.pixelColor(x, y).lightness() - other.pixelColor(x, y).lightness()) > 25;
        }
        // Two null images would give 0/0, which is not a number and fails both a "less than" and a
        // "greater than" check.
        return static_cast<double>(changed) / (one.width() * one.height());
    }

    /// The choices as text, in no particular order.
    static QStringList Choices(const Data::Design& design)
    {
        QStringList choices;
        for (const auto& choice : design.components)
            choices.append(choice->GetLongDescription());
        choices.sort();
        return choices;
    }

    const QDir home{temporary.filePath(u"home"_s)};

private:
    // Members are initialised before the constructor's body runs, so this still reads the real
    // HOME and not the temporary one.
    const QByteArray m_realHome = qgetenv("HOME");
};

TEST_F(SavedDesignsJourney, ASavedDesignIsTheSameAfterARestartAndCanBeEditedAgain)
{
    StartWithCar();
    PickDoor(u"ST3"_s);
    const QStringList choices = Choices(CurrentDesign());
    SaveDesignAs(ui, u"Lobby"_s, u"Harbour"_s, u"Tower 2"_s);
    EXPECT_TRUE(ui.Shows(u"Harbour container/Lobby button"_s));
    // The way back would lead into the save form: the back key goes home, as the top bar's arrow does.
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::Home);
    EXPECT_TRUE(ui.Shows(u"savedDesignsButton"_s));

    // After the restart the design can only come from the disk, not from memory.
    Restart();
    OpenSavedDesign(ui, u"Lobby"_s);
    EXPECT_TRUE(ui.Shows(u"Tower 2"_s));
    // The design was just opened as saved and has no changes, so its page does not offer to save
    // it.
    EXPECT_FALSE(ui.Shows(u"designPage/saveButton"_s));
    EditFromPage();
    EXPECT_EQ(Choices(CurrentDesign()), choices);
    EXPECT_TRUE(ui.Shows(u"designView/Lobby"_s));

    // Edits that are never saved leave the saved design as it was.
    PickDoor(u"ST4"_s);
    ui.PressBack();
    ui.Tap(u"leavePrompt/exit"_s);
    OpenSavedDesign(ui, u"Lobby"_s);
    // The door had been changed to ST4 and left through the prompt; reopening must bring back the
    // saved ST3.
    EXPECT_EQ(Door(), u"ST3"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, ThePagesArrowGoesBackAsTheBackKeyDoes)
{
    StartWithCar();
    SaveDesignAs(ui, u"Lobby"_s);
    ui.PressBack();
    ASSERT_EQ(CurrentState(), StateType::Home);

    // Both ways must also leave the same history behind: a second step back goes home and not into
    // the design again.
    for (const bool byArrow : {true, false}) {
        SCOPED_TRACE(byArrow ? "the arrow" : "the back key");
        OpenSavedDesign(ui, u"Lobby"_s);
        if (byArrow)
            ui.Tap(u"designPage/backButton"_s);
        else
            ui.PressBack();
        EXPECT_EQ(CurrentState(), StateType::Collection);
        ui.PressBack();
        EXPECT_EQ(CurrentState(), StateType::Home) << "no way back into the page just left";
    }
}

TEST_F(SavedDesignsJourney, ADesignIsReplacedOnlyAfterAskingAndDeletedWithItsPictures)
{
    StartWithCar();
    SaveDesignAs(ui, u"Lobby"_s, u"Harbour"_s);
    OpenSavedDesign(ui, u"Lobby"_s);
    EditFromPage();
    PickDoor(u"ST4"_s);
    OpenDesignPage(ui);
    ui.Tap(u"designPage/saveButton"_s);
    FillIn(ui, u"nameField"_s, u"Lobby"_s);
    ui.Tap(u"collectionDropdown"_s);
    // Picks the collection that the first save made, as the check on customer below confirms. With
    // an existing collection chosen, the field for typing a new one goes away.
    ui.Tap(u"option 1"_s);
    EXPECT_FALSE(ui.Shows(u"collectionField"_s));

    ui.Tap(u"saveForm/saveButton"_s);
    // The second option declines. The file still has F, the finish that the design was first saved
    // with, and the form stays open for another try.
    ui.Tap(u"replacementPrompt/option2"_s);
    EXPECT_EQ(OnDisk(u"Lobby"_s)->GetFinishOfComponentType(DoorA), u"F"_s);
    ui.Tap(u"saveForm/saveButton"_s);
    ui.Tap(u"replacementPrompt/option1"_s);
    // One button only: the design was replaced and not added a second time under the same name.
    EXPECT_EQ(ui.FindAll(u"Lobby button"_s).size(), 1U);
    // The collection is stored in the design's customer field.
    EXPECT_EQ(OnDisk(u"Lobby"_s)->customer, u"Harbour"_s);

    OpenSavedDesign(ui, u"Lobby"_s);
    EXPECT_EQ(Door(), u"ST4"_s);
    ui.Tap(u"deleteButton"_s);
    ui.Tap(u"deletePopup/option2"_s);
    // Declining keeps the file. Only the first option deletes, and then the pictures go along with
    // the JSON, so the folder holds no files at all.
    EXPECT_TRUE(Folder().exists(u"Lobby.json"_s));
    ui.Tap(u"deleteButton"_s);
    ui.Tap(u"deletePopup/option1"_s);
    EXPECT_THAT(Folder().entryList(QDir::Files), IsEmpty());
    EXPECT_TRUE(ui.Shows(u"Nothing saved yet"_s));
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::Home);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, AFailedOrAbandonedSaveKeepsTheDesign)
{
    StartWithCar();
    const QString name = CurrentDesign().name;
    OpenDesignPage(ui);
    ui.Tap(u"designPage/saveButton"_s);
    // Nothing is saved yet, so there is no collection to choose from. The save button is barred as
    // long as the name is empty.
    EXPECT_FALSE(ui.Shows(u"collectionDropdown"_s));
    EXPECT_FALSE(CanPress(u"saveForm/saveButton"_s));
    // The name becomes a file name, and this one would lead out of the folder for saved designs.
    // The form refuses it before anything is written.
    FillIn(ui, u"nameField"_s, u"../up"_s);
    EXPECT_FALSE(CanPress(u"saveForm/saveButton"_s));
    EXPECT_TRUE(ui.Shows(u"nameField/errorText"_s));

    // Passes the form's check but fails on disk. With ".json" it makes 255 characters, the most
    // that common file systems take; a picture adds a dash, its type and ".png", and so goes
    // beyond that.
    const QString tooLong(250, u'n');
    FillIn(ui, u"nameField"_s, tooLong);
    ui.Tap(u"saveForm/saveButton"_s);
    EXPECT_TRUE(ui.Shows(u"saveError"_s));
    EXPECT_TRUE(ui.Shows(tooLong));
    // Hidden files are listed too, so that a leftover temporary file would also show. A save that
    // fails part way must leave nothing behind.
    EXPECT_THAT(Folder().entryList(QDir::Files | QDir::Hidden), IsEmpty());
    // The failed save must not have renamed the design that is open.
    EXPECT_EQ(CurrentDesign().name, name);

    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::LocalDesign);
    // Leaving the form counts as not saving, so the design must still be marked as unsaved.
    EXPECT_TRUE(CurrentDesign().unsaved);
    ui.PressBack();
    WaitForCarToClear();
    EXPECT_EQ(CurrentDesign().name, name);
}

TEST_F(SavedDesignsJourney, ASaveWhileTheCarIsRebuiltPicturesTheNewCar)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"U204"_s);
    // Only after the first car stands complete: from here on, a model that is not loaded yet has
    // to come from the host.
    HoldBackTheModels();
    OpenAccessory(ui, u"mirrors"_s);
    ui.Tap(u"mirrorToggle"_s);
    ui.PressBack();
    ui.PressBack();
    ui.Tap(u"editMenu/doorsButton"_s);
    ui.Tap(u"doorFinishes/ST4 button"_s);
    CloseEditors(ui);
    // The premise of the test. If the car were already finished, the pictures could not have been
    // taken too early.
    ASSERT_TRUE(SceneManager::Instance().UpdatingVisualization()) << "the mirror's model is on its way";

    ui.Tap(u"designView/shareButton"_s);
    time.Advance(1);
    // Sharing waits for the car: the app stays on the design screen under the loading overlay
    // until the held-back package arrives.
    EXPECT_EQ(CurrentState(), StateType::Design);
    EXPECT_TRUE(ui.Shows(u"genericLoadingOverlay"_s));
    backend.ClearFaults();
    ui.WaitFor(u"designPage"_s);
    ui.Tap(u"designPage/saveButton"_s);
    FillIn(ui, u"nameField"_s, u"Lobby"_s);
    ui.Tap(u"saveForm/saveButton"_s);
    ui.WaitFor(u"collectionView"_s);

    // The same car, photographed once it has long stood: the mirror shows at the front, the dark door at the back.
    OpenSavedDesign(ui, u"Lobby"_s);
    EditFromPage();
    OpenDesignPage(ui);
    for (const Data::ScreenshotType type : {Data::ScreenshotType::Front, Data::ScreenshotType::Back}) {
        const QString file = u"Lobby-%1.png"_s.arg(Data::ToString(type));
        // Less than one pixel in a hundred may differ. Pictures taken too early would lack the
        // mirror at the front or show the old door at the back.
        EXPECT_LT(ShareChanged(QImage(Folder().filePath(file)), CurrentDesign().TryGetScreenshot(type).value()), 0.01)
            << file.toStdString();
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, DesignsThatDoNotFitAreShownButCannotBeEdited)
{
    StartWithCar();
    SaveDesignAs(ui, u"Lobby"_s);
    // Writes a copy of the saved design straight into the folder, under a new name and with one
    // change, so each copy has just one reason not to fit. Both id and name are set, so that it
    // does not pass for the original.
    const auto plant = [&](const QString& name, const std::function<void(Data::Design&)>& change) {
        const Data::DesignPtr design = OnDisk(u"Lobby"_s);
        design->id = design->name = name;
        change(*design);
        ASSERT_TRUE(Files::Write(Folder().filePath(name + u".json"_s), design->ToJson()));
    };
    plant(u"Abroad"_s, [](auto& design) { design.country = u"DEU"_s; });
    plant(u"Old"_s, [](auto& design) { design.appVersion.clear(); });
    plant(u"Withdrawn"_s, [](auto& design) { design.TryGetComponentOfType(DoorA)->finish = u"GONE"_s; });
    // A landing part with an unknown finish does not bar editing, unlike the door with the same
    // finish above.
    plant(u"Landing"_s, [](auto& design) {
        design.AddComponent(std::make_shared<Data::ComponentVisualization>(u"X"_s, u"TYP_LANDING_FLOOR"_s, u"GONE"_s));
    });
    plant(u"Ferry"_s, [](auto& design) { design.country = u"marine"_s; });
    // JSON that breaks off. The collection must open with the other designs in spite of it.
    ASSERT_TRUE(Files::Write(Folder().filePath(u"Broken.json"_s), "{\"id\":"));

    Restart();
    for (const auto& [name, editable] : {std::pair{u"Abroad"_s, false}, std::pair{u"Old"_s, false},
                                         std::pair{u"Withdrawn"_s, false}, std::pair{u"Landing"_s, true}}) {
        SCOPED_TRACE(qPrintable(name));
        OpenSavedDesign(ui, name);
        EXPECT_EQ(CanPress(u"designPage/editButton"_s), editable);
        EXPECT_EQ(ui.Shows(u"invalidCountryPrompt"_s), name == u"Abroad");
        // The prompt names Finland, where the app runs, and not the country of the design. It
        // belongs to Abroad alone: the other designs that cannot be edited show none.
        EXPECT_EQ(ui.Texts().filter(u"<u>Finland</u>"_s).size(), name == u"Abroad" ? 1 : 0);
        ui.PressBack();
        EXPECT_EQ(CurrentState(), StateType::Collection);
    }
    // A ship's design stays out of the list for buildings, and the start for marine below shows
    // the reverse, Ferry without Lobby.
    EXPECT_FALSE(ui.Shows(u"Ferry button"_s));
    ui.PressBack();
    EXPECT_EQ(CurrentState(), StateType::Home);

    StartAtHome({.marine = true});
    ui.Tap(u"savedDesignsButton"_s);
    EXPECT_TRUE(ui.Shows(u"Ferry button"_s));
    EXPECT_FALSE(ui.Shows(u"Lobby button"_s));
}

TEST_F(SavedDesignsJourney, WhatTheRulesAddToACarNeverBarsEditingItAgain)
{
    StartAtHome();
    for (const QString& sapId : u"N101 N104 U202 U203 U204 C302 C303"_s.split(u' ')) {
        OpenPredesign(u"altavo-500"_s, sapId);
        // Asks the validity check directly, which spares saving and reopening each of the seven
        // predesigns.
        EXPECT_TRUE(UI::CheckComponentValidity(CurrentDesign(), *Data::DataStore::Instance().SelectedProduct()));
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, ThePicturesGoRoundByArrowsAndSwipes)
{
    StartWithCar();
    OpenDesignPage(ui);
    // The cast to a reference throws if the item is no gallery, so the test cannot go on with a
    // wrong one.
    auto& gallery = dynamic_cast<UI::ScreenshotGallery&>(ui.Find(u"gallery"_s));
    // Drags from the middle by the given distance and returns the index once the movement has
    // ended, as it may still be the old one before.
    const auto swipe = [&](QPointF by) {
        ui.Drag(UiDriver::CentreOf(gallery), UiDriver::CentreOf(gallery) + by);
        ui.Settle();
        return gallery.CurrentImageIndex();
    };

    ui.Tap(u"leftArrow"_s);
    ui.Tap(u"leftArrow"_s);
    ui.Settle();
    // From picture 0 one step left wraps round to 2, the last of three. Had the second press
    // counted, this would be 1.
    EXPECT_EQ(gallery.CurrentImageIndex(), 2) << "the second press came during the fade";
    // A swipe to the left goes forward, from 2 round to 0. The next two change nothing: 4 is too
    // short, and 30 across with 60 down is more of a vertical drag. The last one, to the right,
    // goes back from 0 to 2.
    EXPECT_EQ(swipe({-80, 0}), 0);
    EXPECT_EQ(swipe({4, 0}), 0);
    EXPECT_EQ(swipe({30, 60}), 0);
    EXPECT_EQ(swipe({80, 0}), 2);
}

TEST_F(SavedDesignsJourney, TickedPicturesAreSavedToAFolderWithoutOverwriting)
{
    StartWithCar();
    OpenDesignPage(ui);
    ui.Tap(u"sharePictures"_s);
    ui.Settle();
    // The specification is ticked from the start. Tapping it leaves nothing ticked and bars
    // sharing; the second tap ticks it again.
    ui.Tap(u"Specification card"_s);
    EXPECT_FALSE(CanPress(u"promptShareButton"_s));
    ui.Tap(u"Specification card"_s);
    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    ui.Tap(u"shareSheet/Work"_s);
    ui.Tap(u"saveHereButton"_s);
    ui.Tap(u"doneButton"_s);
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"shareSheet"_s) || ui.Shows(u"sharePrompt"_s)) << "Done ends the sharing";
    EXPECT_EQ(CurrentState(), StateType::LocalDesign);

    ui.Tap(u"sharePictures"_s);
    ui.Settle();
    ui.Tap(u"Back card"_s);
    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    // The specification is still ticked, and the back view now joins it.
    EXPECT_EQ(ui.FindAll(u"sharedPicture"_s).size(), 2U);
    // No folder is tapped this time: the sheet opens in Work, where the last pictures went.
    ui.Tap(u"saveHereButton"_s);
    const QDir work(home.filePath(u"Work"_s));
    // The second round writes the specification again, and it gets "(2)" in its name while the
    // first file stays.
    EXPECT_THAT(work.entryList(QDir::Files),
                ElementsAre(u"Nordic Light, Fjord - Back view.png"_s, u"Nordic Light, Fjord - Specification (2).png"_s,
                            u"Nordic Light, Fjord - Specification.png"_s));
    EXPECT_EQ(QImage(work.filePath(u"Nordic Light, Fjord - Specification.png"_s)).size(),
              CurrentDesign().TryGetScreenshot(Data::ScreenshotType::Specification)->size());
    EXPECT_THAT(log.Problems(), IsEmpty());

    ui.PressBack();
    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    // The folder goes only after the sheet has opened on it, so that saving runs into a folder
    // that no longer exists and has to report it.
    QDir(work).removeRecursively();
    ui.Tap(u"saveHereButton"_s);
    EXPECT_TRUE(ui.Shows(u"shareError"_s));

    // One step closes the sheet and the next the prompt, which leaves the design's page.
    ui.PressBack();
    ui.PressBack();
    ui.Settle();
    EXPECT_FALSE(ui.Shows(u"sharePrompt"_s));
    EXPECT_EQ(CurrentState(), StateType::LocalDesign);
}

TEST_F(SavedDesignsJourney, TheFolderForSharedPicturesIsTheUsersOwnWhereverTheLastOneWas)
{
    StartWithCar();
    OpenDesignPage(ui);
    ui.Tap(u"sharePictures"_s);
    ui.Settle();
    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    const auto folder = [&] { return ui.Find(u"shareSheet"_s).property("folder").toString(); };
    EXPECT_EQ(folder(), home.path()) << "there is no pictures folder";
    // Climbs until there is no parent left, which puts the sheet outside the user's home.
    while (ui.Find(u"parentFolder"_s).property("available").toBool())
        ui.Tap(u"parentFolder"_s);
    ASSERT_EQ(folder(), u"/"_s);
    ui.PressBack();
    ui.Settle();

    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    // The root was the last folder shown, but it is not the user's own, so the sheet starts from
    // the home folder again. Work lies inside home, and is remembered below.
    EXPECT_EQ(folder(), home.path());
    ui.Tap(u"shareSheet/Work"_s);
    ui.PressBack();
    ui.Settle();
    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    EXPECT_EQ(folder(), home.filePath(u"Work"_s)) << "a folder of the user's own is kept";
}

TEST_F(SavedDesignsJourney, ASharedCardCarriesTheNameThatTheDesignWasSavedUnder)
{
    using Data::ScreenshotType;
    StartWithCar();
    // Keeps the name from before the save. A clone is needed because saving gives the current
    // design its new name.
    const Data::DesignPtr started = CurrentDesign().Clone();
    SaveDesignAs(ui, u"Lobby car A"_s, u"Harbour"_s);
    OpenSavedDesign(ui, u"Lobby car A"_s);
    ui.Tap(u"sharePictures"_s);
    ui.Settle();
    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    ui.Tap(u"shareSheet/Work"_s);
    ui.Tap(u"saveHereButton"_s);

    // The band of the card that holds the design's name, drawn as it should read and as it read before.
    const QRect title(1056, 136, 896, 96);
    // Both cards are brought to one pixel format before the band is cut out, so that only what is
    // drawn can differ.
    const auto band = [&](const QImage& card) { return card.convertToFormat(QImage::Format_RGB32).copy(title); };
    const QImage front = *CurrentDesign().TryGetScreenshot(ScreenshotType::Front);
    const QDir work(home.filePath(u"Work"_s));
    const QImage shared = band(QImage(work.filePath(u"Lobby car A - Specification.png"_s)));
    // Text drawn again may differ by a shade at the edges of its letters.
    EXPECT_LT(ShareChanged(shared, band(ShareImageGenerator::GenerateSpecificationImage(front, CurrentDesign()))),
              0.001);
    // The counter-check: the same band with the old name must differ by more than 2 %. If the
    // rectangle missed the name, the check above would pass whatever the card said.
    EXPECT_GT(ShareChanged(shared, band(ShareImageGenerator::GenerateSpecificationImage(front, *started))), 0.02);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, AChangedPredesignKeepsTheNameThatTheDesignScreenGivesIt)
{
    StartWithCar();
    PickDoor(u"ST3"_s);
    const QString title = ui.Find(u"designView"_s).property("title").toString();
    // Makes sure that there is a composed title to compare, since empty texts would agree
    // everywhere.
    ASSERT_TRUE(title.contains(u", "_s)) << title.toStdString();
    OpenDesignPage(ui);
    EXPECT_EQ(ui.Find(u"designPage"_s).property("titleText").toString(), title);
    // The specification is built from the data store and not from the page, so it could drift from
    // the title on the screen.
    EXPECT_EQ(Specification::Of(Data::DataStore::Instance()).designName, title);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, SavingASavedDesignAgainStartsFromItsNameCollectionAndProject)
{
    StartWithCar();
    SaveDesignAs(ui, u"Lobby car A"_s, u"Harbour"_s, u"Tower 2"_s);
    OpenSavedDesign(ui, u"Lobby car A"_s);
    EditFromPage();
    PickDoor(u"ST4"_s);
    OpenDesignPage(ui);
    ui.Tap(u"designPage/saveButton"_s);
    EXPECT_EQ(ui.Find(u"nameField"_s).property("text").toString(), u"Lobby car A"_s);
    EXPECT_EQ(ui.Find(u"projectField"_s).property("text").toString(), u"Tower 2"_s);
    EXPECT_EQ(ui.Find(u"collectionDropdown"_s).property("currentText").toString(), u"Harbour"_s);
    EXPECT_FALSE(ui.Shows(u"collectionField"_s)) << "an existing collection is chosen, not typed";

    // The name is unchanged, so saving has to ask before it replaces the earlier design.
    ui.Tap(u"saveForm/saveButton"_s);
    ui.Tap(u"replacementPrompt/option1"_s);
    ui.WaitFor(u"collectionView"_s);
    const Data::DesignPtr saved = OnDisk(u"Lobby car A"_s);
    EXPECT_EQ(saved->GetFinishOfComponentType(DoorA), u"ST4"_s);
    EXPECT_EQ(saved->customer, u"Harbour"_s);
    EXPECT_EQ(saved->project, u"Tower 2"_s);
    // Still a single entry: the design was saved over itself and not beside itself.
    EXPECT_EQ(ui.FindAll(u"Lobby car A button"_s).size(), 1U);

    // A design that is not saved yet still starts from an empty form.
    OpenPredesign(u"altavo-500"_s, u"N103"_s);
    OpenDesignPage(ui);
    ui.Tap(u"designPage/saveButton"_s);
    EXPECT_EQ(ui.Find(u"nameField"_s).property("text").toString(), QString());
    EXPECT_EQ(ui.Find(u"projectField"_s).property("text").toString(), QString());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, ALinkOpensTheDesignOnAnotherInstallation)
{
    StartWithCar();
    PickDoor(u"ST3"_s);
    const QStringList choices = Choices(CurrentDesign());
    OpenDesignPage(ui);
    ui.Tap(u"shareLink"_s);
    ui.WaitFor(u"Link ready: "_s);
    // Has to exist before the link is tapped, as it takes the place of the system's browser and
    // records what is opened.
    Browser browser;
    ui.Tap(u"webLink"_s);
    ASSERT_EQ(browser.opened.size(), 1);

    // A fresh data folder stands for the other installation. Nothing saved by the first is there,
    // so the choices can come only through the link.
    options.dataFolder = temporary.filePath(u"other"_s);
    StartAtHome();
    OpenLink(browser.opened.front());
    WaitForState(StateType::Design);
    WaitForCar();
    EXPECT_EQ(Choices(CurrentDesign()), choices);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SavedDesignsJourney, ALinkThatNoBrowserCanOpenGoesOnTheClipboardAndSaysSo)
{
    const Browser none(Browser::Kind::Missing);
    StartAtHome();
    ui.Tap(u"legalButton"_s);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"http"_s));
    EXPECT_TRUE(ui.Shows(u"LinkCopied-toast"_s));

    // Emptied so that the check on the second link cannot be met by the first one.
    QGuiApplication::clipboard()->clear();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    OpenDesignPage(ui);
    ui.Tap(u"shareLink"_s);
    ui.WaitFor(u"Link ready: "_s);
    ui.Tap(u"webLink"_s);
    const QString link = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(link.startsWith(u"http"_s) && link.contains(u"#/"_s)) << link.toStdString();
    EXPECT_TRUE(ui.Shows(u"LinkCopied-toast"_s));
    Snap(u"share-link-copied"_s);
}

TEST_F(SavedDesignsJourney, ALinkThatCouldNotBeMadeIsNeverCalledReady)
{
    StartWithCar();
    OpenDesignPage(ui);
    for (const Fault& fault : {Fault::Fail(500), Fault::CutShort(), Fault::Replace("<html>")}) {
        backend.Inject(u"/public/predesign"_s, fault, 1);
        ui.Tap(u"shareLink"_s);
        ui.WaitFor(u"No link could be made"_s);
        // Exactly one error text, and no link to tap: a broken answer must not produce a link that
        // leads nowhere.
        EXPECT_EQ(ui.Texts().filter(u"Error: "_s).size(), 1);
        EXPECT_FALSE(ui.Shows(u"webLink"_s));
        // The prompt has to be closed before the next pass can tap the share button on the page
        // again.
        ui.Tap(u"webSharePrompt/closeButton"_s);
    }
}

TEST_F(SavedDesignsJourney, TheCollectionLinesUpWithTheOtherScreensAndShowsWhereEachDesignIs)
{
    options.windowSize = UI::Window::TabletSize;
    StartWithCar();
    // The stereo viewer is not offered on a tablet: what is left of the row is centred.
    ASSERT_FALSE(ui.Shows(u"designView/vrButton"_s));
    // An item's own rectangle starts at its origin, hence the empty point with the size. Mapping
    // it to the scene makes it comparable with the width of the window.
    const QRectF ar = ui.Find(u"designView/arButton"_s).mapRectToScene({{}, ui.Find(u"designView/arButton"_s).size()});
    const QQuickItem& editButton = ui.Find(u"designView/editButton"_s);
    const QRectF edit = editButton.mapRectToScene({{}, editButton.size()});
    // The middle between the outer edges of the row must be the middle of the window: in one 1000
    // wide, edges at 300 and 700 give 500.
    EXPECT_NEAR((ar.left() + edit.right()) / 2, UI::Window::TabletSize.width() / 2.0, 1);

    OpenDesignPage(ui);
    // Kept as a number, because the page is gone by the time the collection is compared with it.
    const qreal pageLeft = ui.Find(u"designPage/sharePictures"_s).mapToScene({}).x();
    ui.Tap(u"designPage/saveButton"_s);
    FillIn(ui, u"nameField"_s, u"Lobby"_s);
    FillIn(ui, u"projectField"_s, u"Harbour Offices"_s);
    FillIn(ui, u"collectionField"_s, u"Harbour"_s);
    ui.Tap(u"saveForm/saveButton"_s);
    ui.WaitFor(u"collectionView"_s);

    EXPECT_NEAR(ui.Find(u"Harbour container"_s).mapToScene({}).x(), pageLeft, 1);

    for (const QSize size : {UI::Window::TabletSize, UI::Window::PhoneSize}) {
        // The window's size is an option for the start, so the app is restarted for each of the
        // two.
        options.windowSize = size;
        Restart();
        ui.Tap(u"savedDesignsButton"_s);
        const QQuickItem& place = ui.Find(u"Lobby button/placeText"_s);
        // The place is made up of project and country; the collection already stands above it. It
        // has to fit on the narrow phone as well as on the tablet.
        EXPECT_EQ(place.property("text").toString(), u"Harbour Offices · Finland"_s);
        EXPECT_FALSE(place.property("truncated").toBool()) << size.width();
    }
}

// Derives from the other fixture for its helpers and its temporary home. gtest does not run the
// tests of a base fixture again for this one.
class DesignTour : public SavedDesignsJourney {};

TEST_F(DesignTour, FromTheCarToTheCollection)
{
    StartAtHome();
    // Snapped first, as the collection is empty only until the first design is saved.
    ui.Tap(u"savedDesignsButton"_s);
    Snap(u"collection-empty"_s);
    OpenPredesign(u"altavo-500"_s, u"C301"_s);
    SaveDesignAs(ui, u"Guest lift"_s, u"Hotel Aurora"_s, u"East wing"_s);
    OpenPredesign(u"altavo-500"_s, u"U204"_s);
    SaveDesignAs(ui, u"Service lift"_s, u"Hotel Aurora"_s, u"Kitchen"_s);

    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    Snap(u"design"_s);
    ui.PressBack();
    Snap(u"design-leave"_s);
    // The second step back closes the prompt and stays with the car, so that the tour can go on to
    // the edit menu.
    ui.PressBack();
    ui.Tap(u"designView/editButton"_s);
    ui.Settle();
    Snap(u"edit-menu"_s);
    ui.Tap(u"doorsButton"_s);
    Snap(u"edit-doors"_s);
    ui.PressBack();
    ui.Tap(u"accessoriesButton"_s);
    Snap(u"edit-accessories"_s);
    ui.Tap(u"mirrorsButton"_s);
    Snap(u"edit-mirror"_s);
    CloseEditors(ui);

    OpenDesignPage(ui);
    Snap(u"design-page"_s);
    ui.Tap(u"sharePictures"_s);
    ui.Settle();
    ui.Tap(u"Diagonal card"_s);
    Snap(u"share-pictures"_s);
    ui.Tap(u"promptShareButton"_s);
    ui.Settle();
    Snap(u"share-sheet"_s);
    ui.Tap(u"saveHereButton"_s);
    Snap(u"share-sheet-saved"_s);
    ui.Tap(u"doneButton"_s);
    ui.Settle();
    ui.Tap(u"shareLink"_s);
    ui.WaitFor(u"webLink"_s);
    Snap(u"share-link"_s);
    ui.Tap(u"webSharePrompt/closeButton"_s);

    ui.Tap(u"designPage/saveButton"_s);
    FillIn(ui, u"nameField"_s, u"Lobby"_s);
    FillIn(ui, u"projectField"_s, u"Harbour Offices"_s);
    FillIn(ui, u"collectionField"_s, u"Harbour offices"_s);
    Snap(u"save-form"_s);
    // The tour saves a third design, so the collection is snapped with two groups, of which Hotel
    // Aurora holds two designs.
    ui.Tap(u"saveForm/saveButton"_s);
    Snap(u"collection"_s);
    OpenSavedDesign(ui, u"Lobby"_s);
    EditFromPage();
    OpenDesignPage(ui);
    ui.Tap(u"designPage/saveButton"_s);
    Snap(u"save-form-saved-design"_s);

    // The data folder stays the same, so Germany now meets a design that was saved in another
    // country.
    StartAtHome({.country = u"DEU"_s});
    OpenSavedDesign(ui, u"Guest lift"_s);
    Snap(u"design-page-other-country"_s);
    // Opened for the snapshot only; the question is left unanswered.
    ui.Tap(u"deleteButton"_s);
    Snap(u"design-delete"_s);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

} // namespace
} // namespace Helvard::Testing

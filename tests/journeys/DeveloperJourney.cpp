/*
 * Tries the developer tools in a development setup and checks that a release goes without them.
 * The tests work the panel by taps and read the results from the shader globals, the scene's mesh
 * tree, the log and the backend's inbox of error reports. The setup is chosen before the start, so
 * changing it takes a restart. The buttons of the panel are tapped after OpenPanel has drawn it
 * out.
 */
#include "app/AppController.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/services/ToastController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "journeys/Journey.h"

#include "platform/graphics/ShaderNames.h"
#include "platform/graphics/Stage.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Items.h"
#include "platform/ui/Window.h"
#include "scene/SceneManager.h"
#include "ui/toolkit/pickers/MeshVisibilityToggle.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using testing::IsEmpty;

// Counts the node's own mesh and then goes down the active children. An inactive child takes its
// whole subtree out of the count, while the starting node's own active state is not asked. A root
// without a mesh, with two active children of one mesh each and an inactive one, gives 2.
int MeshesBelow(const Graphics::Node& node)
{
    int count = node.SharedMesh() ? 1 : 0;
    for (const Graphics::NodePtr& child : node.Children())
        count += child->IsActive() ? MeshesBelow(*child) : 0;
    return count;
}

class DeveloperJourney : public Journey {
protected:
    // Set in the constructor, so it stands before a test body starts the app.
    DeveloperJourney() { options.setup = Setup::Development; }

    void OpenPanel()
    {
        ui.Tap(u"anisotropyPanel/handle"_s);
        ui.Settle();
    }
    QByteArrayList ErrorReports() const { return backend.Inbox().Contents(Server::Inbox::Kind::Error); }
    static const Graphics::ShaderValues& Globals() { return Graphics::Stage::Instance().World().Globals(); }
    // Reads the value the shaders get, not the panel's. If it is unset the result is -1, which
    // none of the expected counts can match.
    static float Samples() { return Globals().FindFloat(Graphics::Global::AnisotropySamples).value_or(-1); }
    static int ShownMeshes() { return MeshesBelow(SceneManager::Instance().MeshRoot()); }
    // Searches the window's whole item tree, so a row counts whether or not the mesh list has been
    // opened.
    static auto MeshRows() { return UI::Descendants<UI::MeshVisibilityToggle>(*UI::Window::Instance().contentItem()); }
};

TEST_F(DeveloperJourney, AReleaseHasNoToolsAndOnlyAReleaseReportsErrors)
{
    StartAtHome();
    EXPECT_TRUE(ui.Shows(u"developerTools"_s));
    // Logged in the development setup, where it must stay out of the inbox.
    Log::Error(u"Only for the developer"_s);

    // By the end of a link's requests, a report would have arrived too.
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    EXPECT_THAT(ErrorReports(), IsEmpty());

    // Takes effect with the restart. The same design is opened again, so the missing mesh rows are
    // not due to a missing car.
    options.setup = Setup::Release;
    Restart();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    EXPECT_FALSE(ui.Shows(u"developerTools"_s));
    EXPECT_THAT(MeshRows(), IsEmpty());
    Controllers::ErrorLoggingController::ThrowTestError();
    // The report travels on its own, so the inbox is read only after its delivery has been logged.
    // Exactly one is expected: the earlier developer error must not be sent late.
    ui.WaitUntil("the report", [&] { return log.Has(LogLevel::Log, u"Delivered error request"_s); });
    ASSERT_EQ(ErrorReports().size(), 1);
    EXPECT_TRUE(ErrorReports().front().contains("This is a test error"));
}

TEST_F(DeveloperJourney, TheSamplesFollowTheFrameRateWithinTheSlidersRange)
{
    StartAtHome();
    OpenPanel();
    ui.Tap(u"High"_s);
    EXPECT_EQ(Samples(), 32);

    ui.Tap(u"dynamicToggle"_s);
    // From 32 the count climbs to 64 and is still 64 two seconds later, so that is the upper end.
    // With the raised bar it falls to 1, the lower end.
    ui.WaitUntil("the most samples", [] { return Samples() == 64; });
    time.Advance(2);
    EXPECT_EQ(Samples(), 64);

    // The virtual clock keeps the target rate, so the bar is raised instead.
    ui.Find(u"anisotropyPanel"_s).setProperty("adjustmentExtents", QVector2D(2, 3));
    ui.Tap(u"Low"_s);
    time.Advance(6);
    EXPECT_EQ(Samples(), 1);

    // Turning the effect off also turns off the dynamic adjustment that depends on it.
    ui.Tap(u"effectToggle"_s);
    EXPECT_FALSE(Globals().HasKeyword(Graphics::Keyword::GlobalAnisotropy));
    EXPECT_FALSE(ui.Find(u"dynamicToggle"_s).property("isOn").toBool());

    // Touches are logged from here on, so the next tap on effectToggle leaves a line that names
    // the item touched first and then those around it.
    ui.Tap(u"logTouchesToggle"_s);
    ui.Tap(u"effectToggle"_s);
    EXPECT_TRUE(log.Has(LogLevel::Log, u"Objects under touch: effectToggle | anisotropyPanel | developerTools | "_s));
}

TEST_F(DeveloperJourney, TheFetcherOpensASharedDesignInItsCountry)
{
    StartAtHome({.country = u"DEU"_s}, R"({"developer": {"sharedDesignId": "chosen"}})");
    // A copy, so the country and product set below do not change the design in the store.
    const Data::DesignPtr design =
        Data::DataStore::Instance().FindProduct(u"altavo-500"_s)->Designs().begin()->second->CreateCopy();
    OpenPanel();
    // No answer has been set up for the design "chosen" yet, so this first fetch fails.
    ui.Tap(u"fetchDesignButton"_s);
    ui.WaitUntil("the failure", [&] { return log.Has(LogLevel::Error, u"Could not fetch the design chosen"_s); });

    // The design now belongs to Finland while the app is in Germany, so opening it needs that
    // country's product list, which is made to fail here.
    design->country = u"FIN"_s;
    design->product = u"altavo-500"_s;
    backend.Inject(u"/predesign/chosen"_s, Fault::Replace(design->ToJson()));
    backend.Inject(u"/frontline/Finland"_s, Fault::Fail(Server::ServerError));
    ui.Tap(u"fetchDesignButton"_s);
    ui.WaitUntil("the failed reload",
                 [&] { return log.Has(LogLevel::Error, u"Could not fetch newest product list from backend"_s); });
    ui.Settle();
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Could not open the design chosen"_s));
    // A failed change of country must leave no trace, neither in the store nor in the saved
    // preference, which a later start would read.
    EXPECT_EQ(Data::DataStore::Instance().SelectedCountry()->alpha3, u"DEU"_s);
    EXPECT_EQ(Preferences::Instance().GetString(u"current-country"_s), u"DEU"_s);
    EXPECT_EQ(CurrentState(), StateType::Home);

    // This drops both faults, so the answer with the design has to be set again. Only the product
    // list is left to the backend.
    backend.ClearFaults();
    backend.Inject(u"/predesign/chosen"_s, Fault::Replace(design->ToJson()));
    ui.Tap(u"fetchDesignButton"_s);
    WaitForState(StateType::Design);
    WaitForCar();
    EXPECT_EQ(CurrentDesign().id, design->id);
    EXPECT_TRUE(CurrentDesign().isCustomDesign);
    EXPECT_EQ(Data::DataStore::Instance().SelectedCountry()->alpha3, u"FIN"_s);
}

TEST_F(DeveloperJourney, TheTestButtonsGoThroughTheToastsAndLogAnErrorAndAnException)
{
    StartAtHome();
    OpenPanel();
    // Two taps must show two different toasts, in this order, so a button stuck on the first would
    // be noticed.
    for (const MessageId toast : {MessageId::Unknown, MessageId::FinishSaved}) {
        ui.Tap(u"nextToastButton"_s);
        EXPECT_TRUE(Controllers::ToastController::Instance().IsShowing(toast)) << ToString(toast).toStdString();
    }

    ui.Tap(u"testErrorButton"_s);
    EXPECT_TRUE(log.Has(LogLevel::Error, u"This is a test error"_s));
    ui.Tap(u"testExceptionButton"_s);
    EXPECT_TRUE(log.Has(LogLevel::Exception, u"This is a test exception"_s));
    EXPECT_TRUE(ui.Find(u"developmentLog"_s).property("text").toString().contains(u"This is a test exception"_s));
    // The exception ends in the log, and the home screen can still be used afterwards.
    EXPECT_TRUE(AppController::Instance().IsEnabledState(StateType::Home));
}

using DeveloperTour = DeveloperJourney;

TEST_F(DeveloperTour, ThePanelAndTheMeshInspector)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    EXPECT_TRUE(ui.Find(u"updateCounter"_s).property("text").toString().startsWith(u"Last 3D update:\n"_s));
    OpenPanel();
    Snap(u"developer-panel"_s);

    // One row stands for each mesh shown, so this number serves for both. With 20 meshes the shown
    // count goes 20, 19 after the tap and 20 after the reset.
    const int meshes = ShownMeshes();
    ASSERT_EQ(std::ssize(MeshRows()), meshes);
    ui.Tap(u"meshesButton"_s);
    ui.Settle();
    ui.Tap(*MeshRows().front());
    EXPECT_EQ(ShownMeshes(), meshes - 1);
    Snap(u"developer-meshes"_s);
    ui.Tap(u"meshInspector/resetButton"_s);
    EXPECT_EQ(ShownMeshes(), meshes);

    ui.Tap(*MeshRows().front());
    // A mesh is hidden once more, but this time the scene is updated instead of reset. The hiding
    // must not outlast that, nor may rows be doubled or lost.
    SceneManager::Instance().UpdateState(false);
    ui.Settle();
    EXPECT_EQ(ShownMeshes(), meshes);
    EXPECT_EQ(std::ssize(MeshRows()), meshes);
}

TEST_F(DeveloperTour, ScreensOnMockDataComeOneAtATime)
{
    StartAtHome();
    OpenPanel();
    ui.Tap(u"viewTesterButton"_s);
    Snap(u"developer-mock-screen"_s);

    const QStringList screens{u"settings"_s, u"graphicsSettings"_s, u"collectionView"_s};
    // Five steps over three screens give the indices 0, 1, 2, 0, 1, so the way from the last
    // screen back to the first is covered too. The inner loop also checks that the other two are
    // hidden.
    for (int step = 0; step < 5; ++step) {
        for (const QString& screen : screens)
            EXPECT_EQ(ui.Shows(u"viewTester/"_s + screen), screen == screens[step % 3]) << step;
        ui.PressKey(Qt::Key_Space);
    }
    ui.Tap(u"viewTester/closeButton"_s);
    EXPECT_FALSE(ui.Shows(u"viewTester"_s));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

} // namespace
} // namespace Helvard::Testing

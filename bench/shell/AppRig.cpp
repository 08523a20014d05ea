#include "AppRig.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/states/State.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/startup/SplashController.h"
#include "platform/core/BackgroundWork.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Window.h"
#include "scene/SceneManager.h"

#include <QElapsedTimer>

#include <optional>

namespace Helvard::Testing {
namespace {

using namespace Controllers;

StateType CurrentState()
{
    return AppController::Instance().CurrentState().Type();
}

void WaitForState(UiDriver& ui, StateType state)
{
    ui.WaitUntil(qUtf8Printable(ToString(state)), [&] { return CurrentState() == state; });
}

bool CarShows()
{
    return CurrentState() == StateType::Design && !SceneManager::Instance().UpdatingVisualization() &&
           !OverlayController::Instance().IsShown(OverlayType::DesignViewTransition) &&
           !OverlayController::Instance().IsShown(OverlayType::GenericLoading);
}

} // namespace

AppRig::AppRig()
{
    m_options.dataFolder = temporary.filePath(u"data"_s);
    m_options.settings = backend.SettingsJson();
    Preferences stored(m_options.dataFolder);
    stored.SetString(u"current-country"_s, u"DEU"_s);
    stored.SetString(u"current-language"_s, u"en"_s);
    stored.SetString(u"current-role"_s, u"architect"_s);
    stored.SetString(u"marine-role"_s, u"naval-architect"_s);
    stored.SetInt(u"marine-mode"_s, 0);
    stored.SetInt(u"legal-accepted"_s, 1);
}

void AppRig::Start()
{
    m_application.reset();
    m_application.emplace(m_options, time);
    ui.Open();
    WaitForState(ui, StateType::Home);
    ui.WaitUntil("the content", [] {
        return !SplashController::Instance().IsLoading() && AssetDownloadManager::Instance().CacheUpToDate();
    });
    // The local mode reports its downloads, over whatever is pressed next.
    if (const QString dismiss = u"DownloadsFinished-toast/confirmButton"_s; ui.Shows(dismiss))
        ui.Tap(dismiss);
}

void AppRig::ChoosePredesign()
{
    ui.Tap(u"newBuildingEntry"_s);
    ui.Tap(u"altavo-500"_s);
    ui.Tap(u"theme-nordic container/themeHeader"_s);
    ui.Tap(u"tide button"_s);
    ui.WaitFor(u"startButton"_s);
}

double AppRig::StartDesigning()
{
    QElapsedTimer timer;
    std::optional<double> milliseconds;
    const QMetaObject::Connection drawing = QObject::connect(&UI::Window::Instance(), &QQuickWindow::frameSwapped, [&] {
        if (!milliseconds && CarShows())
            milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    });
    timer.start();
    ui.Tap(u"startButton"_s);
    ui.WaitUntil("the car on screen", [&] { return milliseconds.has_value(); });
    QObject::disconnect(drawing);
    WaitForCar();
    return *milliseconds;
}

void AppRig::FinishDoor(const QString& finishId)
{
    ui.Tap(u"designView/editButton"_s);
    ui.Settle();
    ui.Tap(u"editMenu/doorsButton"_s);
    ui.Tap(u"doorFinishes/%1 button"_s.arg(finishId));
    ui.WaitUntil("the new door", [] { return !SceneManager::Instance().UpdatingVisualization(); });
    constexpr int DeepestEditor = 8;
    for (int depth = 0; depth < DeepestEditor && AppController::Instance().IsStateEntered(StateType::EditPanel);
         ++depth)
        ui.PressBack();
    ui.Settle();
}

void AppRig::Leave()
{
    ui.Tap(u"designView/backButton"_s);
    ui.Tap(u"leavePrompt/exit"_s);
    WaitForState(ui, StateType::Home);
    ui.Settle();
    backend.ClearExchanges();
}

void AppRig::WaitForCar()
{
    ui.WaitUntil("the car", [] { return CarShows() && !BackgroundWork::IsPending(); });
}

} // namespace Helvard::Testing

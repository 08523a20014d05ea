/*
 * Starts, restarts and steers the app inside the test process. Every start goes through one
 * method, which ends the running app, layers the settings and builds a new app on the same
 * options, so a restart finds again what lies in the data folder. The other steps open links,
 * watch the app's own controllers until the screen is ready, and save pictures if a folder was
 * named for them.
 */
#include "Journey.h"

#include "support/FirstSteps.h"

#include "app/AppController.h"
#include "app/services/OverlayController.h"
#include "app/services/TransitionController.h"
#include "app/states/State.h"
#include "data/store/DataStore.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Json.h"
#include "platform/device/DeepLinkReceiver.h"
#include "platform/io/Files.h"
#include "scene/SceneManager.h"

#include <QDir>

#include <nlohmann/json.hpp>

namespace Helvard::Testing {
namespace {

using namespace Controllers;

// scripts/screenshots sets these.
QString TourDevice()
{
    return qEnvironmentVariable("HELVARD_TOUR_DEVICE", u"phone"_s);
}

QString PictureFolder()
{
    return qEnvironmentVariable("HELVARD_TOUR_PICTURES");
}

bool IsCovered()
{
    const auto& overlays = OverlayController::Instance();
    return overlays.IsShown(OverlayType::DesignViewTransition) || overlays.IsShown(OverlayType::GenericLoading) ||
           TransitionController::Instance().Fading();
}

} // namespace

Journey::Journey()
{
    options.dataFolder = temporary.filePath(u"data"_s);
    options.windowSize = TourDevice() == u"tablet" ? UI::Window::TabletSize : UI::Window::PhoneSize;
    qputenv("LANGUAGE", Language().toUtf8());
}

void Journey::Start(const QByteArray& settings)
{
    m_application.reset();
    m_settings = settings;
    // A merge patch goes key by key: nested objects are merged, other values are replaced, and a
    // null in `settings` removes the key from the back end's settings.
    Json::Document all = Json::ParseDocument(backend.SettingsJson());
    all.merge_patch(Json::ParseDocument(settings));
    options.settings = QByteArray::fromStdString(all.dump());
    m_application.emplace(options, time);
    ui.Open();
}

void Journey::StartAtHome(const Onboarding& onboarding, const QByteArray& settings)
{
    // The app ends before the onboarding is written, so a running one cannot write over it.
    m_application.reset();
    RememberOnboarding(options.dataFolder, onboarding.country, Language(), onboarding.marine);
    Start(settings);
    WaitForHome(ui);
}

void Journey::Restart()
{
    Start(m_settings);
    WaitForHome(ui);
}

void Journey::OpenLink(const QString& link)
{
    Device::DeepLinkReceiver::Instance().Open(link);
}

void Journey::OpenPredesign(const QString& productId, const QString& sapId, const QString& country)
{
    const AppController& app = AppController::Instance();
    // Asked before the link opens, since the link itself may change the state.
    const bool onADesign = app.IsStateEntered(StateType::Design) || app.IsStateEntered(StateType::VrEntry);
    const Data::DesignPtr before = Data::DataStore::Instance().CurrentDesign();
    OpenLink(u"https://helvard.example/#/edit/%1/%2/%3"_s.arg(country, productId, sapId));
    if (onADesign)
        ui.Tap(u"designView/leavePrompt/exit"_s);
    ui.WaitUntil("the predesign", [&] {
        // Coming from a design, the state may be Design from the start. Only another design object
        // shows that the link has been followed.
        return CurrentState() == StateType::Design && Data::DataStore::Instance().CurrentDesign() != before;
    });
    WaitForCar();
}

void Journey::ChangeRule(const char* name, const QString& rule)
{
    const QString file = u"rules_R21.1.json"_s;
    auto rules = nlohmann::ordered_json::parse(Files::Read(SampleFolder() + u"/rules/"_s + file)->toStdString());
    // The old rule is put in as JSON text: with `{"not": %1}` a rule `true` becomes `{"not":
    // true}`. An unknown name throws at `at`, so a misspelt rule cannot slip through.
    rules[name] = nlohmann::ordered_json::parse(rule.arg(QString::fromStdString(rules.at(name).dump())).toStdString());
    backend.Inject(file, Fault::Replace(QByteArray::fromStdString(rules.dump())));
}

std::vector<bool> Journey::Offers(const QStringList& productIds)
{
    ui.Tap(u"newBuildingEntry"_s);
    ui.Settle();
    std::vector<bool> shown;
    for (const QString& id : productIds)
        shown.push_back(ui.Shows(id));
    // Back to the home screen, so that calls can follow one another.
    ui.PressBack();
    WaitForState(StateType::Home);
    return shown;
}

void Journey::WaitForState(StateType state)
{
    Testing::WaitForState(ui, state);
}

void Journey::WaitForCar()
{
    ui.WaitUntil("the car", [] {
        return !SceneManager::Instance().UpdatingVisualization() && BackgroundWork::IsSettled() && !IsCovered();
    });
    time.Step(2);
}

StateType Journey::CurrentState() const
{
    return Testing::CurrentState();
}

Data::Design& Journey::CurrentDesign() const
{
    return Require(Data::DataStore::Instance().CurrentDesign(), "design");
}

QString Journey::Language()
{
    return qEnvironmentVariable("HELVARD_TOUR_LANGUAGE", u"en"_s);
}

void Journey::Snap(const QString& name, const QRect& area)
{
    if (PictureFolder().isEmpty())
        return;
    ui.Settle();
    ui.WaitUntil("the pictures", [] { return BackgroundWork::IsSettled(); });
    // Background work that has just finished may still change the screen, hence a second rest.
    ui.Settle();
    const QString path = u"%1/%2-%3/%4.png"_s.arg(PictureFolder(), TourDevice(), Language(), name);
    // Saving an image does not create folders. On a phone in English, `floor-mixer` goes to
    // `phone-en/floor-mixer.png` below the picture folder.
    QFileInfo(path).dir().mkpath(u"."_s);
    const QImage screen = ui.Screenshot();
    EXPECT_TRUE((area.isValid() ? screen.copy(area) : screen).save(path));
}

} // namespace Helvard::Testing

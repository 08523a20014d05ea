#pragma once

#include "app/states/StateType.h"
#include "data/Forward.h"
#include "shell/Application.h"
#include "support/LogCapture.h"
#include "support/QmlWarningWatch.h"
#include "support/TestBackend.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Helvard::Testing {

/// What an earlier run's onboarding left behind.
struct Onboarding {
    /// ISO alpha-3.
    QString country = u"FIN"_s;
    bool marine = false;
};

/// The real app in a real window, against the real local back end with the sample catalogue, in a fresh data folder.
/// A journey acts only through `ui` and links.
///
/// Journeys whose suite is named "...Tour" are also what scripts/screenshots runs, on a phone and a tablet and in
/// several languages: they name controls by `objectName` and call `Snap` on every screen.
class Journey : public testing::Test {
protected:
    Journey();

    /// Starts the app on the splash screen, ending a running one first. `settings` is laid over the built-in settings
    /// and those that point the app at `backend`.
    void Start(const QByteArray& settings = "{}");
    /// Starts as a returning user, and waits for the home screen and the content.
    void StartAtHome(const Onboarding& onboarding = {}, const QByteArray& settings = "{}");
    /// Starts anew on the same data folder, and waits for the home screen and the content.
    void Restart();

    /// Hands a link to the running app, as the system does.
    void OpenLink(const QString& link);
    /// Opens a predesign by its link, and waits until the car stands. From a design, it leaves by the leave prompt.
    void OpenPredesign(const QString& productId, const QString& sapId, const QString& country = u"FIN"_s);

    void WaitForState(StateType state);
    /// Waits until the car has been built and nothing covers it.
    void WaitForCar();
    StateType CurrentState() const;
    Data::Design& CurrentDesign() const;

    /// The code of the language that the user of this journey reads.
    static QString Language();
    /// Lets the screen come to rest, and writes it, or its `area` when one is given, as `name` when pictures were asked
    /// for.
    void Snap(const QString& name, const QRect& area = {});
    /// Has the back end serve the sample's rules with one of them wrapped: `%1` stands for the rule as it was. Before
    /// `Start`.
    void ChangeRule(const char* name, const QString& rule);
    /// Which of `productIds` the home screen's new-building entry offers, in their order. From the home screen, and
    /// back to it.
    std::vector<bool> Offers(const QStringList& productIds);

    TestBackend backend{SampleFolder()};
    QTemporaryDir temporary;
    /// Change it before `Start`.
    Shell::LaunchOptions options;
    LogCapture log;
    QmlWarningWatch qmlWarnings;
    VirtualTime time;
    UiDriver ui{time};

private:
    QByteArray m_settings = "{}";
    std::optional<Shell::Application> m_application;
};

} // namespace Helvard::Testing

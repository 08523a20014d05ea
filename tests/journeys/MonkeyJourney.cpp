// Uses the app at random while its back end now and then fails or trickles its answers. HELVARD_MONKEY_SEED and
// HELVARD_MONKEY_ACTIONS choose another walk or a longer one; with HELVARD_TEST_LOG the log tells each action.

#include "Browser.h"
#include "Journey.h"

#include "app/services/OverlayController.h"
#include "platform/ui/Items.h"
#include "ui/toolkit/buttons/Pressable.h"

#include <QRandomGenerator>
#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using Controllers::OverlayController;
using Controllers::OverlayType;

constexpr int ActionsBetweenTripsHome = 150;
constexpr int LongestTripHome = 300;

/// What lies outside the app, or takes it away from the local back end, is not for a monkey.
const QStringList OffLimits{u"versionLabel"_s, u"techOptionsPanel"_s};
/// The controls that lead home, the most direct first.
const QStringList WaysHome{u"exit"_s, u"homeButton"_s, u"buildingsButton"_s, u"nextButton"_s};

int FromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

bool IsOffLimits(const QQuickItem* item)
{
    return item && (OffLimits.contains(item->objectName()) || IsOffLimits(item->parentItem()));
}

class MonkeyJourney : public Journey {
protected:
    void Act()
    {
        const int roll = random.bounded(100);
        if (roll < 68)
            TapOneOf(Controls());
        else if (roll < 73)
            TapBlindly();
        else if (roll < 82)
            ui.Drag(Point(), Point(), 3);
        else if (roll < 84)
            ui.DragTwo({Point(), Point()}, {Point(), Point()}, 3);
        else if (roll < 86)
            ui.Wheel(Point(), random.bounded(-3, 4));
        else if (roll < 90)
            ui.Type(OneOf(QStringList{u"Lobby"_s, u"a@b.fi"_s, u"../<b>%1"_s, u"电梯"_s, QString(70, u'W')}));
        else if (roll < 96)
            PressBack();
        else if (roll < 98)
            OpenSomeLink();
        else if (roll < 99)
            backend.Inject({},
                           OneOf(std::vector{Fault::Fail(500), Fault::CutShort(), Fault::Replace("<html>"),
                                             Fault::Oversize(200'000'000)}),
                           2);
        else
            Trickle();
    }

    /// With the back end sound again, the back key and the obvious controls lead home, where nothing is left on top.
    void GoHome()
    {
        backend.ClearFaults();
        for (int step = 0; step < LongestTripHome; ++step) {
            ui.WaitUntil("the loading overlay to go", [] { return !IsShown(OverlayType::GenericLoading); });
            const std::vector<QQuickItem*> controls = Controls();
            if (CurrentState() == StateType::Home && !IsShown(OverlayType::DesignViewTransition) &&
                std::ranges::count(controls, u"savedDesignsButton"_s, &QObject::objectName) > 0)
                return;

            const auto way = std::ranges::find_first_of(controls, WaysHome, {}, &QObject::objectName);
            if (way != controls.end() && random.bounded(4) > 0)
                TapOneOf({*way});
            else if (random.bounded(3) > 0 && CurrentState() != StateType::Home)
                PressBack();
            else
                TapOneOf(controls);
        }
        FAIL() << "No way home from " << ToString(CurrentState()).toStdString() << ": "
               << ui.Texts().join(u" | "_s).toStdString();
    }

    /// The next answers come a byte a second, until their deadlines or the way home.
    void Trickle()
    {
        Log::Info(u"The monkey has the next answers trickle"_s);
        backend.Inject({}, Fault::Trickle(), 2);
    }

    QRandomGenerator random{static_cast<quint32>(FromEnvironment("HELVARD_MONKEY_SEED", 1))};
    Browser browser;

private:
    static bool IsShown(OverlayType overlay) { return OverlayController::Instance().IsShown(overlay); }
    static QQuickItem& Root() { return *UI::Window::Instance().contentItem(); }

    template <typename List>
    typename List::value_type OneOf(const List& list)
    {
        return list[random.bounded(static_cast<int>(list.size()))];
    }

    static std::vector<QQuickItem*> VisibleItems()
    {
        UI::LayOutNow(Root());
        std::vector<QQuickItem*> items = UI::ItemTree(Root());
        std::erase_if(items, std::not_fn(&QQuickItem::isVisible));
        return items;
    }

    QPointF Point() { return {random.bounded(Root().width()), random.bounded(Root().height())}; }

    /// The controls and text fields that a finger can reach now.
    static std::vector<QQuickItem*> Controls()
    {
        std::vector<QQuickItem*> controls = VisibleItems();
        std::erase_if(controls, [](QQuickItem* item) {
            const auto* control = qobject_cast<UI::Pressable*>(item);
            return !(control ? control->IsAvailable() : item->inherits("QQuickTextInput")) || IsOffLimits(item) ||
                   !Root().contains(UiDriver::CentreOf(*item)) ||
                   UI::PressTargetAt(Root(), UiDriver::CentreOf(*item)) != item;
        });
        return controls;
    }

    void TapOneOf(const std::vector<QQuickItem*>& controls)
    {
        if (controls.empty())
            return ui.Settle();
        const QQuickItem& control = *OneOf(controls);
        Log::Info(u"The monkey taps "_s + QDebug::toString(&control));
        ui.TapAt(UiDriver::CentreOf(control));
        Recover();
    }

    void TapBlindly()
    {
        if (const QPointF point = Point(); !IsOffLimits(UI::PressTargetAt(Root(), point)))
            ui.TapAt(point);
        Recover();
    }

    void PressBack()
    {
        ui.PressBack();
        Recover();
    }

    void OpenSomeLink()
    {
        OpenLink(u"https://helvard.example/#/"_s +
                 OneOf(QStringList{u"edit/DEU/altavo-500/N101"_s, u"edit/FIN/home/N101"_s, u"edit/DEU/cirrel/N101"_s,
                                   u"edit/USA/altavo-500-ena/N101"_s, u"edit/DEU/altavo-500/U204"_s,
                                   u"edit/XXX/none/0"_s, u"share/unknown"_s, u"edit"_s}));
        ui.WaitUntil("the link", [] { return !IsShown(OverlayType::GenericLoading); });
    }

    /// Leaves a file dialog, in which it could write anywhere, and starts the app again when it has been quit.
    void Recover()
    {
        if (std::ranges::any_of(VisibleItems(),
                                [](const QQuickItem* item) { return item->inherits("QQuickPopupItem"); }))
            ui.PressBack();
        if (!UI::Window::Instance().isVisible()) {
            backend.ClearFaults();
            StartAtHome({u"DEU"_s});
        }
    }
};

TEST_F(MonkeyJourney, NothingBreaksAndHomeCanAlwaysBeReached)
{
    StartAtHome({u"DEU"_s});
    OpenPredesign(u"altavo-500"_s, u"N101"_s, u"DEU"_s);
    const int actions = FromEnvironment("HELVARD_MONKEY_ACTIONS", ActionsBetweenTripsHome);
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        Act();
        if (action % ActionsBetweenTripsHome == 0)
            GoHome();
    }
    EXPECT_THAT(log.Messages(LogLevel::Exception), testing::IsEmpty());
}

} // namespace
} // namespace Helvard::Testing

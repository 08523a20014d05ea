/*
 * Drives toggles, toggle groups and the buttons built on them on a widget stage, and checks the
 * events they raise, the selection they leave and the messages they log. The fixture turns group
 * and chip signals into short marks in one list, so a test can compare their order as text.
 * Animation tests step `time` by hand and look at the state in between.
 */
#include "data/reference/Country.h"
#include "support/WidgetStage.h"
#include "ui/toolkit/buttons/ZelvorButton.h"
#include "ui/toolkit/lists/ListButtons.h"
#include "ui/toolkit/pickers/ComponentButton.h"
#include "ui/toolkit/toggles/GenericToggleButton.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toggles : public testing::Test, protected Testing::WidgetStage {
protected:
    /// Three chips, of which "a" is on. `events` notes + activated, - deactivated, = changed, and the chips' own.
    void OpenGroup(const QByteArray& chipSettings = {})
    {
        Open("component Chip: ChipToggle { text: objectName; " + chipSettings + " }\n" +
             R"(Row { objectName: "row"; Chip { objectName: "a"; isOn: true } Chip { objectName: "b" }
                      Chip { objectName: "c" } })");
        // Each chip joins the group before its own signals are connected, so only the group's
        // signals, connected in the constructor, could note the joining.
        for (ZelvorToggle* chip : Descendants<ZelvorToggle>(*root)) {
            chip->SetToggleGroup(&group);
            Connect(chip, &ZelvorToggle::OnToggleStateChange, &group, [this] { events << u"press"_s; });
            Connect(chip, &ZelvorToggle::toggled, &group, [this](bool on) { events << (on ? u"on"_s : u"off"_s); });
        }
    }

    Toggles()
    {
        const auto note = [this](QChar sign) {
            return [this, sign](const ZelvorToggle* chip) { events << sign + chip->objectName(); };
        };
        Connect(&group, &ZelvorToggleGroup::OnToggleActivated, &group, note(u'+'));
        Connect(&group, &ZelvorToggleGroup::OnToggleDeactivated, &group, note(u'-'));
        Connect(&group, &ZelvorToggleGroup::OnActiveToggleChanged, &group, note(u'='));
    }

    ZelvorToggle& Chip(const QString& name) const { return Get<ZelvorToggle>(name); }

    // The names are joined without a gap: "ab" when both are on, empty when none is.
    QString Active() const
    {
        QString names;
        for (const ZelvorToggle* chip : group.ActiveToggles())
            names += chip->objectName();
        return names;
    }

    // Declared before `group`, and so destroyed after it, because the group's connections write to
    // this list.
    QStringList events;
    ZelvorToggleGroup group;
};

TEST_F(Toggles, APressRaisesItsEventsInOrder)
{
    // Without allowOff the old chip goes off before the new one comes on, hence "-a +b". With it,
    // a press on "b" still leaves only "b" on, but no "-a" is expected. The chip's own marks come
    // last, with `toggled` on both sides of the press: "on press on".
    const std::tuple<bool, bool, const char*, const char*, const char*> cases[] = {
        // allowOff, ignoreRepress, pressed, on afterwards, events
        {false, true, "b", "b", "-a +b =b on press on"}, {false, true, "a", "a", ""},
        {false, false, "a", "a", "+a =a on press on"},   {true, true, "b", "b", "+b =b on press on"},
        {true, false, "a", "", "-a =a off press off"},
    };
    for (const auto& [allowOff, ignoreRepress, pressed, active, expected] : cases) {
        OpenGroup(ignoreRepress ? "" : "ignoreRepress: false");
        group.SetAllowOff(allowOff);
        events.clear();
        ui.Tap(QString::fromLatin1(pressed));
        EXPECT_EQ(events.join(u' '), QString::fromLatin1(expected));
        EXPECT_EQ(Active(), QString::fromLatin1(active)) << expected;
    }
}

TEST_F(Toggles, SilentChangesRaiseNothing)
{
    OpenGroup();
    group.SetToggle(&Chip(u"b"_s), true, true);
    EXPECT_EQ(Active(), u"b"_s);
    group.SetAllowOff(true);
    group.SetToggle(&Chip(u"c"_s), true, true);
    // Once allowOff is set, `SetToggle` is expected to leave the selection alone, so "c" stays
    // off.
    EXPECT_EQ(Active(), u"b"_s);
    group.SetDefaultToggle(true);
    EXPECT_EQ(Active(), u"ab"_s);
    // The list is not cleared after `OpenGroup`, so joining the group has to be silent as well.
    EXPECT_THAT(events, IsEmpty());

    group.ClearToggles();
    EXPECT_EQ(group.SetDefaultToggle(true), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, u"had no toggles"_s));
}

TEST_F(Toggles, NeitherADragNorABlockedPressCounts)
{
    OpenGroup();
    const QPointF b = ui.CentreOf(Chip(u"b"_s));
    ui.Drag(b - QPointF(15, 0), b + QPointF(15, 0));
    Get(u"row"_s).setEnabled(false);
    ui.TapAt(b);
    Get(u"row"_s).setEnabled(true);
    group.SetInteractable(false);
    ui.TapAt(b);
    EXPECT_THAT(events, IsEmpty());

    group.SetInteractable(true);
    // The same point now gives a press, which shows that the taps above were silent for the right
    // reason and did not just miss the chip.
    ui.TapAt(b);
    EXPECT_EQ(Active(), u"b"_s);
}

TEST_F(Toggles, DeletingEveryToggleInsideAnEventDoesNoHarm)
{
    OpenGroup();
    // Connected after the fixture's own note, so "+b" is in the list before the row and its chips
    // go. The exact list below then checks that no "=b", "on" or "press" follows from the deleted
    // chip.
    Connect(&group, &ZelvorToggleGroup::OnToggleActivated, &group, [this] { delete &Get(u"row"_s); });
    // Pressed from code, since Qt's own delivery of a touch does not outlive its receiver; the app only ever destroys
    // an item later, through `Destroy`.
    Chip(u"b"_s).Pressed(false);
    ui.Settle();
    EXPECT_THAT(events, ElementsAre(u"-a"_s, u"+b"_s));
    EXPECT_THAT(group.ActiveToggles(), IsEmpty());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(Toggles, TheLookBlendsLinearlyAndTurnsRoundWhereItStands)
{
    Open(R"(ZelvorToggle { colorTransitions: ImageColorTransition { targetElement: box }
                           imageTransitions: ImageChangeTransition { elementOn: lit; elementOff: unlit }
                           Rectangle { id: box; objectName: "box" }
                           Item { id: lit; objectName: "lit" } Item { id: unlit; objectName: "unlit" } })");
    auto& toggle = Get<ZelvorToggle>();
    toggle.SetState(true, false);
    // One step is a sixth of the transition: three give 0.5, and one step back gives 0.5 - 1/6 =
    // 1/3. That is the lit element's opacity, and the unlit one has the remaining 2/3. Turning
    // back from the far end instead would give 5/6.
    time.Step(3);
    EXPECT_NEAR(toggle.Phase(), 0.5, 0.01);
    EXPECT_NEAR(Get(u"box"_s).property("color").value<QColor>().blueF(), 0.3627, 0.01);
    toggle.SetState(false, false);
    time.Step();
    EXPECT_NEAR(Get(u"lit"_s).opacity(), 1 / 3.0, 0.01);
    EXPECT_NEAR(Get(u"unlit"_s).opacity(), 2 / 3.0, 0.01);

    toggle.SetActive(false);
    EXPECT_EQ(toggle.Phase(), 0) << "Hiding must not leave it half way";
}

TEST_F(Toggles, QuickPressesOfAPulseButtonAreReportedOnceAfterThePulse)
{
    Open(R"(ZelvorTextButton { text: "Go"; animationDuration: 0.6 })");
    const QSignalSpy pressed(&Get<ZelvorButton>(), &ZelvorButton::OnButtonPressed);
    ui.Tap(u"Go"_s);
    ui.Tap(u"Go"_s);
    // Both taps fall within the pulse of 0.6, so nothing is reported yet; advancing by 1 goes past
    // its end.
    EXPECT_EQ(pressed.size(), 0);
    time.Advance(1);
    EXPECT_EQ(pressed.size(), 1);
}

TEST_F(Toggles, AMovingSwitchRefusesAClickAndStillReports)
{
    Open(R"(GenericToggleButton { objectName: "switch"; animationtime: 1 })");
    auto& control = Get<GenericToggleButton>();
    const QSignalSpy toggled(&control, &GenericToggleButton::toggled);
    ui.Tap(control);
    ui.Tap(control);
    // The second tap comes while the switch is still moving: it does not turn it off, yet
    // `toggled(true)` is sent again.
    EXPECT_EQ(toggled, (QList<QVariantList>{{true}, {true}}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, u"Cannot change toggle switch state"_s));

    control.ToggleInstantly(false);
    EXPECT_EQ(control.property("phase"), 0);
    ui.Tap(control);
    EXPECT_TRUE(control.IsOn());
}

TEST_F(Toggles, AComponentButtonReportsOnlyAPressThatLeavesItOn)
{
    Open("ComponentButton { ignoreRepress: false }");
    QStringList picks;
    // Initialised twice on purpose: the second callback has to replace the first, or one press
    // would be noted twice.
    for (int times = 0; times < 2; ++times) {
        Get<ComponentButton>().Initialize(
            Data::GenericComponent{.id = u"HR1"_s, .name = u"<b>Rail</b>"_s}, &group, false,
            [&](const auto& component) { picks << component.id; }, false);
    }
    group.SetAllowOff(true);
    ui.Tap(u"HR1 button"_s);
    // This press switches the button off, which allowOff permits, and must not count as a pick.
    ui.Tap(u"HR1 button"_s);
    EXPECT_THAT(picks, ElementsAre(u"HR1"_s));
    EXPECT_EQ(ui.Find(u"<b>Rail</b>"_s).property("textFormat").toInt(), Qt::PlainText);
}

TEST_F(Toggles, ListButtonsReportChangesFromCodeTooAndFollowTheLanguage)
{
    Open("Column { width: 300; LanguageButton {} CountryButton {} }");
    PlainToggleGroup list;
    QStringList picks;
    auto& language = Get<LanguageButton>();
    auto& country = Get<CountryButton>();
    language.Initialize(
        u"de"_s, [&](const std::any& code) { picks << std::any_cast<QString>(code); }, &list);
    country.Initialize(
        Data::Country{u"Finland"_s, u"FIN"_s}, [&](const std::any&) { picks << u"FIN"_s; }, &list);

    // The first call is a change and reports "de"; the second changes nothing. The tap on the
    // country then switches the language off through the shared list, and neither that nor the
    // repeated tap is reported.
    language.SetIsOn(true);
    language.SetIsOn(true);
    ui.Tap(u"Finland Button"_s);
    ui.Tap(u"Finland Button"_s);
    EXPECT_THAT(picks, ElementsAre(u"de"_s, u"FIN"_s));
    EXPECT_FALSE(language.IsOn());
    EXPECT_TRUE(country.IsOn());

    // The country's text is looked up as "country-" and its code, so an update alone must turn
    // "Finland" into "Suomi".
    localization.Initialize(u"fi"_s, R"({"translation": [{"key": "country-FIN", "value": "Suomi"}]})", false);
    localization.UpdateUiElements();
    EXPECT_TRUE(ui.Shows(u"Suomi"_s));
}

} // namespace
} // namespace Helvard::UI

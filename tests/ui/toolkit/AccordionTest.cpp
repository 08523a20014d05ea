/*
 * Drives a scrolling group of expandable sections by taps and direct calls, then checks which
 * sections are open and how far the group has scrolled. The fixed heights in the scene make each
 * expected offset a plain sum. Openings are animated, so a test lets the stage settle before it
 * reads a result, unless the unfinished animation is the point.
 */
#include "platform/ui/Scrolling.h"
#include "support/WidgetStage.h"
#include "ui/toolkit/accordion/DropdownGroupController.h"

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

class Accordion : public testing::Test, protected Testing::WidgetStage {
protected:
    /// A block of 30 pixels, then the sections "a" to "d", each with a header of 48 and a row of 200.
    DropdownGroupController& OpenAccordion(const QByteArray& settings = {})
    {
        // The settings go into the QML text as they are, so they must be valid property lines.
        Open(R"(component Section: DropdownExpander { titleText: objectName; Item { width: 390; height: 200 } }
                DropdownGroupController { width: 390; height: 240; )" +
             settings + R"(
                    SimpleExpanderElement { objectName: "block"; height: 30 }
                    Section { objectName: "a" } Section { objectName: "b" }
                    Section { objectName: "c" } Section { objectName: "d" } })");
        return Get<DropdownGroupController>();
    }

    void Press(const QString& section) { ui.Tap(section + u"/header"_s); }

    QString OpenSections()
    {
        ui.Settle();
        QString names;
        for (const DropdownExpander* section : Descendants<DropdownExpander>(*root)) {
            // No section may be caught halfway: once settled, each is at its closed or its full
            // height.
            EXPECT_EQ(section->height(), section->IsOpen() ? 256 : 48);
            names += section->IsOpen() ? section->Name() : QString();
        }
        return names;
    }
};

TEST_F(Accordion, TheGroupDecidesWhatAPressOpensAndCloses)
{
    // Without allowClosing, a second press on the single open section leaves it open. With
    // allowMultipleOpen, the second press on b does close it while a and c stay.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "aa", "a"},
        {"", "ab", "b"},
        {"allowClosing: true", "aa", ""},
        {"allowMultipleOpen: true", "abcb", "ac"},
    };
    for (const auto& [settings, presses, open] : cases) {
        OpenAccordion(settings);
        for (const QChar section : QString::fromLatin1(presses)) {
            Press(section);
            ui.Settle();
        }
        EXPECT_EQ(OpenSections(), QString::fromLatin1(open)) << settings << presses;
    }
}

TEST_F(Accordion, OneSectionIsOpenHoweverFastThePressesCome)
{
    DropdownGroupController& accordion = OpenAccordion();
    accordion.OpenExpander(accordion.GetExpander(u"a"_s), 0, false);
    time.Step();
    // One step after a began to open, so its animation is interrupted and has to be reversed.
    accordion.OpenExpander(accordion.GetExpander(u"b"_s), 0, false);
    EXPECT_EQ(OpenSections(), u"b"_s);
}

TEST_F(Accordion, ScrollsSoThatOneMemberStaysAboveTheOpenedSection)
{
    DropdownGroupController& accordion = OpenAccordion("allowClosing: true");
    Press(u"c"_s);
    ui.Settle();
    // The block and the header of a are scrolled out, which leaves b as the one member above c.
    EXPECT_EQ(ScrollOffset(*accordion.ScrollRect()), 30 + 48);

    // With c's header at 48 to 96 in the view, this point lies in its row.
    ui.TapAt({200, 200});
    EXPECT_EQ(OpenSections(), u"c"_s) << "Only the header opens and closes";

    accordion.OpenExpander(accordion.GetExpander(u"d"_s), 5, true);
    // The headers of a and b are out and c is closed again; the 5 passed in is added. The offset
    // is read without settling, so with true as last argument it applies at once.
    EXPECT_EQ(ScrollOffset(*accordion.ScrollRect()), 30 + 2 * 48 + 5);
    Press(u"d"_s);
    ui.Settle();
    // With all sections closed, the content is 30 + 4 * 48 = 222 high, less than the 240 of the
    // view, so there is nothing left to scroll.
    EXPECT_EQ(ScrollOffset(*accordion.ScrollRect()), 0);
}

TEST_F(Accordion, ClearingInTheMiddleOfAnAnimationKeepsOnlyTheBlocks)
{
    DropdownGroupController& accordion = OpenAccordion();
    Press(u"c"_s);
    accordion.ClearContents();
    EXPECT_EQ(OpenSections(), QString());
    EXPECT_TRUE(ui.Shows(u"block"_s));
    EXPECT_EQ(accordion.GetExpander(u"c"_s), nullptr);
    EXPECT_THAT(log.Problems(), testing::SizeIs(1));
}

} // namespace
} // namespace Helvard::UI

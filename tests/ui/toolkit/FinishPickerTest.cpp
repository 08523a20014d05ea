/*
 * Puts finish lists on a page of rows and drives it by tap, drag and wheel, then reads back which
 * rows, toggles, scroll offsets and log lines result. The fixture opens the page and gives it
 * three callbacks that all append to `reports`, so a test sees picks, removals and imports as one
 * ordered list. A page is opened and initialized before it is populated, and the toggle group
 * handed over with the finishes tells which button is active. Simulated time is advanced after a
 * gesture so that positions are read once motion has ended.
 */
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "platform/ui/Scrolling.h"
#include "support/SmallProduct.h"
#include "support/WidgetStage.h"
#include "ui/toolkit/finishes/CustomFinishCategoryPage.h"
#include "ui/toolkit/finishes/MaterialTypeTab.h"
#include "ui/toolkit/pictures/Picture.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

using Data::ComponentDataFinish;
using Data::GenericComponent;
using testing::ElementsAre;
using testing::IsEmpty;

// The id also serves as `sapId` and as the start of the name, so a test can look for "0.11 name"
// on the screen knowing nothing but the id. Passing `{}` gives a finish that belongs to no
// category.
ComponentDataFinish Entry(const QString& id, const QStringList& categories = {u"A"_s})
{
    return {.id = id, .sapId = id, .name = id + u" name"_s, .categories = categories};
}

/// `rows` categories of `columns` finishes; "1.4" is the fifth of the second row.
GenericComponent Material(int rows, int columns)
{
    GenericComponent material;
    for (int index = 0; index < rows * columns; ++index) {
        // Integer division gives the row and the remainder the column: with 10 columns, index 14
        // becomes id "1.4" in category "1".
        const QString row = QString::number(index / columns);
        material.finishes.push_back(Entry(row + u'.' + QString::number(index % columns), {row}));
    }
    return material;
}

class FinishPicker : public testing::Test, protected Testing::WidgetStage {
protected:
    // `type` is the QML name and `Page` the C++ class looked up in the opened scene, so a caller
    // that changes one has to change the other. The item is 300 high, which is what makes five
    // rows scroll. A removal is reported with the prefix "remove ", which tells it from a pick of
    // the same id.
    template <typename Page = FinishCategoryPage>
    Page& OpenPage(const QByteArray& type = "FinishCategoryPage")
    {
        Open("Item { width: 390; height: 300; " + type + " {} }");
        auto& page = Get<Page>();
        page.Initialize([this](const QString& id, FinishButton*) { reports << id; },
                        [this](const QString& id, FinishButton*) { reports << u"remove "_s + id; },
                        [this] { reports << u"import"_s; }, u"page"_s);
        return page;
    }

    // Gives one string for each row in the page's own order, such as "A: x y". A row without
    // buttons would come out as "A:", so a row missing from the result is really gone and not
    // merely empty.
    static QStringList Rows(const FinishCategoryPage& page)
    {
        QStringList rows;
        for (const CategorizedFinishContainer* row : page.Containers()) {
            QString ids;
            for (const FinishButton* button : row->FinishButtons())
                ids += u' ' + button->Finish().id;
            rows << row->CategoryId() + u':' + ids;
        }
        return rows;
    }

    // Finds the nearest list around the item: a button yields the sideways list of its row, a row
    // yields the page's vertical list. The result is dereferenced unchecked, so the item must
    // already stand inside a list.
    static QQuickItem& ListOf(const QQuickItem& item) { return *EnclosingScrollList(item); }

    // Lists FRAME and LIST as finishes, which the test on mixes uses as parts. The initializer
    // uses `store`, which comes from the base class and so exists before this member.
    Data::ProductPtr product = Testing::SelectSmallProduct(store, R"({"finishes": [{"id": "FRAME"}, {"id": "LIST"}]})");
    ZelvorToggleGroup group;
    QStringList reports;
};

TEST_F(FinishPicker, GroupsByCategoryAndReportsOnlyTheUsersPicks)
{
    auto& page = OpenPage();
    // x has two categories and gets a button in both rows, and B comes first because x names it
    // first. Neither z, which has no category, nor the one in TRANSPARENTGLASS produces a row.
    page.PopulateFinishContainers({.finishes = {Entry(u"x"_s, {u"B"_s, u"A"_s}), Entry(u"y"_s), Entry(u"z"_s, {}),
                                                Entry(u"glass"_s, {u"TRANSPARENTGLASS"_s})}},
                                  &group);
    EXPECT_THAT(Rows(page), ElementsAre(u"B: x"_s, u"A: x y"_s));

    // With x in two rows, SelectFinish leaves the button of the second row active and
    // FocusOnFinish the one of the first. Both are calls from code and add nothing to `reports`;
    // the tap on y is the single entry.
    page.SelectFinish(u"x"_s);
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(page.Containers()[1]->First()));
    page.FocusOnFinish(u"x"_s, true);
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(page.Containers()[0]->First()));
    ui.Tap(u"y button"_s);
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(page.GetButton(u"y"_s)));
    EXPECT_THAT(reports, ElementsAre(u"y"_s));
}

TEST_F(FinishPicker, LeavesOneStoneOutOfSomeShapes)
{
    auto& page = OpenPage();
    // Given several components, the page makes a row for each and labels it with the component's
    // id; the category "A" that the entries carry does not show up.
    const std::vector<GenericComponent> floors{
        {.id = u"S"_s, .name = u"s"_s, .finishes = {Entry(u"DG07"_s), Entry(u"a"_s)}},
        {.id = u"P"_s, .name = u"p"_s, .finishes = {Entry(u"DG07"_s)}}};
    store.CurrentDesign()->carShape = u"DEEP"_s;
    page.PopulateFinishContainers(floors, &group);
    EXPECT_THAT(Rows(page), ElementsAre(u"S: DG07 a"_s, u"P: DG07"_s));
    // The shape is changed before the page is filled again, and the second filling replaces the
    // rows of the first. Under WIDE, DG07 leaves S but stays in P, and P now comes before S;
    // ElementsAre checks that order too.
    store.CurrentDesign()->carShape = u"WIDE"_s;
    page.PopulateFinishContainers(floors, &group);
    EXPECT_THAT(Rows(page), ElementsAre(u"P: DG07"_s, u"S: a"_s));
}

TEST_F(FinishPicker, NamesAMixByItsPartsAndDropsARowOfUnusableOnes)
{
    // A mix names its parts by id in `finishes`. Of those used below, "gone" is the one that
    // cannot be resolved.
    const auto mix = [](const QString& id, const QString& category, const QStringList& parts) {
        ComponentDataFinish entry = Entry(id, {category});
        entry.finishes = parts;
        entry.materials = {u"MIXED-PVC"_s};
        return entry;
    };
    auto& page = OpenPage();
    // "broken" is left with one part of its two, so it is removed with a log entry, and row B goes
    // with it. "one" asks for a single part and is kept under its own id. "two" loses "gone" but
    // still has two parts to name, giving "base + FRAME".
    page.PopulateFinishContainers(
        {.finishes = {mix(u"broken"_s, u"B"_s, {u"base"_s, u"gone"_s}), mix(u"one"_s, u"A"_s, {u"base"_s}),
                      mix(u"two"_s, u"A"_s, {u"base"_s, u"FRAME"_s, u"gone"_s}),
                      mix(u"three"_s, u"A"_s, {u"base"_s, u"FRAME"_s, u"LIST"_s})}},
        &group);
    ui.Settle();
    EXPECT_THAT(Rows(page), ElementsAre(u"A: one two three"_s));
    EXPECT_THAT(log.Problems(), ElementsAre(u"Removed unusable finish broken name"_s));
    EXPECT_THAT(ui.Texts(), ElementsAre(u"A"_s, u"one name"_s, u"one"_s, u"base + FRAME"_s, u"base + FRAME + LIST"_s));
}

TEST_F(FinishPicker, ARowThatStandsInTheScreenHidesWhileItIsEmpty)
{
    Open("FinishContainer { toggleGroup: ZelvorToggleGroup {} }");
    // QPointer turns null if the row is deleted, so the assertion below can tell hiding from
    // deletion and stops the test before a dead row is used.
    const QPointer<FinishContainer> row = &Get<FinishContainer>();
    row->UpdateState({});
    ui.Settle();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->isVisible());

    row->UpdateState(Material(1, 12).finishes);
    // Despite the method's name, the button is expected 12 from the left edge of the scene, not in
    // the middle.
    row->CenterToFinish(u"0.6"_s);
    EXPECT_EQ(row->GetSelectedFinishButton()->mapToScene({}).x(), 12);
    // An unknown id is logged as an error that lists the ids on offer; the check matches just the
    // beginning of that list of twelve.
    row->CenterToFinish(u"nowhere"_s);
    EXPECT_TRUE(log.Has(LogLevel::Error, u"available options: 0.0, 0.1"_s));
}

TEST_F(FinishPicker, ADragGoesToTheListOfItsAxisAndThePageSettlesOnARow)
{
    auto& page = OpenPage();
    page.PopulateFinishContainers(Material(5, 10), &group);
    const QQuickItem& row = ListOf(*page.GetButton(u"1.0"_s));
    const QQuickItem& list = ListOf(*page.Containers()[0]);

    // Moves 200 sideways and 5 down, so the row takes the whole gesture and the page stays at 0.
    ui.Drag({300, 230}, {100, 235});
    time.Advance(2);
    EXPECT_GT(ScrollOffset(row, Qt::Horizontal), 100);
    EXPECT_EQ(ScrollOffset(list), 0);
    EXPECT_FALSE(log.Has(LogLevel::Log, u"Vibrating"_s));

    // Now 160 up and 5 sideways: the page takes it and comes to rest exactly at the top of the
    // second row, with a vibration. Both drags begin over the rows, yet `reports` stays empty, so
    // a drag does not count as a pick.
    ui.Drag({200, 250}, {205, 90}, 16);
    time.Advance(2);
    EXPECT_EQ(ScrollOffset(list), page.Containers()[1]->y());
    EXPECT_TRUE(log.Has(LogLevel::Log, u"Vibrating: Selection"_s));
    EXPECT_THAT(reports, IsEmpty());

    ui.Wheel({200, 100}, -2);
    time.Advance(2);
    EXPECT_GT(ScrollOffset(list), page.Containers()[1]->y());
}

TEST_F(FinishPicker, APageThatIsOnlyALittleTooLongRestsAtItsEnd)
{
    auto& page = OpenPage();
    page.PopulateFinishContainers(Material(2, 2), &group);
    const QQuickItem& list = ListOf(*page.Containers()[0]);
    // Two rows overflow the page by less than a row, so the end of the range wins over the top of
    // a row. The check that the range is above 0 keeps the equality from holding trivially as 0 ==
    // 0.
    ui.Drag({200, 250}, {200, 100});
    time.Advance(2);
    EXPECT_GT(ScrollRange(list), 0);
    EXPECT_EQ(ScrollOffset(list), ScrollRange(list));
}

TEST_F(FinishPicker, TheWheelScrollsARowAndItsThumbnailsLoadAsTheyComeIntoView)
{
    GenericComponent material = Material(1, 12);
    material.finishes[0].image = u"missing.png"_s;
    material.finishes[11].image = u"red.png"_s;
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Just red.png is stored, so the first button keeps a null image and logs a warning.
    PutThumbnail(u"red.png"_s, red);

    auto& page = OpenPage();
    page.PopulateFinishContainers(material, &group);
    EXPECT_TRUE(ui.Shows(u"0.0 name"_s));
    EXPECT_FALSE(ui.Shows(u"0.11 name"_s));
    const auto& missing = FindItem<Picture>(*page.GetButton(u"0.0"_s));
    EXPECT_TRUE(missing.Image().isNull());
    EXPECT_TRUE(log.Has(LogLevel::Warning, u"Sprite not found missing.png"_s));

    // The last button starts out of view. The wait that follows ends when a Picture exists below
    // it, which FindItem needs on the next line.
    ui.Wheel({200, 70}, -10);
    // Left to the window's own frames, as in the app.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Descendants<Picture>(*page.GetButton(u"0.11"_s)).empty(); }));
    EXPECT_EQ(ColorOf(FindItem<Picture>(*page.GetButton(u"0.11"_s))), QColor(Qt::red));
}

TEST_F(FinishPicker, RemovingTheLastCustomFinishBringsTheHintBack)
{
    auto& page = OpenPage<CustomFinishCategoryPage>("CustomFinishCategoryPage");
    // Attached before the page is filled, so a signal sent while populating would be counted as
    // well.
    const QSignalSpy emptied(&page, &CustomFinishCategoryPage::OnContainerEmpty);
    ComponentDataFinish photo = Entry(u"photo"_s);
    photo.custom = true;
    // The name has the form of a translation key, and is expected on screen as it stands.
    photo.name = u"ui-toolkit-back"_s;
    page.PopulateFinishContainers({.finishes = {photo}}, &group);
    ui.Settle();
    EXPECT_THAT(ui.Texts(), ElementsAre(u"A"_s, u"ui-toolkit-back"_s, u"Add a finish from a photo"_s));

    // The delete button merely reports; the finish stays on the page, so GetButton can still find
    // it for the removal below.
    ui.Tap(u"deleteButton"_s);
    ui.Tap(u"importButton"_s);
    EXPECT_THAT(reports, ElementsAre(u"remove photo"_s, u"import"_s));

    page.RemoveFinish(u"photo"_s, page.GetButton(u"photo"_s));
    // Removing an id that is already gone, with a null button, is accepted and does not send the
    // signal a second time.
    page.RemoveFinish(u"photo"_s, nullptr);
    EXPECT_EQ(emptied.size(), 1);
    EXPECT_TRUE(ui.Shows(u"customFinishHint"_s));
}

TEST_F(FinishPicker, ATabReportsWhenItIsSwitchedOn)
{
    Open(R"(TabRow { MaterialTypeTab { objectName: "plain" } MaterialTypeTab { objectName: "divided" } })");
    PlainToggleGroup tabs;
    // Runs when a tab is tapped and does the switching itself. Each name is reported once, so
    // calling SetSelected from inside the callback does not lead back into it.
    const auto select = [&](MaterialTypeTab* tab) {
        reports << tab->TabText();
        tab->SetSelected(true, true);
    };
    auto& plain = Get<MaterialTypeTab>(u"plain"_s);
    auto& divided = Get<MaterialTypeTab>(u"divided"_s);
    plain.Initialize(u"Steel"_s, Material(1, 1), &tabs, select);
    // A tab may hold several components and searches them all: "0.1" is missing from the first one
    // here and found in the second.
    divided.Initialize(u"Stone"_s, std::vector{Material(1, 1), Material(1, 2)}, &tabs, select);

    ui.Tap(plain);
    ui.Tap(divided);
    EXPECT_THAT(reports, ElementsAre(u"Steel"_s, u"Stone"_s));
    EXPECT_FALSE(plain.IsSelected());
    EXPECT_FALSE(plain.ContainsFinish(u"0.1"_s));
    EXPECT_TRUE(divided.ContainsFinish(u"0.1"_s));
}

} // namespace
} // namespace Helvard::UI

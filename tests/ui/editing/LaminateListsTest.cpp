/*
 * Fills a row of laminate lists several times over and counts the buttons that are left, to show
 * that a repeated id adds none and that a new filling replaces the old one.
 */
#include "data/catalogue/GenericComponent.h"
#include "support/WidgetStage.h"
#include "ui/editing/walls/selectors/WallExtraComponentContainer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace Helvard::UI {
namespace {

class LaminateLists : public testing::Test, protected Testing::WidgetStage {
protected:
    static Data::GenericComponent List(const QString& id, const QString& name)
    {
        Data::GenericComponent list;
        list.id = id;
        list.name = name;
        return list;
    }

    /// The buttons that still exist, after the deletions that are due.
    std::size_t Buttons() const
    {
        // No event loop runs between the steps of the test, so buttons given to deleteLater would
        // still be counted. Pointers to such buttons are invalid after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Descendants<ComponentButton>(*window.contentItem()).size();
    }
};

TEST_F(LaminateLists, AListOfAnIdThatIsThereAlreadyGetsNoButtonAndNoneOutlivesTheRow)
{
    auto* row = Instantiate<WallExtraComponentContainer>(
        window.LoadTemplate(u"Helvard.Editing"_s, u"WallExtraComponentContainer"_s), window.contentItem());
    // The second LL1 is skipped although its name differs, so three lists give two buttons.
    row->PopulateLists({List(u"LL1"_s, u"Oak"_s), List(u"LL1"_s, u"Ash"_s), List(u"LL3"_s, u"Slate"_s)});
    EXPECT_EQ(Buttons(), 2u);
    EXPECT_TRUE(row->HasComponent(u"LL1"_s));

    row->PopulateLists({List(u"LL3"_s, u"Slate"_s)});
    EXPECT_EQ(Buttons(), 1u);
    row->PopulateLists({});
    EXPECT_EQ(Buttons(), 0u);
}

} // namespace
} // namespace Helvard::UI

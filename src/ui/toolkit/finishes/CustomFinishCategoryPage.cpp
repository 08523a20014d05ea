/*
 * Adds an import button and a hint for the empty state to the finish page. Populating and removing
 * let the base page change its rows first, then AdjustCustomUiElements fits the hint, the button's
 * place, the snapping and the focus to what is left.
 */
#include "ui/toolkit/finishes/CustomFinishCategoryPage.h"

#include "platform/core/Failure.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"

namespace Helvard::UI {

void CustomFinishCategoryPage::Initialize(FinishAction onFinishSelected, FinishAction onRemoveSelected,
                                          std::function<void()> onImportPressed, const QString& name)
{
    m_onImportPress = std::move(onImportPressed);
    FinishCategoryPage::Initialize(std::move(onFinishSelected), std::move(onRemoveSelected), {}, name);
}

void CustomFinishCategoryPage::PopulateFinishContainers(const Data::GenericComponent& materialTypeComponent,
                                                        ZelvorToggleGroup* finishToggleGroup)
{
    FinishCategoryPage::PopulateFinishContainers(materialTypeComponent, finishToggleGroup);
    // Counted from the rows, not the argument: the base returns early when it is given no
    // finishes, and the hint still has to be settled then.
    AdjustCustomUiElements(FinishCount() > 0);
}

void CustomFinishCategoryPage::PopulateFinishContainers(const std::vector<Data::GenericComponent>& categorizedFinishes,
                                                        ZelvorToggleGroup* finishToggleGroup)
{
    FinishCategoryPage::PopulateFinishContainers(categorizedFinishes, finishToggleGroup);
    AdjustCustomUiElements(FinishCount() > 0);
}

void CustomFinishCategoryPage::RemoveFinish(const QString& finishId, FinishButton* button)
{
    const bool hadFinishes = !Containers().empty();
    FinishCategoryPage::RemoveFinish(finishId, button);
    // Only the change from some rows to none counts, so a removal on an empty page does not signal
    // again.
    if (hadFinishes && Containers().empty()) {
        Log::Info(u"Custom container amount changed to 0"_s);
        AdjustCustomUiElements(false);
        emit OnContainerEmpty();
    }
}

void CustomFinishCategoryPage::ImportPressed()
{
    Log::Info(u"Import pressed"_s);
    if (const std::function<void()> action = m_onImportPress)
        action();
}

void CustomFinishCategoryPage::AdjustCustomUiElements(bool showFinishes)
{
    Require(m_tooltip, "hint").setVisible(!showFinishes);
    if (QQuickItem* last = ContentContainer()->childItems().constLast(); last != m_importButton)
        Require(m_importButton, "import button").stackAfter(last);
    Log::Info((showFinishes ? u"Hiding "_s : u"Showing "_s) + u"custom page tooltips"_s);

    // The scroll range depends on the new layout, so it is read afterwards; contents that fit get
    // no snapping.
    LayOutNow(*this);
    SetUseSnapping(ScrollRange(*Scroller()) > 0);
    ResetFocus();
}

} // namespace Helvard::UI

/*
 * Builds a page of category rows, keeps them in m_containers and passes picks and delete wishes on
 * to the handlers from Initialize. Given finishes, both PopulateFinishContainers overloads destroy
 * the old rows, add new ones through AddContainer and close with FinishPopulating, which lays the
 * page out; one groups a material by category itself, the other takes ready categories and adapts
 * them to the car shape. Selecting and focusing search the same rows and move the page through
 * m_snap, which OnUpdate drives.
 */
#include "ui/toolkit/finishes/FinishCategoryPage.h"

#include "app/localization/LocalizationController.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Failure.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"
#include "ui/toolkit/finishes/FinishCategories.h"

#include <algorithm>

namespace Helvard::UI {

FinishCategoryPage::FinishCategoryPage(QQuickItem* parent) : Widget(parent)
{
    // Without updates m_snap would not get its Update call each frame.
    SetUpdating(true);
}

// The import callback is not used here; CustomFinishCategoryPage keeps it for itself and passes an
// empty one.
void FinishCategoryPage::Initialize(FinishAction onFinishSelected, FinishAction onRemoveSelected, std::function<void()>,
                                    const QString& name)
{
    m_changeFinishAction = std::move(onFinishSelected);
    m_removeFinishAction = std::move(onRemoveSelected);
    setObjectName(name);
    SetUseSnapping(true);
}

void FinishCategoryPage::PopulateFinishContainers(const Data::GenericComponent& materialTypeComponent,
                                                  ZelvorToggleGroup* finishToggleGroup)
{
    // Returns before DestroyAll, so the rows of an earlier call stay.
    if (materialTypeComponent.finishes.empty()) {
        Log::Warning(u"Material %1 of %2 has no finishes"_s.arg(materialTypeComponent.id, objectName()));
        return;
    }

    const Data::ProductPtr product = Data::DataStore::Instance().SelectedProduct();
    DestroyAll(m_containers);
    for (const auto& [category, finishes] : FinishCategories::Group(materialTypeComponent)) {
        // Only rows built here can ask for a removal; the other overload passes an empty action.
        AddContainer(category, FinishCategories::CaptionKey(category, Require(product.get(), "selected product")),
                     finishes, finishToggleGroup, std::bind_front(&FinishCategoryPage::RemoveSelected, this));
    }
    FinishPopulating(materialTypeComponent.finishes.size());
    if (ScrollRange(*Scroller()) == 0)
        Log::Info(u"Disabled scrolling since contents fit the viewport"_s);
}

void FinishCategoryPage::PopulateFinishContainers(const std::vector<Data::GenericComponent>& categorizedFinishes,
                                                  ZelvorToggleGroup* finishToggleGroup)
{
    std::size_t finishCount = 0;
    for (const Data::GenericComponent& category : categorizedFinishes)
        finishCount += category.finishes.size();
    // Summed over all categories, since a list of empty ones is as good as none.
    if (finishCount == 0) {
        Log::Info(u"Material page %1 had no finishes"_s.arg(objectName()));
        return;
    }

    const Data::DesignPtr design = Data::DataStore::Instance().CurrentDesign();
    // Without a design the shape is a null string, which is not on OfferedFor's list, so nothing
    // is taken out.
    const QString carShape = design ? design->carShape : QString();
    DestroyAll(m_containers);
    for (const Data::GenericComponent& category : FinishCategories::OfferedFor(carShape, categorizedFinishes)) {
        // OfferedFor can empty a category that held DG07 alone, so this is checked on its result.
        if (category.finishes.empty())
            Log::Warning(u"Category %1 contained no finishes"_s.arg(category.name));
        else
            AddContainer(category.id, category.name, category.finishes, finishToggleGroup, {});
    }
    FinishPopulating(finishCount);
}

void FinishCategoryPage::AddContainer(const QString& categoryId, const QString& captionKey,
                                      const FinishContainer::Finishes& finishes, ZelvorToggleGroup* group,
                                      FinishAction removeAction)
{
    auto* container = Instantiate<CategorizedFinishContainer>(m_finishContainer, ContentContainer());
    container->setObjectName(captionKey);
    container->SetCategoryName(Translate(captionKey));
    container->SetCategoryId(categoryId);
    // Bound to the page's own method and not to m_changeFinishAction, so rows that exist already
    // use a handler that is set later.
    container->Initialize(std::bind_front(&FinishCategoryPage::FinishSelected, this), std::move(removeAction));
    container->UpdateState(finishes, group, {}, true, true, false);
    if (container->FinishCount() > 0)
        m_containers.push_back(container);
}

void FinishCategoryPage::FinishPopulating(std::size_t finishCount)
{
    m_snap.ForgetDrags();
    // Has to come before the scroll range is read, which would otherwise be measured on the old
    // layout.
    LayOutNow(*this);
    Log::Info(u"Created %1 containers for %2 with %3 finishes"_s.arg(QString::number(m_containers.size()), objectName(),
                                                                     QString::number(finishCount)));
}

void FinishCategoryPage::RemoveFinish(const QString& finishId, FinishButton* button)
{
    // A finish of several categories has a button in each, and the one that was pressed may be any of them.
    std::erase_if(m_containers, [&](CategorizedFinishContainer* container) {
        if (!container->HasFinish(finishId))
            return false;
        container->RemoveFinishButton(button);
        // The pressed button may sit in another row, so this row's own button for the id goes as
        // well.
        container->RemoveFinishButton(container->GetButton(finishId));
        if (container->FinishCount() == 0)
            Destroy(container);
        return container->FinishCount() == 0;
    });
}

int FinishCategoryPage::FinishCount() const
{
    // Not a count of distinct finishes: one that is held by two rows counts in both.
    int count = 0;
    for (const CategorizedFinishContainer* container : m_containers)
        count += container->FinishCount();
    return count;
}

CategorizedFinishContainer* FinishCategoryPage::FirstHolding(const QString& finishId) const
{
    const auto found = std::ranges::find_if(m_containers, [&](auto* row) { return row->HasFinish(finishId); });
    return found != m_containers.end() ? *found : nullptr;
}

FinishButton* FinishCategoryPage::GetButton(const QString& finishId) const
{
    const CategorizedFinishContainer* container = FirstHolding(finishId);
    return container ? container->GetButton(finishId) : nullptr;
}

void FinishCategoryPage::SelectFinish(const QString& finishId)
{
    // Searches from the end: a finish in rows 1 and 3 is chosen in row 3, while GetButton returns
    // the one in row 1.
    const auto last =
        std::find_if(m_containers.rbegin(), m_containers.rend(), [&](auto* row) { return row->HasFinish(finishId); });
    if (last == m_containers.rend()) {
        Log::Error(u"Could not find finish "_s + finishId);
        return;
    }
    (*last)->ChooseFinish(finishId);
    FocusOnContainer(**last, true);
}

FinishButton* FinishCategoryPage::ChooseDefaultFinish()
{
    // Just the first row is asked; a page without rows gives null.
    return m_containers.empty() ? nullptr : m_containers.front()->ChooseDefaultFinish(true);
}

void FinishCategoryPage::FocusOn(qreal position, bool snapTo)
{
    snapTo ? m_snap.JumpTo(position) : m_snap.GlideTo(position);
}

void FinishCategoryPage::FocusOnContainer(const QQuickItem& container, bool snapTo)
{
    // Rows added or removed just before may not have their final y yet.
    LayOutNow(*this);
    FocusOn(container.y(), snapTo);
}

void FinishCategoryPage::FocusOnFinish(const QString& finishId, bool snapTo)
{
    if (CategorizedFinishContainer* container = FirstHolding(finishId)) {
        // Two moves: the page goes to the row, then the row centres the finish within itself.
        FocusOnContainer(*container, snapTo);
        container->CenterToFinish(finishId);
    }
}

void FinishCategoryPage::FinishSelected(const QString& finishId, FinishButton* button) const
{
    // A copy, because the handler may set another.
    if (const FinishAction action = m_changeFinishAction)
        action(finishId, button);
}

void FinishCategoryPage::RemoveSelected(const QString& finishId, FinishButton* button) const
{
    // Copied as in FinishSelected, so the function stays alive even if the action is set anew
    // during the call.
    if (const FinishAction action = m_removeFinishAction)
        action(finishId, button);
}

void FinishCategoryPage::OnUpdate()
{
    m_snap.Update(FrameLoop::Instance().DeltaTime());
}

} // namespace Helvard::UI

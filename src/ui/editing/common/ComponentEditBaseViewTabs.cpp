// The tabs and pages of `ComponentEditBaseView`: making them, choosing one, and finding a finish in them.

#include "app/localization/LocalizationController.h"
#include "data/constants/FinishKeys.h"
#include "platform/ui/Items.h"
#include "ui/editing/common/ComponentEditBaseView.h"

#include <algorithm>

namespace Helvard::UI {

namespace {

// Throws when the tab is null or has no page yet. A tab therefore has to go through
// `CreateMaterialPage` or `CreateCustomPage` before anything here may show it.
FinishCategoryPage& PageOf(const MaterialTypeTab* tab)
{
    return Require(Require(tab, "tab").AssociatedPage(), "page of a tab");
}

// The page goes first because it is reached through its tab.
void DestroyWithPages(const ComponentEditBaseView::Tabs& tabs)
{
    for (MaterialTypeTab* tab : tabs) {
        Destroy(tab->AssociatedPage());
        Destroy(tab);
    }
}

} // namespace

// `content` is one component or a list of them, handed on to the tab as it is. The tab comes back
// without a page, and storing the pointer is left to the caller.
template <typename Content>
MaterialTypeTab* ComponentEditBaseView::CreateTab(const QString& name, Content content,
                                                  MaterialTypeTab::SelectAction selectAction)
{
    auto* tab = Instantiate<MaterialTypeTab>(m_materialTabTemplate, m_materialTabRoot);
    tab->Initialize(Translate(name), std::move(content), &m_materialTabToggleGroup, std::move(selectAction));
    // Read back from the tab, so it has to follow `Initialize`. A name that translates to "Wood"
    // gives the object name "Wood tab".
    tab->setObjectName(tab->TabText() + u" tab"_s);
    return tab;
}

// Everything that refers to the old tabs and their buttons goes with them. With `m_currentButton`
// cleared, the next `CategorySelected` resets the page's focus instead of looking for a finish.
void ComponentEditBaseView::DestroyTabs()
{
    DestroyWithPages(AllTabs());
    m_currentNormalTabs.clear();
    m_customTab.clear();
    m_currentButton.clear();
    m_finishToggleGroup.ClearToggles();
}

// Replaces the normal tabs and leaves `m_customTab` alone. A material without finishes gets no
// tab, so three materials of which one is empty make two tabs. The new tabs have no pages: call
// `CreateCategoryPages` before one is chosen.
void ComponentEditBaseView::PopulateMaterialTabs(const std::vector<Data::GenericComponent>& materialComponents)
{
    // `CategorySelected` forbids a group with nothing switched on. That is lifted here, since no
    // new tab is chosen yet.
    m_materialTabToggleGroup.SetAllowSwitchOff(true);
    // The exchange empties the member before the tabs are destroyed, so it holds no pointer to a
    // dead tab.
    DestroyWithPages(std::exchange(m_currentNormalTabs, {}));
    for (const Data::GenericComponent& material : materialComponents) {
        if (material.finishes.empty()) {
            Log::Warning(u"Material %1 had no finishes, skipping"_s.arg(objectName()));
            continue;
        }
        // The signal comes after the switch, so listeners find the new page already shown. The
        // custom tabs below switch pages without this signal.
        m_currentNormalTabs.push_back(CreateTab(material.name, material, [this](MaterialTypeTab* tab) {
            CategorySelected(tab);
            emit OnTabSelected(tab);
        }));
    }
}

void ComponentEditBaseView::CreateCustomTab(const QString& name, QPointer<MaterialTypeTab>& reference,
                                            Data::GenericComponent content)
{
    reference = CreateTab(name, std::move(content), [this](MaterialTypeTab* tab) { CategorySelected(tab); });
}

void ComponentEditBaseView::CreateCustomTab(const QString& name, QPointer<MaterialTypeTab>& reference,
                                            std::vector<Data::GenericComponent> categorizedContent)
{
    reference = CreateTab(name, std::move(categorizedContent), [this](MaterialTypeTab* tab) { CategorySelected(tab); });
}

void ComponentEditBaseView::CreateCustomTab(const QString& name, Data::GenericComponent content)
{
    CreateCustomTab(name, m_customTab, std::move(content));
}

// Destroys the page a tab had before making the new one, so it can be repeated for the same tabs.
void ComponentEditBaseView::CreateCategoryPages(const Tabs& materialTabs)
{
    for (MaterialTypeTab* tab : materialTabs) {
        Destroy(tab->AssociatedPage());
        CreateMaterialPage(tab);
    }
}

FinishCategoryPage* ComponentEditBaseView::CreateMaterialPage(MaterialTypeTab* associatedTab)
{
    return CreatePage(m_categoryPageTemplate, Require(associatedTab, "tab"), {});
}

// Differs from `CreateMaterialPage` in its template and in having a remove action; the other
// passes an empty one.
FinishCategoryPage* ComponentEditBaseView::CreateCustomPage(MaterialTypeTab* customTab)
{
    return CreatePage(m_customPageTemplate, Require(customTab, "tab"),
                      std::bind_front(&ComponentEditBaseView::ShowRemovePrompt, this));
}

// The page starts inactive and stays so until `CategorySelected` shows it. Its finishes join the
// toggle group shared by all pages, which lets `FocusOnFinish` clear every mark at once.
FinishCategoryPage* ComponentEditBaseView::CreatePage(QQmlComponent* pageTemplate, MaterialTypeTab& tab,
                                                      FinishAction removeAction)
{
    auto* page = Instantiate<FinishCategoryPage>(pageTemplate, m_categoryRoot);
    page->SetActive(false);
    page->Initialize(std::bind_front(&ComponentEditBaseView::FinishSelected, this), std::move(removeAction),
                     std::bind_front(&ComponentEditBaseView::ImportCustomMaterialPressed, this),
                     tab.TabText() + u" page"_s);
    if (tab.HasCategorizedComponents())
        page->PopulateFinishContainers(tab.CategorizedTypeComponents(), &m_finishToggleGroup);
    else
        page->PopulateFinishContainers(tab.AssociatedTypeComponent(), &m_finishToggleGroup);
    // `PageOf` depends on this link and throws without it.
    tab.SetAssociatedPage(page);
    return page;
}

// Skips inactive tabs. When none is active the result is null, which `PageOf` answers by throwing.
MaterialTypeTab* ComponentEditBaseView::FirstTab() const
{
    const Tabs tabs = AllTabs();
    const auto shown = std::ranges::find_if(tabs, &MaterialTypeTab::IsActive);
    return shown != tabs.end() ? *shown : nullptr;
}

void ComponentEditBaseView::CategorySelected(MaterialTypeTab* tab)
{
    CategorySelected(tab, AllTabs());
}

// Deselects every tab and hides every page before showing the target, so one page of `allTabs` at
// most is active afterwards. Each tab in the list needs a page, not just the target.
void ComponentEditBaseView::CategorySelected(MaterialTypeTab* targetTab, const Tabs& allTabs)
{
    // Fetched before anything changes, so a target without a page throws while the old page is
    // still showing.
    FinishCategoryPage& page = PageOf(targetTab);
    // A tab that was left by code must not stay switched on, or it would ignore the next tap.
    if (!targetTab->IsOn())
        m_materialTabToggleGroup.SetAllTogglesOff();
    for (MaterialTypeTab* tab : allTabs) {
        tab->SetSelected(false, false);
        PageOf(tab).SetActive(false);
    }
    page.SetActive(true);
    // The page has only just become active; laying it out now gives the focusing below current
    // positions to work with.
    LayOutNow(*this);

    const QString picked = m_currentButton ? m_currentButton->Finish().id : QString();
    // If the picked finish is F1, a tab that contains F1 opens focused on it, and one that doesn't
    // opens with its focus reset.
    if (m_currentButton && targetTab->ContainsFinish(picked)) {
        Log::Info(u"Focusing on finish "_s + picked);
        page.FocusOnFinish(picked, true);
    } else {
        Log::Info(m_currentButton ? u"Tab didn't contain finish %1. Resetting focus"_s.arg(picked)
                                  : u"No current button set"_s);
        page.ResetFocus();
    }
    targetTab->SetSelected(true, false);
    m_materialTabToggleGroup.SetAllowSwitchOff(false);
    Log::Info(u"Changed category page to "_s + page.objectName());
}

void ComponentEditBaseView::ShowFirstFinishOf(MaterialTypeTab* tab)
{
    CategorySelected(tab, AllTabs());
    PageOf(tab).ChooseDefaultFinish();
}

// An empty current finish ends here with an error and false. It does not reach the fallback of
// `FocusOnFinish`, so the shown page stays.
bool ComponentEditBaseView::FocusOnCurrentFinish(const Tabs& allTabs)
{
    const QString finish = CurrentFinish();
    if (finish.isEmpty())
        Log::Error(u"Could not determine current finish for "_s + m_componentType);
    return !finish.isEmpty() && FocusOnFinish(allTabs, finish);
}

// True only when a tab contains the finish. An empty id opens the first active tab with its
// default finish and still gives false; an unknown id changes nothing.
bool ComponentEditBaseView::FocusOnFinish(const Tabs& allTabs, const QString& targetFinishId)
{
    if (targetFinishId.isEmpty()) {
        Log::Info(u"Scenemanager couldn't find finish to focus on, focusing on first element"_s);
        ShowFirstFinishOf(FirstTab());
        return false;
    }
    const auto tab = std::ranges::find_if(allTabs, [&](auto* each) { return each->ContainsFinish(targetFinishId); });
    if (tab == allTabs.end())
        return false;

    CategorySelected(*tab, allTabs);
    // Clearing the group after the page switch and before `SelectFinish` leaves only the new marks
    // active, so the loop below centers only their rows.
    m_finishToggleGroup.SetAllTogglesOff(true);
    PageOf(*tab).SelectFinish(targetFinishId);
    for (ZelvorToggle* marked : m_finishToggleGroup.ActiveToggles())
        Require(Ancestor<FinishContainer>(*marked), "row").CenterToFinish(targetFinishId);
    Log::Info(u"Set focus to finish %1 in %2"_s.arg(targetFinishId, (*tab)->objectName()));
    return true;
}

// `NoFinish` gives null quietly, while a finish that no tab contains gives null with an error in
// the log.
FinishButton* ComponentEditBaseView::FindButton(const QString& finish) const
{
    if (finish == DataConstants::Finish::NoFinish)
        return nullptr;
    const Tabs tabs = AllTabs();
    // Searches from the back, unlike `FocusOnFinish`. If tabs A and B both contain a finish, this
    // returns the button in B, while `FocusOnFinish` opens A.
    const auto last = std::find_if(tabs.rbegin(), tabs.rend(), [&](auto* tab) { return tab->ContainsFinish(finish); });
    if (last != tabs.rend())
        return PageOf(*last).GetButton(finish);
    Log::Error(u"Unable to find tab that contains finish "_s + finish);
    return nullptr;
}

} // namespace Helvard::UI

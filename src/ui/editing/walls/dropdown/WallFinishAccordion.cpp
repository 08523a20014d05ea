/*
 * Builds an expander for each material it accepts, fills it with a row of finish buttons per
 * category, and later answers requests by finish id. Populate clears the old state, AddSection
 * makes the expander, and CreateTypeCategory fills a row and records each finish with its expander
 * and row in m_finishes. Lookup, focus, marking and removal go through that map, so it has to
 * change together with the buttons. All rows share one toggle group. Picks and removal requests
 * leave as signals.
 */
#include "ui/editing/walls/dropdown/WallFinishAccordion.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "platform/ui/Items.h"

#include <algorithm>

namespace Helvard::UI {

using Data::GenericComponent;

namespace {

/// By the first of each finish's categories, in the order in which these are met.
OrderedMap<QString, FinishContainer::Finishes> CategorizeFinishes(const GenericComponent& material)
{
    OrderedMap<QString, FinishContainer::Finishes> categories;
    // A finish without categories is kept: value(0) then gives an empty key, and such finishes
    // share one row. With categories [a, b], [b] and [a], the first and third finish land under a,
    // the second under b.
    for (const Data::ComponentDataFinish& finish : material.finishes)
        categories[finish.categories.value(0)].push_back(finish);
    return categories;
}

// An empty id stays empty, which CreateTypeCategory reports. An id the product does not list, or
// lists without a name, falls back to a built key: "oak" becomes "material-oak".
QString CategoryNameKey(const QString& categoryId, const Data::Product& product)
{
    if (categoryId.isEmpty())
        return {};
    const auto category = std::ranges::find(product.finishCategories, categoryId, &Data::FinishCategory::id);
    const bool named = category != product.finishCategories.end() && !category->name.isEmpty();
    return named ? category->name : u"material-"_s + categoryId;
}

} // namespace

DropdownGroupController& WallFinishAccordion::Group() const
{
    return Require(m_dropdownGroup, "accordion");
}

void WallFinishAccordion::Clear()
{
    // The toggle group, the map and the tip pointer refer to items inside the sections, so they
    // are emptied before the contents go.
    m_finishToggleGroup.ClearToggles();
    m_finishes.clear();
    m_customImportTip = nullptr;
    Group().ClearContents();
}

void WallFinishAccordion::Populate(const std::vector<GenericComponent>& materials, const Data::Product& product)
{
    Clear();
    int sectionCount = 0;
    for (const GenericComponent& material : materials) {
        // The custom material passes even when empty, because its section has to hold the import
        // tip and button.
        if (material.finishes.empty() && material.id != GenericComponent::CustomComponentId) {
            Log::Warning(u"Material %1 has no finishes, skipping expander creation"_s.arg(material.id));
            continue;
        }
        AddSection(material, product);
        ++sectionCount;
    }
    Log::Info(u"Created %1 materials"_s.arg(sectionCount));
}

void WallFinishAccordion::AddSection(const GenericComponent& material, const Data::Product& product)
{
    auto* section = Instantiate<DropdownExpander>(m_expanderTemplate, Group().ContentRoot());
    section->SetTitleText(Translate(material.name));
    section->setObjectName(material.id + u" expander"_s);
    // RowsOf finds the section again by this material id.
    Group().AddExpander(section, material.id);
    Log::Info(u"Added expander "_s + section->objectName());

    for (const auto& [category, finishes] : CategorizeFinishes(material))
        CreateTypeCategory(CategoryNameKey(category, product), finishes, *section);
    if (material.id == GenericComponent::CustomComponentId) {
        m_customImportTip = Instantiate(m_importTipTemplate, section->ContentRoot());
        // The tip shows only while the user has no finishes; RemoveCustomFinish uses the kept
        // pointer to bring it back.
        m_customImportTip->setVisible(material.finishes.empty());
        Instantiate(m_importButtonTemplate, section->ContentRoot());
    }
    Log::Info(u"Populated "_s + section->objectName());
}

void WallFinishAccordion::CreateTypeCategory(const QString& nameKey, const FinishContainer::Finishes& finishes,
                                             DropdownExpander& section)
{
    auto* row = Instantiate<CategorizedFinishContainer>(m_rowTemplate, section.ContentRoot());
    row->Initialize([this](const QString& finishId, FinishButton*) { emit FinishPicked(finishId); },
                    [this](const QString& finishId, FinishButton* button) { emit RemovalRequested(finishId, button); });
    // A missing name is logged, but the row is still filled, so its finishes remain on offer.
    if (nameKey.isEmpty())
        Log::Error(u"Creating wall finish category with no category"_s);
    else
        row->SetCategoryName(Translate(nameKey));
    row->setObjectName(row->CategoryName());
    row->UpdateState(finishes, &m_finishToggleGroup, {}, true, true, false);

    // Read from the row's buttons after UpdateState, so the map lists only finishes that have a
    // button.
    for (const FinishButton* button : row->FinishButtons())
        m_finishes.TryAdd(button->Finish().id, {button->Finish(), &section, row});
}

QQuickItem* WallFinishAccordion::RowsOf(const QString& materialId) const
{
    return Group().HasExpander(materialId) ? Group().GetExpander(materialId)->ContentRoot() : nullptr;
}

const Data::ComponentDataFinish* WallFinishAccordion::Find(const QString& finishId) const
{
    // The result points into the map entry rather than to a copy, so removing the finish or
    // clearing the accordion ends it.
    const FinishContext* context = m_finishes.Find(finishId);
    return context ? &context->finish : nullptr;
}

bool WallFinishAccordion::FocusOnFinish(const QString& finishId)
{
    const FinishContext* context = m_finishes.Find(finishId);
    if (!context) {
        Log::Error(u"Tried to focus on %1 but it is not available in the UI currently"_s.arg(finishId));
        return false;
    }
    // The rows of a closed section have no places yet.
    Open(*context->expander, 0);
    // y() is read only after the first call has opened the section. Open closes all sections
    // beforehand, so this call opens it afresh and scrolls to the row.
    Open(*context->expander, context->row->y());
    context->row->CenterToFinish(finishId);
    return true;
}

void WallFinishAccordion::Open(DropdownExpander& section, qreal offset)
{
    // The accordion scrolls only to a section that opens.
    Group().CloseExpanders(true);
    Group().OpenExpander(&section, offset, true);
}

void WallFinishAccordion::MarkFinish(const QString& finishId)
{
    m_finishToggleGroup.SetAllTogglesOff(true);
    if (const FinishContext* context = m_finishes.Find(finishId))
        context->row->SelectFinish(finishId, true);
}

void WallFinishAccordion::RemoveCustomFinish(const QString& finishId)
{
    // A copy, because the entry is removed next while its row and expander are still needed. The
    // finish must have an entry.
    const FinishContext removed = m_finishes.At(finishId);
    m_finishes.Remove(finishId);
    removed.row->RemoveFinishButton(removed.row->GetButton(finishId));
    if (removed.row->FinishCount() == 0) {
        Destroy(removed.row);
        Log::Info(u"Removed empty custom category"_s);
    }

    // Asked per section, not per row: with two categories of one finish each, removing one leaves
    // the other, and the tip stays hidden.
    const bool anyLeft =
        std::ranges::any_of(m_finishes, [&](const auto& entry) { return entry.second.expander == removed.expander; });
    Require(m_customImportTip, "hint").setVisible(!anyLeft);
    Open(*removed.expander, 0);
}

} // namespace Helvard::UI

/*
 * Fills the three pickers of one mixer material and passes the user's picks on. Every picker has
 * its own toggle group, so base, frame and list strip are chosen independently, and a toggle that
 * turns on becomes the page's signal for that role. The pickers have to be populated before
 * ChooseDefaults and GetDefaults, which go by their first entries.
 */
#include "ui/editing/floor/MaterialMixerPage.h"

#include "platform/core/Failure.h"

namespace Helvard::UI {

namespace {

void Populate(FinishContainer* picker, ZelvorToggleGroup& group, const FinishContainer::Finishes& finishes,
              const QString& role)
{
    // Empties the group before the picker fills it again, so that no button of an earlier
    // population remains in it.
    group.ClearToggles();
    Require(picker, "picker").UpdateState(finishes, &group, {}, true, true, false);
    if (finishes.empty())
        Log::Info(u"Hid %1 finishes because there were no finishes"_s.arg(role));
}

std::optional<Data::ComponentDataFinish> FirstOf(const FinishContainer* picker)
{
    const FinishButton* first = Require(picker, "picker").First();
    return first ? std::optional(first->Finish()) : std::nullopt;
}

} // namespace

void MaterialMixerPage::OnCreate()
{
    const auto report = [this](const ZelvorToggleGroup& group, auto event) {
        Connect(&group, &ZelvorToggleGroup::OnToggleActivated, this, [this, event](ZelvorToggle* toggle) {
            // A toggle that is not a mixer button has no finish to report and is passed over.
            if (auto* button = qobject_cast<MixerFinishButton*>(toggle))
                emit(this->*event)(button->Finish().id, button);
        });
    };
    report(m_baseFinishGroup, &MaterialMixerPage::OnBaseFinishChange);
    report(m_frameFinishGroup, &MaterialMixerPage::OnFrameFinishChange);
    report(m_listFinishGroup, &MaterialMixerPage::OnListFinishChange);
}

void MaterialMixerPage::PopulateBaseFinishes(const Finishes& finishes)
{
    Populate(m_baseFinishes, m_baseFinishGroup, finishes, u"base"_s);
}

void MaterialMixerPage::PopulateFrameFinishes(const Finishes& finishes)
{
    Populate(m_frameFinishes, m_frameFinishGroup, finishes, u"frame"_s);
}

void MaterialMixerPage::PopulateListFinishes(Finishes finishes)
{
    const Data::ComponentDataFinish blank = Data::ComponentDataFinish::Placeholder();
    // The blank is added only to actual strips: two strips make three entries, while none leaves
    // the picker empty and hidden. Standing first, the blank is also the default, so a stone mix
    // starts without a strip.
    if (!finishes.empty())
        finishes.insert(finishes.begin(), blank);
    Populate(m_listFinishes, m_listFinishGroup, finishes, u"list"_s);
    m_listFinishes->OverrideIcon(blank, m_noSelectionSprite);
}

void MaterialMixerPage::ChooseDefaults()
{
    for (FinishContainer* picker : {m_baseFinishes, m_frameFinishes, m_listFinishes})
        Require(picker, "picker").ChooseDefaultFinish(true);
}

MixChoice MaterialMixerPage::GetDefaults() const
{
    return {FirstOf(m_baseFinishes), FirstOf(m_frameFinishes), FirstOf(m_listFinishes)};
}

} // namespace Helvard::UI

/*
 * Moves the family sheet in and out, and turns the user's choice into signals. SetState sets the
 * direction, the mark and the selection together; a pressed family button changes the remembered
 * selection only. Select and Cancel both close through SetState and emit nothing when it refuses.
 */
#include "ui/editing/cop/CopFamilySelectionCard.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace Helvard::UI {

void CopFamilySelectionCard::PopulateFamilyCards(const std::vector<CopOptions::Category>& categories)
{
    // SetState replaces this only when it is given a family, so a refill has to drop the old one
    // here.
    m_initialFamilyOnOpening.reset();
    m_sheet->Populate(categories, std::bind_front(&CopFamilySelectionCard::OnCopFamilyChanged, this));
}

bool CopFamilySelectionCard::SetState(bool show, Family family, bool instant)
{
    if (m_animationRoutine.IsRunning()) {
        Log::Warning(u"Already animating family selection card"_s);
        return false;
    }

    // Set before the routine starts, because Animate takes its direction from it.
    m_isOpen = show;
    if (instant)
        m_sheet->SetPhase(show ? 1 : 0);
    else
        m_animationRoutine = StartRoutine(Animate());

    m_sheet->ClearMark();
    if (family) {
        m_initialFamilyOnOpening = family;
        if (!m_sheet->MarkFamily(*family))
            Log::Warning(u"Family selector error: no category holds "_s + family->id);
        Log::Info(u"Set initial family on opening "_s + family->ToString());
    }
    m_selectedFamily = std::move(family);
    return true;
}

void CopFamilySelectionCard::OnSelectPressed()
{
    // A copy, because SetState overwrites the member. The signal below carries a pointer to this
    // local, so a receiver must not keep it.
    const Family family = m_selectedFamily;
    if (!SetState(false, family, false))
        return;
    emit OnCardClosed();
    emit OnSelectionConfirmed(family ? &*family : nullptr);
}

void CopFamilySelectionCard::OnCancelPressed()
{
    if (SetState(false, m_initialFamilyOnOpening, false))
        emit OnCardClosed();
}

void CopFamilySelectionCard::OnCopFamilyChanged(const Data::CopModel& family)
{
    m_selectedFamily = family;
    Log::Info(u"New target family: "_s + family.id);
}

Routine CopFamilySelectionCard::Animate()
{
    const auto step = [this] { return FrameLoop::Instance().DeltaTime() / m_animationTime; };
    // With 0.25 s for the slide and frames of 0.1 s, progress is 0.4, then 0.8, and 1.2 ends the
    // loop.
    for (float progress = step(); progress < 1; progress += step()) {
        m_sheet->SetPhase(m_curve.valueForProgress(m_isOpen ? progress : 1 - progress));
        co_await NextFrame{};
    }
    // The loop stops short of the end, so the final phase is set exactly here.
    m_sheet->SetPhase(m_isOpen ? 1 : 0);
}

} // namespace Helvard::UI

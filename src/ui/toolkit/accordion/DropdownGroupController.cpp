/*
 * Keeps a list of sections, some of them also under a key, and turns their presses into open and
 * close calls. `OpenExpander` records where the scroll starts and should end, and the frame
 * signals of the moving section then carry the offset between the two. Sections are held by
 * guarded pointers, so one destroyed elsewhere reads as null.
 */
#include "ui/toolkit/accordion/DropdownGroupController.h"

#include "platform/core/Failure.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

void DropdownGroupController::OnCreate()
{
    for (QQuickItem* child : Require(m_containerLayoutGroup, "layout of the sections").childItems()) {
        if (auto* section = qobject_cast<DropdownExpander*>(child))
            AddExpander(section, section->objectName());
    }
}

void DropdownGroupController::AddExpander(DropdownExpander* section, const QString& key)
{
    Require(section, "section");
    // The key comes before the membership test, so a section that registered itself without a key
    // can still be given one. A taken key throws before anything has changed.
    if (!key.isEmpty() && !m_keyContainerMapping.TryAdd(key, section))
        throw Failure(u"%1 has a section %2 already"_s.arg(objectName(), key));
    if (std::ranges::find(m_sections, section, &QPointer<DropdownExpander>::data) != m_sections.end())
        return;

    m_sections.emplace_back(section);
    section->setParent(m_containerLayoutGroup);
    section->setParentItem(m_containerLayoutGroup);
    section->SetController(this);
    Connect(section, &DropdownExpander::OnContainerPressed, this,
            [this](DropdownExpander* pressed) { OpenExpander(pressed, 0, false); });
    // The start is taken again here, so an animation begun by a direct `SetState` also sets out
    // from the current offset.
    Connect(section, &DropdownExpander::OnAnimationStart, this,
            [this] { m_scrollerStartPosition = ScrollOffset(*m_scrollRect); });
    Connect(section, &DropdownExpander::OnAnimationFrame, this, &DropdownGroupController::FollowAnimation);
}

void DropdownGroupController::RemoveExpander(DropdownExpander* section, const QString& key)
{
    // A missing key is only logged; the section is still removed and destroyed.
    if (!key.isEmpty() && !m_keyContainerMapping.Remove(key))
        Log::Error(u"Tried to remove key mapped expander %1 but it was not present"_s.arg(key));
    if (!section)
        return;
    std::erase_if(m_sections, [&](const auto& member) { return member == section; });
    if (m_openSection == section)
        m_openSection.clear();
    section->disconnect(this);
    section->SetController(nullptr);
    Destroy(section);
}

void DropdownGroupController::ClearContents()
{
    // The list is emptied first, because `RemoveExpander` erases from `m_sections` and would
    // otherwise upset this loop.
    for (const QPointer<DropdownExpander>& section : std::exchange(m_sections, {}))
        RemoveExpander(section, {});
    m_keyContainerMapping = {};
    SetScrollOffset(*m_scrollRect, 0);
}

DropdownExpander* DropdownGroupController::GetExpander(const QString& key) const
{
    if (const QPointer<DropdownExpander>* section = m_keyContainerMapping.Find(key))
        return *section;

    const std::vector<QString> known = m_keyContainerMapping.Keys();
    const QStringList keys(known.begin(), known.end());
    Log::Error(uR"(Tried to fetch expander "%1" but it was not present in %2 (contents: %3))"_s.arg(key, objectName(),
                                                                                                    keys.join(u", ")));
    return nullptr;
}

void DropdownGroupController::OpenExpander(DropdownExpander* target, qreal offset, bool instant)
{
    m_scrollerStartPosition = ScrollOffset(*m_scrollRect);
    // The target is worked out before any section changes state; `OffsetOf` counts closed heights,
    // so a section about to close does not distort it.
    m_scrollerEndPosition = offset + OffsetOf(Require(target, "section"));
    if (m_allowMultipleOpen) {
        target->SetState(!target->IsOpen(), instant);
        return;
    }

    if (m_openSection && m_openSection != target) {
        m_openSection->SetState(false, instant);
        // A section that is still opening drops an animated change, and would stay open beside the new one.
        m_openSection->SetState(false, true);
    }
    // Without `m_allowClosing` this is always true, and a press on the open section changes
    // nothing.
    target->SetState(!m_allowClosing || !target->IsOpen(), instant);
    // The target is remembered even if it has just closed; closing it again later has no effect.
    m_openSection = target;
}

void DropdownGroupController::CloseExpanders(bool instant)
{
    for (const auto& [key, section] : m_keyContainerMapping) {
        if (section)
            section->SetState(false, instant);
    }
}

// Adds up the closed heights of the members before the target and returns the top of the one that
// should stay in view above it. With heights of 50, spacing of 10 and one expander above the
// focus, the third section has tops 0, 60 and 120 and yields 60. The first yields 0, as the index
// stops at 0.
qreal DropdownGroupController::OffsetOf(const DropdownExpander& target) const
{
    const qreal spacing = m_containerLayoutGroup->property("spacing").toReal();
    std::vector<qreal> tops{0};
    for (const QQuickItem* child : m_containerLayoutGroup->childItems()) {
        if (child == &target)
            return tops[static_cast<std::size_t>(std::max(std::ssize(tops) - 1 - m_numberOfExpandersAboveFocus, 0L))];
        const auto* element = dynamic_cast<const IDropdownGroupElement*>(child);
        // Hidden members take no room. While the accordion itself is hidden, its children all
        // report as invisible, so they are all counted then.
        if (element && element->Controller() == this && (child->isVisible() || !isVisible()))
            tops.push_back(tops.back() + element->ClosedSize().height() + spacing);
    }
    return 0;
}

void DropdownGroupController::FollowAnimation(const DropdownExpander* section, float sample)
{
    // The section has just been drawn at a new phase, so the layout is brought up to date before
    // the offset is set.
    LayOutNow(*this);
    // Some easing curves overshoot 0 or 1, which would scroll past either end.
    const qreal shown = std::clamp(sample, 0.0f, 1.0f);
    // Opening from 200 towards 60 stands at 130 halfway. Closing from 200 stands at 100 halfway
    // and ends at the top.
    SetScrollOffset(*m_scrollRect, section->IsOpen() ? std::lerp(m_scrollerStartPosition, m_scrollerEndPosition, shown)
                                                     : m_scrollerStartPosition * shown);
}

DropdownGroupController* SimpleExpanderElement::Controller() const
{
    return Ancestor<DropdownGroupController>(*this);
}

} // namespace Helvard::UI

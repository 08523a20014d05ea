/*
 * Cross-fades stacked pages by swipe and by frame. Initialize collects the pages and makes their
 * dots, and FadePage then derives opacity, input, dot colour and title scale from one amount.
 * While a finger is down, FollowDrag sets the amounts; otherwise OnUpdate carries the current page
 * on to full opacity from wherever the drag left it. Page opacity is itself the state of the fade,
 * so nothing else stores its progress.
 */
#include "ui/toolkit/scene/UIThemePagesScript.h"

#include "platform/core/FrameLoop.h"
#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"
#include "ui/toolkit/toggles/Transitions.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

namespace {

/// Pixels of swipe for a whole page.
constexpr qreal TurnDragThreshold = 150;
constexpr qreal InteractivityThreshold = 0.5;
/// Opacity a frame.
constexpr qreal AutoLerpAmount = 0.02;
constexpr qreal TitleImageInactiveScale = 1.3;
constexpr qreal TitleImageActiveScale = 1;
/// Seconds in which the first page's opening zoom would change the scale by 1.
constexpr qreal StartLerpTime = 5;

} // namespace

UIThemePagesScript::UIThemePagesScript(QQuickItem* parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    SetUpdating(true);
}

void UIThemePagesScript::Initialize()
{
    // Emptying the list first lets Initialize run again without keeping old pages or their dots.
    for (const Page& page : std::exchange(m_pages, {}))
        Destroy(page.dot);
    for (QQuickItem* child : childItems()) {
        const std::vector<QQuickItem*> tree = ItemTree(*child);
        // Children without a "Content" item are skipped, so other items may sit among the pages.
        if (const auto content = std::ranges::find(tree, u"Content"_s, &QObject::objectName); content != tree.end()) {
            QQuickItem& titleImage = FindItem(FindItem(*child, u"Background Mask"_s), u"Background Image"_s);
            m_pages.push_back({child, *content, &titleImage, Instantiate(m_dotPrototype, m_dotRow)});
        }
    }
    Require(m_dotRow, "row of dots").setVisible(PageCount() != 1);
    Reset();
}

void UIThemePagesScript::Reset()
{
    m_pageIndex = 0;
    // Starts the opening zoom at 1.3; OnUpdate lowers it to 1 in 0.3 * 5 = 1.5 seconds.
    m_startLerp = TitleImageInactiveScale;
    for (int index = 0; index < PageCount(); ++index) {
        FadePage(index, index == 0 ? 1 : 0);
        SetScrollOffset(*PageAt(index).content, 0, Qt::Horizontal);
    }
}

void UIThemePagesScript::FadePage(int index, qreal amount) const
{
    const Page& page = PageAt(index);
    // Callers may pass amounts outside 0..1, as OnUpdate does with 1.02 on a page that is fully
    // shown.
    const qreal shown = std::clamp(amount, 0.0, 1.0);
    page.item->setOpacity(shown);
    // In a cross-fade the two amounts add up to 1, so input passes from one page to the other at
    // the halfway point.
    page.item->setEnabled(shown >= InteractivityThreshold);
    page.dot->setProperty("color", BlendColors(m_inactiveColor, m_activeColor, static_cast<float>(shown)));
    page.titleImage->setScale(std::lerp(TitleImageInactiveScale, TitleImageActiveScale, shown));
}

void UIThemePagesScript::RewindOtherPages() const
{
    for (int index = 0; index < PageCount(); ++index) {
        if (index != m_pageIndex)
            SetScrollOffset(*PageAt(index).content, 0, Qt::Horizontal);
    }
}

void UIThemePagesScript::OnUpdate()
{
    if (m_pages.empty())
        return;

    if (const qreal before = PageAt(m_pageIndex).item->opacity(); !m_dragging) {
        const qreal amount = before + AutoLerpAmount;
        // True only in the frame that completes a fade, so the other pages scroll back once, just
        // as they vanish.
        if (before < 1 && amount >= 1)
            RewindOtherPages();
        for (int index = 0; index < PageCount(); ++index) {
            // Pages already at zero are left alone. One still visible gets the rest: at an amount
            // of 0.7 it is set to 0.3.
            if (index == m_pageIndex || PageAt(index).item->opacity() > 0)
                FadePage(index, index == m_pageIndex ? amount : 1 - amount);
        }
    }
    // Comes after the fading because FadePage also sets the first page's title scale, which the
    // zoom must override.
    if (m_startLerp > TitleImageActiveScale) {
        PageAt(0).titleImage->setScale(m_startLerp);
        m_startLerp -= FrameLoop::Instance().DeltaTime() / StartLerpTime;
    }
}

qreal UIThemePagesScript::FollowDrag(qreal x) const
{
    // Swiping left is positive: 75 pixels to the left give 0.5, and anything beyond 150 counts as
    // one whole page.
    const qreal turn = std::clamp((m_dragStartX - x) / TurnDragThreshold, -1.0, 1.0);
    const int neighbour = m_pageIndex + (turn < 0 ? -1 : 1);
    // Before the first page, after the last or with no pages at all there is no neighbour, and 0
    // keeps a release from turning.
    if (neighbour < 0 || neighbour >= PageCount())
        return 0;
    FadePage(neighbour, std::abs(turn));
    FadePage(m_pageIndex, 1 - std::abs(turn));
    return turn;
}

void UIThemePagesScript::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    m_dragStartX = event->position().x();
}

void UIThemePagesScript::mouseMoveEvent(QMouseEvent* event)
{
    FollowDrag(event->position().x());
}

void UIThemePagesScript::mouseReleaseEvent(QMouseEvent* event)
{
    // Half a page, or 75 pixels, is enough to turn. Only the index changes here; OnUpdate finishes
    // the fade from the present opacities, or fades back after a shorter swipe.
    if (const qreal turn = FollowDrag(event->position().x()); std::abs(turn) >= InteractivityThreshold) {
        m_pageIndex += turn < 0 ? -1 : 1;
        RewindOtherPages();
    }
    m_dragging = false;
}

} // namespace Helvard::UI

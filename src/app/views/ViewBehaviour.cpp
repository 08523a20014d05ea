/*
 * Shows a screen with its visible lists scrolled back to the top, and tells where content starts
 * below the top bar.
 */
#include "app/views/ViewBehaviour.h"

#include "platform/ui/Items.h"
#include "platform/ui/Scrolling.h"

namespace Helvard::UI {
namespace {

constexpr qreal DefaultTopBarHeight = 54;

} // namespace

void ViewBehaviour::Enable()
{
    // Comes first, because SetScrollersToTop passes over lists that are not visible.
    SetActive(true);
    SetScrollersToTop();
}

qreal ViewBehaviour::ContentTopHeight() const
{
    return m_topBar ? m_topBar->height() : DefaultTopBarHeight;
}

void ViewBehaviour::SetScrollersToTop()
{
    for (QQuickItem* item : ItemTree(*this)) {
        if (item->isVisible() && IsScrollList(*item))
            SetScrollOffset(*item, 0);
    }
}

} // namespace Helvard::UI

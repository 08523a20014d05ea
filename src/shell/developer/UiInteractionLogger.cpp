/*
 * Looks at the touches on each update and, for exactly one, logs the named visible items of the
 * window that contain its position.
 */
#include "shell/developer/UiInteractionLogger.h"

#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/Items.h"

#include <QQuickWindow>

namespace Helvard::Utilities {

void UiInteractionLogger::OnUpdate()
{
    const std::vector<UI::Touch>& touches = UI::Input::Instance().Touches();
    if (touches.size() != 1)
        return;
    const UI::Touch& touch = touches.front();
    const bool isMouse = touch.fingerId < 0;
    // A click is logged once, as it begins. A finger is logged in every phase, so a drag shows
    // what it passes over.
    if (isMouse && touch.phase != UI::TouchPhase::Began)
        return;

    QString names;
    for (const QQuickItem* item : UI::ItemTree(*window()->contentItem())) {
        // Prepending reverses the order of the walk: `panel` and then `button` gives `button |
        // panel | `.
        if (item->isVisible() && !item->objectName().isEmpty() && item->contains(item->mapFromScene(touch.position)))
            names.prepend(item->objectName() + u" | "_s);
    }
    Log::Info(u"Objects under touch: "_s + names);
}

} // namespace Helvard::Utilities

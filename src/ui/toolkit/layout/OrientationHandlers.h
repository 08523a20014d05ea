#pragma once

#include "platform/ui/Items.h"
#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Lays itself out one way upright and another on its side. Most handlers only bind to `landscape`.
class IUILayoutOrientationHandler : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(OrientationHandler)
    Q_PROPERTY(bool landscape MEMBER m_landscape NOTIFY landscapeChanged)

public:
    Q_INVOKABLE virtual void ChangeToPortrait() { setProperty("landscape", false); }
    Q_INVOKABLE virtual void ChangeToLandscape() { setProperty("landscape", true); }

signals:
    void landscapeChanged();

private:
    bool m_landscape = false;
};

/// Makes the item named "Title" the first of its siblings in landscape, and the last in portrait.
class UIMaterialContentLayoutUpdater : public IUILayoutOrientationHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void ChangeToPortrait() override
    {
        if (QQuickItem* last = Title().parentItem()->childItems().constLast(); last != &Title())
            Title().stackAfter(last);
    }

    void ChangeToLandscape() override
    {
        if (QQuickItem* first = Title().parentItem()->childItems().constFirst(); first != &Title())
            Title().stackBefore(first);
    }

private:
    QQuickItem& Title() { return FindItem(*this, u"Title"_s); }
};

} // namespace Helvard::UI

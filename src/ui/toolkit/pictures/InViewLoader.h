#pragma once

#include "platform/ui/Items.h"
#include "platform/ui/Widget.h"
#include "ui/toolkit/pictures/Picture.h"
#include "ui/toolkit/pictures/ViewWatcher.h"

#include <QQmlComponent>

namespace Helvard::UI {

/// Makes its child only when it first comes into view. Give it a size of its own.
class InViewLoader : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* content MEMBER m_content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    using Widget::Widget;

protected:
    void OnCreate() override { m_watcher.Watch(); }

private:
    void Load()
    {
        // Its pictures are too late for this frame's look at what is in view, and would be blank for one frame.
        for (Picture* picture : Descendants<Picture>(InstantiateItem(m_content, this)))
            picture->LoadIfInView();
    }

    QQmlComponent* m_content = nullptr;
    ViewWatcher m_watcher{*this, [this] { Load(); }};
};

} // namespace Helvard::UI

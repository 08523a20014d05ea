#pragma once

#include "platform/ui/Widget.h"

#include <QColor>
#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// A carousel of pages that lie on top of each other and cross-fade as the user swipes. A page is a child that holds
/// a scroll list named "Content", and a "Background Image" inside a "Background Mask".
class UIThemePagesScript : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// The template of a page's dot, which has a `color`, and the dots' parent.
    Q_PROPERTY(QQmlComponent* dotPrototype MEMBER m_dotPrototype)
    Q_PROPERTY(QQuickItem* dotRow MEMBER m_dotRow)
    Q_PROPERTY(QColor pageIndicatorActiveColor MEMBER m_activeColor)
    Q_PROPERTY(QColor pageIndicatorInactiveColor MEMBER m_inactiveColor)

public:
    explicit UIThemePagesScript(QQuickItem* parent = nullptr);

    /// Finds the pages; until then the carousel does nothing.
    Q_INVOKABLE void Initialize();
    int PageIndex() const { return m_pageIndex; }

protected:
    void OnShow() override { Reset(); }
    void OnUpdate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { m_dragging = false; }

private:
    struct Page {
        QQuickItem* item;
        QQuickItem* content;
        QQuickItem* titleImage;
        QQuickItem* dot;
    };

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const Page& PageAt(int index) const { return m_pages[static_cast<std::size_t>(index)]; }
    void Reset();
    void FadePage(int index, qreal amount) const;
    void RewindOtherPages() const;
    /// Fades towards the neighbour that a drag to `x` leads to. Gives how far: -1 is the previous page, 1 the next.
    qreal FollowDrag(qreal x) const;

    QQmlComponent* m_dotPrototype = nullptr;
    QQuickItem* m_dotRow = nullptr;
    QColor m_activeColor = Qt::white;
    QColor m_inactiveColor = Qt::gray;
    std::vector<Page> m_pages;
    int m_pageIndex = 0;
    qreal m_dragStartX = 0;
    qreal m_startLerp = 0;
    bool m_dragging = false;
};

} // namespace Helvard::UI

#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// A column in which one child can be slid to the top.
class SlidingLayoutChanger : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SlidingLayoutChangerBase)
    Q_PROPERTY(QQuickItem* layoutGroup MEMBER m_layoutGroup)
    /// A rate, in spite of its name: the share of the slide that passes in a second.
    Q_PROPERTY(float animationDuration MEMBER m_animationDuration NOTIFY slidingChanged)
    Q_PROPERTY(bool sliding MEMBER m_sliding NOTIFY slidingChanged)

public:
    /// Ignored while a slide runs.
    Q_INVOKABLE void MoveToFirst(QQuickItem* target, bool instant);

signals:
    void AnimationFinished();
    void slidingChanged();

protected:
    void OnHide() override { setProperty("sliding", false); }
    /// The space bar tries the slide out on the second child.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Routine AwaitSlide();

    QQuickItem* m_layoutGroup = nullptr;
    float m_animationDuration = 0.5f;
    bool m_sliding = false;
};

} // namespace Helvard::UI

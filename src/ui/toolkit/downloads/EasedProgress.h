#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// A shown value that follows its target, by a share of the remaining way each frame. Both go from 0 to 1.
class EasedProgress : public Widget {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(float easingSpeed MEMBER m_easingSpeed)
    Q_PROPERTY(float fillAmount READ FillAmount NOTIFY fillAmountChanged)

public:
    explicit EasedProgress(QQuickItem* parent = nullptr);

    /// The target.
    float Progress() const { return m_setPoint; }
    virtual void SetProgress(float progress) { m_setPoint = progress; }
    /// Sets the target and the shown value.
    virtual void SkipTo(float progress);
    float FillAmount() const { return m_shown; }

signals:
    void fillAmountChanged();

protected:
    void OnUpdate() override;

private:
    float m_easingSpeed = 0.2f;
    float m_setPoint = 0;
    float m_shown = 0;
};

class DownloadIndicatorFill : public EasedProgress {
    Q_OBJECT
    QML_NAMED_ELEMENT(DownloadIndicatorFillBase)

public:
    void Reset() { SkipTo(0); }
};

/// A bar that grows from one edge.
class DownloadIndicatorScaleTransform : public EasedProgress {
    Q_OBJECT
    QML_NAMED_ELEMENT(DownloadIndicatorScaleTransformBase)
    /// The target never moves backwards, but by `SkipTo`.
    Q_PROPERTY(bool preventBacking MEMBER m_preventBacking)

public:
    void SetProgress(float progress) override;
    void SkipTo(float progress) override;

private:
    bool m_preventBacking = true;
};

} // namespace Helvard::UI

#pragma once

#include "platform/ui/Widget.h"
#include "ui/toolkit/toggles/PlainToggle.h"

#include <QEasingCurve>
#include <QVector2D>

namespace Helvard::UI {

/// A sliding panel for tuning how brushed steel is drawn. It changes the shaders' values, but not the quality level,
/// and is active in a development setup only.
class AnisotropyDebuggerContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnisotropyDebuggerContainerBase)
    Q_PROPERTY(Helvard::UI::PlainToggle* effectToggle MEMBER m_effectToggle)
    /// While it is on, the samples follow the frame rate.
    Q_PROPERTY(Helvard::UI::PlainToggle* dynamicToggle MEMBER m_dynamicToggle)
    Q_PROPERTY(QQuickItem* samplesSlider MEMBER m_samplesSlider)
    Q_PROPERTY(QQuickItem* strengthSlider MEMBER m_strengthSlider)
    /// The least and the greatest share of the target frame rate at which the samples are left alone.
    Q_PROPERTY(QVector2D adjustmentExtents MEMBER m_adjustmentExtents)
    Q_PROPERTY(QEasingCurve slideCurve MEMBER m_slideCurve)
    /// From 0, hidden, to 1.
    Q_PROPERTY(qreal slide MEMBER m_slide NOTIFY slideChanged)

public:
    using Widget::Widget;

    /// Slides in or out, unless it is sliding.
    Q_INVOKABLE void ToggleVisibility();
    Q_INVOKABLE void OpenMeshInspector();

    /// Rounds up.
    Q_INVOKABLE void SetSamples(qreal samples);
    Q_INVOKABLE void SetStrength(float strength);
    /// From 0, low, to 3, very high.
    Q_INVOKABLE void ApplySamplesPreset(int preset);

signals:
    void slideChanged();

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    void SetEffect(bool on);
    void SetDynamicAdjustment(bool on);
    Routine Slide();
    Routine AdjustDynamically();
    void AdjustSamples(float frameRateRatio);

    PlainToggle* m_effectToggle = nullptr;
    PlainToggle* m_dynamicToggle = nullptr;
    QQuickItem* m_samplesSlider = nullptr;
    QQuickItem* m_strengthSlider = nullptr;
    QVector2D m_adjustmentExtents;
    QEasingCurve m_slideCurve;
    RoutineHandle m_slideRoutine;
    RoutineHandle m_adjustmentRoutine;
    qreal m_slide = 0;
    bool m_open = false;
};

} // namespace Helvard::UI

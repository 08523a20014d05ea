#pragma once

#include "ui/toolkit/accordion/IDropdownGroupElement.h"
#include "ui/toolkit/toggles/PhasedControl.h"

#include <QEasingCurve>
#include <QPointer>

Q_MOC_INCLUDE("ui/toolkit/accordion/DropdownGroupController.h")

namespace Helvard::UI {

/// A section that opens and closes below its header. Its `phase` is how much of the content shows.
class DropdownExpander : public PhasedControl, public IDropdownGroupElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownExpanderBase)
    Q_PROPERTY(QString titleText READ TitleText WRITE SetTitleText NOTIFY titleTextChanged)
    /// Set it only as the state to start in.
    Q_PROPERTY(bool isOpen MEMBER m_isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(Helvard::UI::DropdownGroupController* controller READ Controller WRITE SetController)
    Q_PROPERTY(bool useAnimations READ UseAnimations WRITE SetUseAnimations)
    Q_PROPERTY(QEasingCurve easing MEMBER m_easing)
    /// Seconds.
    Q_PROPERTY(float duration MEMBER m_duration)
    Q_PROPERTY(QQuickItem* contentRoot MEMBER m_contentRoot)
    Q_PROPERTY(QQuickItem* headerArea MEMBER m_headerArea)
    /// Only a press on one of `targetElements` counts.
    Q_PROPERTY(bool restrictOpenerElements MEMBER m_restrictOpenerElements)
    Q_PROPERTY(QQmlListProperty<QQuickItem> targetElements READ TargetElements CONSTANT)
    Q_PROPERTY(QQmlListProperty<Helvard::UI::RectTransformScaleTransition> scaleTransitions READ Scales CONSTANT)

public:
    using PhasedControl::PhasedControl;

    DropdownGroupController* Controller() const override;
    void SetController(DropdownGroupController* controller);
    QSizeF ClosedSize() const override { return m_headerArea ? m_headerArea->size() : QSizeF(0, 0); }
    QString Name() const override { return objectName(); }

    const QString& TitleText() const { return m_titleText; }
    void SetTitleText(const QString& text);
    bool UseAnimations() const { return m_useAnimations; }
    void SetUseAnimations(bool use) { m_useAnimations = use; }
    /// The parent of the rows: make them under it. The section's height follows theirs.
    QQuickItem* ContentRoot() const { return m_contentRoot; }

    bool IsOpen() const { return m_isOpen; }
    /// An animated change is dropped while another is running.
    void SetState(bool open, bool instant);

    /// Makes `child` the last row, and owns it from now on.
    void AddChild(QQuickItem* child);
    /// Destroys the row.
    void RemoveChild(QQuickItem* child);

signals:
    void OnContainerPressed(Helvard::UI::DropdownExpander* section);
    void OnAnimationStart(Helvard::UI::DropdownExpander* section);
    /// Also raised, once, by an instant change.
    void OnAnimationFrame(Helvard::UI::DropdownExpander* section, float phase);
    void OnAnimationEnd(Helvard::UI::DropdownExpander* section);
    void titleTextChanged();
    void isOpenChanged();

protected:
    void OnCreate() override;
    void OnHide() override { Draw(m_isOpen ? 1 : 0); }
    bool TakesPressAt(QPointF position) const override;
    void OnClick(QPointF position) override;

private:
    QQmlListProperty<QQuickItem> TargetElements() { return {this, &m_targetElements}; }
    QQmlListProperty<RectTransformScaleTransition> Scales() { return {this, &m_scaleTransitions}; }

    void Draw(float phase);
    void Transition(float phase);
    Routine Animate();

    QString m_titleText;
    QPointer<DropdownGroupController> m_groupController;
    QQuickItem* m_contentRoot = nullptr;
    QQuickItem* m_headerArea = nullptr;
    QList<QQuickItem*> m_targetElements;
    QList<RectTransformScaleTransition*> m_scaleTransitions;
    QEasingCurve m_easing = QEasingCurve::InOutQuad;
    RoutineHandle m_animation;
    float m_duration = 0.25f;
    bool m_useAnimations = true;
    bool m_restrictOpenerElements = false;
    bool m_isOpen = false;
};

} // namespace Helvard::UI

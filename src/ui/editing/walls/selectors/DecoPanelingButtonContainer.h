#pragma once

#include "ui/toolkit/pickers/DecoMirrorButton.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QEasingCurve>
#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// Shows the deco package of the current design, and opens into a button for each. It closes again after a choice,
/// which it only reports: the editor changes the design.
class DecoPanelingButtonContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(DecoPanelingButtonContainerBase)
    Q_PROPERTY(QQmlComponent* decoMirrorButtonTemplate MEMBER m_buttonTemplate)
    Q_PROPERTY(QQuickItem* mirrorButtonContainer MEMBER m_mirrorButtonContainer)
    Q_PROPERTY(QEasingCurve transitionCurve MEMBER m_transitionCurve)
    /// Seconds.
    Q_PROPERTY(float transitionTime MEMBER m_transitionTime)
    Q_PROPERTY(QString selectedTypeText MEMBER m_selectedTypeText NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedImagePath MEMBER m_selectedImagePath NOTIFY selectionChanged)
    /// From 0, closed, to 1. Neither view takes input in between.
    Q_PROPERTY(float phase MEMBER m_phase NOTIFY phaseChanged)

public:
    using Widget::Widget;

    /// Replaces the buttons, and closes at once.
    void Initialize(const std::vector<Data::GenericComponent>& mirrorTypes);
    /// An animated change is dropped, with an error line, while another runs.
    void SetPanelState(bool open, bool instant);
    Q_INVOKABLE void OpenPanel();
    void SetAnimationPhase(float phase);
    void SetSelectedUIElements(const Data::GenericComponent& selection);

signals:
    void OnDecoPackageChange(const Helvard::Data::GenericComponent& package);
    void selectionChanged();
    void phaseChanged();

protected:
    void OnCreate() override;

private:
    /// Null when the design has no package, or one that is not on offer.
    DecoMirrorButton* ButtonOfCurrentPackage() const;
    void OnMirrorSelected(ZelvorToggle* toggle);
    Routine Animate(bool open);

    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_mirrorButtonContainer = nullptr;
    QEasingCurve m_transitionCurve = QEasingCurve::InOutQuad;
    float m_transitionTime = 0.2f;
    ZelvorToggleGroup m_toggleGroup;
    std::vector<DecoMirrorButton*> m_currentMirrorButtons;
    RoutineHandle m_animationRoutine;
    QString m_selectedTypeText;
    QString m_selectedImagePath;
    float m_phase = 0;
};

} // namespace Helvard::UI

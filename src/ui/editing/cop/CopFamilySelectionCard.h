#pragma once

#include "ui/editing/cop/CopFamilySheet.h"

#include <QEasingCurve>

#include <optional>

namespace Helvard::UI {

/// Slides the COP families over the editor, and reports the one that the user confirms.
class CopFamilySelectionCard : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CopFamilySelectionCardBase)
    Q_PROPERTY(Helvard::UI::CopFamilySheet* sheet MEMBER m_sheet)
    /// Seconds.
    Q_PROPERTY(float animationTime MEMBER m_animationTime)
    Q_PROPERTY(QEasingCurve curve MEMBER m_curve)

public:
    using Family = std::optional<Data::CopModel>;
    using Widget::Widget;

    /// Takes the families as they are: filter them first.
    void PopulateFamilyCards(const std::vector<CopOptions::Category>& categories);
    /// Shows or hides the card with `family` marked. False, after a warning and without any change, during a slide.
    bool SetState(bool show, Family family, bool instant);
    /// Whether it is shown or on its way in.
    bool IsOpen() const { return m_isOpen; }
    const Family& InitialFamilyOnOpening() const { return m_initialFamilyOnOpening; }

    /// Both are ignored during a slide.
    Q_INVOKABLE void OnSelectPressed();
    Q_INVOKABLE void OnCancelPressed();

signals:
    void OnCardClosed();
    /// After `OnCardClosed`. Null when no family was marked.
    void OnSelectionConfirmed(const Helvard::Data::CopModel* family);

private:
    void OnCopFamilyChanged(const Data::CopModel& family);
    Routine Animate();

    CopFamilySheet* m_sheet = nullptr;
    float m_animationTime = 0.25f;
    QEasingCurve m_curve;
    RoutineHandle m_animationRoutine;
    Family m_selectedFamily;
    Family m_initialFamilyOnOpening;
    bool m_isOpen = false;
};

} // namespace Helvard::UI

#pragma once

#include "ui/toolkit/toggles/ZelvorToggle.h"

#include <QPointer>
#include <QQmlListProperty>

#include <vector>

namespace Helvard::UI {

/// Keeps at most one of its toggles on. It does not own them; a toggle that is destroyed leaves by itself.
class ZelvorToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A press on the toggle that is on, where the toggle takes one, turns it off.
    Q_PROPERTY(bool allowOff READ AllowOff WRITE SetAllowOff)
    Q_PROPERTY(QString friendlyName MEMBER m_friendlyName)
    /// Makes toggles that stand in the QML file join, in this order.
    Q_PROPERTY(QQmlListProperty<Helvard::UI::ZelvorToggle> toggles READ ToggleList CONSTANT)

public:
    using QObject::QObject;

    bool AllowOff() const { return m_allowOff; }
    void SetAllowOff(bool allowOff) { m_allowOff = allowOff; }
    bool Interactable() const { return m_interactable; }
    /// Reaches the present members only.
    void SetInteractable(bool interactable);

    std::vector<ZelvorToggle*> ActiveToggles() const;
    bool HasToggle(const ZelvorToggle* toggle) const;
    /// Prefer `ZelvorToggle::SetToggleGroup`: a toggle that does not know its group flips itself first.
    void AddToggle(ZelvorToggle* newToggle);
    void RemoveToggle(ZelvorToggle* targetToggle);
    void ClearToggles();

    /// Selects as a press would. A silent call raises no event, and changes nothing when the target is on already or
    /// the group allows off.
    void SetToggle(ZelvorToggle* target, bool instant, bool silent) { OnToggleStateChange(target, instant, silent); }
    /// `force` runs the exclusive pass although the toggle is on already.
    void OnToggleStateChange(ZelvorToggle* changedToggle, bool instant = false, bool silent = false,
                             bool force = false);
    /// Turns the first member on, without events and without turning the others off. Null, after an error line, for
    /// an empty group.
    ZelvorToggle* SetDefaultToggle(bool instant);
    /// Raises no event.
    void SetAllTogglesOff(bool instant);

signals:
    /// Last, after every change that is not silent.
    void OnActiveToggleChanged(Helvard::UI::ZelvorToggle* toggle);
    void OnToggleActivated(Helvard::UI::ZelvorToggle* toggle);
    void OnToggleDeactivated(Helvard::UI::ZelvorToggle* toggle);

private:
    QQmlListProperty<ZelvorToggle> ToggleList();
    /// A copy for loops whose events may rebuild the group.
    std::vector<QPointer<ZelvorToggle>> Members() const { return {m_toggles.begin(), m_toggles.end()}; }
    void SelectExclusively(const ZelvorToggle* selected, bool instant, bool silent);
    void FlipOrReselect(ZelvorToggle* toggle, bool instant);

    std::vector<ZelvorToggle*> m_toggles;
    QString m_friendlyName;
    bool m_allowOff = false;
    bool m_interactable = true;
};

} // namespace Helvard::UI

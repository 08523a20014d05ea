#pragma once

#include "ui/toolkit/buttons/Pressable.h"

#include <QPointer>

#include <vector>

namespace Helvard::UI {

class PlainToggle;

/// Turns its other members off when one is turned on.
class PlainToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// A tap on the member that is on turns it off.
    Q_PROPERTY(bool allowSwitchOff READ AllowSwitchOff WRITE SetAllowSwitchOff)

public:
    using QObject::QObject;

    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    void SetAllTogglesOff() { SwitchOffAllBut(nullptr); }

private:
    friend class PlainToggle;
    void SwitchOffAllBut(const PlainToggle* kept);

    std::vector<QPointer<PlainToggle>> m_members;
    bool m_allowSwitchOff = false;
};

/// A check box or a radio button without animation. Unlike a `ZelvorToggle` it reports every change, also one that is
/// made by code.
class PlainToggle : public Pressable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(Helvard::UI::PlainToggleGroup* group READ Group WRITE SetGroup)

public:
    using Pressable::Pressable;

    bool IsOn() const { return m_isOn; }
    /// The member of the group that was on is turned off, and reports it, first.
    void SetIsOn(bool isOn);

    PlainToggleGroup* Group() const { return m_group; }
    void SetGroup(PlainToggleGroup* group);

signals:
    /// After `ValueChanged`.
    void valueChanged(bool isOn);
    void isOnChanged();

protected:
    virtual void ValueChanged(bool /*on*/) {}
    void OnClick(QPointF position) override;

private:
    QPointer<PlainToggleGroup> m_group;
    bool m_isOn = false;
};

} // namespace Helvard::UI

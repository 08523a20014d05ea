#pragma once

#include "ui/toolkit/toggles/PlainToggle.h"

#include <QQmlListProperty>

namespace Helvard::UI {

/// Shows its associated items when it is turned on, and hides them when it is turned off.
class TabToggle : public PlainToggle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> associatedObjects READ AssociatedObjects CONSTANT)

public:
    using PlainToggle::PlainToggle;

    /// The item is left as it is until the next change, and must outlive the toggle.
    void AddAssociatedObject(QQuickItem& object) { m_associatedObjects.append(&object); }

protected:
    void ValueChanged(bool on) override
    {
        for (QQuickItem* object : std::as_const(m_associatedObjects))
            object->setVisible(on);
    }

private:
    QQmlListProperty<QQuickItem> AssociatedObjects() { return {this, &m_associatedObjects}; }

    QList<QQuickItem*> m_associatedObjects;
};

} // namespace Helvard::UI

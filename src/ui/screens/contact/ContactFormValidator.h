#pragma once

#include "platform/ui/Widget.h"

#include <QQmlListProperty>

namespace Helvard::UI {

/// While it is shown, enables a control exactly when a form of plain text inputs and combo boxes is filled in.
class ContactFormValidator : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* elementToEnable MEMBER m_elementToEnable)
    /// The first entry of each is its prompt.
    Q_PROPERTY(QQmlListProperty<QQuickItem> dropdowns READ Dropdowns CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> inputFields READ InputFields CONSTANT)
    /// Optional: the one of `inputFields` that has to hold an e-mail address.
    Q_PROPERTY(QQuickItem* emailField MEMBER m_emailField)

public:
    using Widget::Widget;

    Q_INVOKABLE void ValidateForm();
    /// Empties the form without validating it.
    Q_INVOKABLE void ClearFields();

protected:
    void OnCreate() override;
    void OnShow() override { ValidateForm(); }

private slots:
    void OnValueChangedInAnyInputField();

private:
    QQmlListProperty<QQuickItem> Dropdowns() { return {this, &m_dropdowns}; }
    QQmlListProperty<QQuickItem> InputFields() { return {this, &m_inputFields}; }

    QQuickItem* m_elementToEnable = nullptr;
    QQuickItem* m_emailField = nullptr;
    QList<QQuickItem*> m_dropdowns;
    QList<QQuickItem*> m_inputFields;
    bool m_clearing = false;
};

} // namespace Helvard::UI

/*
 * Watches the text and the chosen index of the form's fields and sets the enabled state of one
 * control to match. Changes count only while the validator is visible, so OnShow validates once to
 * catch up with what happened before.
 */
#include "ui/screens/contact/ContactFormValidator.h"

#include "platform/core/Text.h"
#include "ui/screens/contact/EmailAddress.h"

#include <QQmlProperty>
#include <QScopedValueRollback>

#include <algorithm>

namespace Helvard::UI {
namespace {

QString TextOf(const QQuickItem* field)
{
    return field->property("text").toString();
}

bool HasChoice(const QQuickItem* dropdown)
{
    // Index 0 is the prompt and -1 means no entry at all, so the first real choice is 1.
    return dropdown->property("currentIndex").toInt() > 0;
}

} // namespace

void ContactFormValidator::OnCreate()
{
    // Qt exports neither class, so their signals are reached by name.
    for (QQuickItem* dropdown : std::as_const(m_dropdowns))
        QQmlProperty(dropdown, u"currentIndex"_s).connectNotifySignal(this, SLOT(OnValueChangedInAnyInputField()));
    for (QQuickItem* field : std::as_const(m_inputFields))
        QQmlProperty(field, u"text"_s).connectNotifySignal(this, SLOT(OnValueChangedInAnyInputField()));
}

void ContactFormValidator::ValidateForm()
{
    const bool valid = std::ranges::none_of(m_inputFields, &QString::isEmpty, TextOf) &&
                       std::ranges::all_of(m_dropdowns, HasChoice) &&
                       (!m_emailField || IsEmailAddress(TextOf(m_emailField)));
    if (m_elementToEnable)
        m_elementToEnable->setEnabled(valid);
}

void ContactFormValidator::ClearFields()
{
    // Each change below calls the slot at once, which does nothing while this flag is set. The
    // control keeps its state until the next change or show.
    const QScopedValueRollback clearing(m_clearing, true);
    for (QQuickItem* field : std::as_const(m_inputFields))
        field->setProperty("text", u""_s);
    for (QQuickItem* dropdown : std::as_const(m_dropdowns))
        dropdown->setProperty("currentIndex", 0);
}

void ContactFormValidator::OnValueChangedInAnyInputField()
{
    if (isVisible() && !m_clearing)
        ValidateForm();
}

} // namespace Helvard::UI

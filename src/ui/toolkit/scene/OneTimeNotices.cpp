/*
 * Shows AR instructions until they have been seen once, and a legal notice that a ticked box
 * unlocks. Both store a flag through Remember, but only the instructions read theirs back, in
 * OnCreate.
 */
#include "ui/toolkit/scene/OneTimeNotices.h"

#include "platform/core/Failure.h"
#include "platform/io/Preferences.h"

namespace Helvard::UI {

namespace {

const QString InstructionsShownKey = u"ARInstructionsShownAlready"_s;

void Remember(const QString& key)
{
    // SetInt is followed by Save at once, so the flag does not wait for some later save.
    Preferences::Instance().SetInt(key, 1);
    Preferences::Instance().Save();
}

} // namespace

void InstructionsLayer::OnCreate()
{
    m_shownOnce = Preferences::Instance().GetInt(InstructionsShownKey) != 0;
    setOpacity(0);
    setEnabled(false);
}

void InstructionsLayer::ShowInstructions()
{
    // The exchange tests the old flag and sets it in one step, so a second call in the same run
    // hides the parent just as a later launch does.
    if (std::exchange(m_shownOnce, true)) {
        parentItem()->setVisible(false);
        return;
    }
    setOpacity(1);
    setEnabled(true);
    Remember(InstructionsShownKey);
}

void InstructionsLayer::OnClick(QPointF)
{
    if (m_shownOnce)
        parentItem()->setVisible(false);
}

void LegalNoticeHandler::OnCreate()
{
    // The button takes the toggle's state here because the connection below reports only later
    // changes.
    Require(m_continueButton, "continue button").SetInteractable(Require(m_agreeToggle, "agree toggle").IsOn());
    Connect(m_agreeToggle, &PlainToggle::valueChanged, m_continueButton, &Pressable::SetInteractable);
    Connect(m_continueButton, &Pressable::clicked, this, [this] {
        Remember(u"LegalAgreementUnderstood"_s);
        SetActive(false);
    });
    Connect(&Require(m_closeButton, "close button"), &Pressable::clicked, this, [this] { SetActive(false); });
}

} // namespace Helvard::UI

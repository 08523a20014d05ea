/*
 * Keeps a label's text in step with the loaded translations. Each update looks up the key afresh,
 * in the default or the current language, and then applies the capitals if they are asked for.
 */
#include "ui/toolkit/layout/UiElementLocalizer.h"

#include "app/localization/LocalizationController.h"

namespace Helvard::UI {

namespace {

using Controllers::LocalizationController;

// Only white space starts a new word, and all other letters are lowered: "sign-in NOW" becomes
// "Sign-in Now".
QString InTitleCase(QString text)
{
    bool wordBegins = true;
    for (QChar& letter : text) {
        letter = wordBegins ? letter.toUpper() : letter.toLower();
        wordBegins = letter.isSpace();
    }
    return text;
}

} // namespace

QString UiElementLocalizer::LocalizationText() const
{
    return Translate(m_localizationKey);
}

void UiElementLocalizer::OnCreate()
{
    const LocalizationController& localization = LocalizationController::Instance();
    Connect(&localization, &LocalizationController::TranslationChanged, this, &UiElementLocalizer::UpdateText);
    // Translations loaded before this widget existed are applied here; otherwise the first text
    // comes with the signal connected above.
    if (localization.LocalizationLoaded())
        UpdateText();
}

void UiElementLocalizer::UpdateText()
{
    const QString text = m_forceDefaultLanguage
                             ? LocalizationController::Instance().GetDefaultLocalizationString(m_localizationKey)
                             : LocalizationText();
    setProperty("text", m_capitalizeFirstLetters ? InTitleCase(text) : text);
}

} // namespace Helvard::UI

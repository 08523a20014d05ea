#pragma once

#include "platform/core/Routine.h"

#include <QByteArray>

#include <optional>

namespace Helvard::Content {

class BackendStatus;

/// Keeps the saved translations current, and hands them to the translation service.
class LanguageLoader {
public:
    static inline const QString FallbackLanguage = u"en"_s;

    /// `backend` must outlive it.
    explicit LanguageLoader(const BackendStatus& backend) : m_backend(backend) {}

    /// The code of the language that the start-up loads.
    const QString& TargetLocalizedLanguage() const { return m_targetLanguage; }
    void SetTargetLocalizedLanguage(const QString& code) { m_targetLanguage = code; }

    /// Saves the back end's language list, and the translations that were published anew.
    static Routine TryUpdateLanguageFiles();
    /// The saved translation document, else the built-in one; nothing, after an error line, when there is neither.
    static std::optional<QByteArray> LoadTranslationFile(const QString& translationKey);

    /// Loads the language list, the target language and the fallback, and stores the timestamps that they carry.
    void ApplyLanguages() const;
    /// Makes the first of the two that has a file the main language.
    void LoadLanguages(const QString& targetLocale, const QString& fallbackLocale);

    /// Makes the default language of the country of that name the target.
    Routine GetLanguageKeyForCountry(QString country);
    /// Gives the data store the back end's languages, and makes the fallback the target.
    Routine GetAvailableLanguages();
    /// Such as "de_DE", unless the translation service is set to override it.
    static QString GetSystemLanguage();

private:
    const BackendStatus& m_backend;
    QString m_targetLanguage;
};

} // namespace Helvard::Content

#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <QHash>

#include <memory>

class QTranslator;

namespace Helvard::Controllers {

/// Turns translation keys into the texts of the user's language: the loaded language's, else English, else the key.
/// QML asks with `qsTrId("key")`; such bindings follow `TranslationChanged` by themselves.
class LocalizationController final : public ControllerBehaviour<LocalizationController> {
    Q_OBJECT

public:
    /// Reads the section "localization" of the settings.
    LocalizationController();
    ~LocalizationController() override;

    using Controller::Initialize;
    /// Takes a translation document as the loaded language or as the fallback. One that cannot be read is logged and
    /// changes nothing. Call `UpdateUiElements` afterwards.
    void Initialize(const QString& languageKey, const QByteArray& config, bool asFallback);

    /// A null key is logged and gives "UNKNOWN".
    QString GetLocalizationString(const QString& key) const;
    /// The English text.
    QString GetDefaultLocalizationString(const QString& key) const;
    /// Whether a lookup gives more than the key.
    bool HasTranslation(const QString& key) const;

    /// Raises `TranslationChanged`.
    void UpdateUiElements();

    bool LocalizationLoaded() const { return m_localizationLoaded; }
    const QString& LoadedLanguageKey() const { return m_loadedLanguageKey; }
    const QString& LoadedLanguageTimestamp() const { return m_loadedLanguageTimestamp; }
    const QString& DefaultLanguageTimestamp() const { return m_defaultLanguageTimestamp; }
    /// Whether the start-up takes `OverrideKey` in place of the system's language.
    bool UseOverrideTranslationKey() const { return m_useOverrideTranslationKey; }
    const QString& OverrideKey() const { return m_overrideKey; }

signals:
    void TranslationChanged();

private:
    QHash<QString, QString> m_localTranslations;
    QHash<QString, QString> m_fallbackTranslations;
    QString m_loadedLanguageKey;
    QString m_loadedLanguageTimestamp;
    QString m_defaultLanguageTimestamp;
    QString m_overrideKey;
    bool m_showTranslationKeys;
    bool m_useOverrideTranslationKey;
    bool m_localizationLoaded = false;
    std::unique_ptr<QTranslator> m_qmlTranslator;
};

} // namespace Helvard::Controllers

namespace Helvard {

/// Short for `LocalizationController::GetLocalizationString`.
QString Translate(const QString& key);

} // namespace Helvard

/*
 * Looks up texts by key in two tables, the loaded language's and a fallback's. `Initialize` fills
 * one table per call from a JSON document, and `UpdateUiElements` then has to be called for texts
 * already shown to change. QML and C++ share one lookup: the installed translator and the free
 * function `Translate` both end in `GetLocalizationString`.
 */
#include "app/localization/LocalizationController.h"

#include "data/reference/LocalizationData.h"
#include "platform/core/Settings.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Helvard::Controllers {
namespace {

struct LocalizationSettings {
    bool showTranslationKeys = false;
    bool useOverrideTranslationKey = false;
    QString overrideKey = u"fi_FI"_s;
    HELVARD_JSON_RECORD(LocalizationSettings, showTranslationKeys, useOverrideTranslationKey, overrideKey)
};

/// Normalising would replace some of their characters by look-alikes.
const QStringList NonNormalizedLanguages{u"zh_CN"_s};

/// Answers `qsTrId`, which asks without a context. Qt's own texts have one, and are asked for on any thread.
class KeyTranslator final : public QTranslator {
public:
    // The base class has no file loaded and would call itself empty, and Qt announces no language
    // change when an empty translator is installed.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* key, const char*, int) const override
    {
        // A null string means "not translated", so Qt goes on to its other translators and then to
        // the source text.
        return context ? QString() : Translate(QString::fromUtf8(key));
    }
};

QHash<QString, QString> TableOf(const Data::LocalizationData& document)
{
    QHash<QString, QString> table;
    QStringList duplicates;
    for (std::size_t index = 0; index < document.translation.size(); ++index) {
        const auto& [key, value] = document.translation[index];
        // The first entry of a key wins. If entries 0 and 1 both have the key "ok", entry 0 is
        // kept and "ok [1]" is listed. Entries with a null key are left out and listed too.
        if (key.isNull() || table.contains(key))
            duplicates << u"%1 [%2]"_s.arg(key, QString::number(index));
        else
            table.insert(key, value);
    }
    if (!duplicates.isEmpty())
        Log::Warning(u"Found duplicate keys in translations for %1: %2"_s.arg(document.id, duplicates.join(u", "_s)));
    return table;
}

} // namespace

LocalizationController::LocalizationController() : m_qmlTranslator(std::make_unique<KeyTranslator>())
{
    const auto settings = Settings::Instance().Section<LocalizationSettings>("localization");
    m_showTranslationKeys = settings.showTranslationKeys;
    m_useOverrideTranslationKey = settings.useOverrideTranslationKey;
    m_overrideKey = settings.overrideKey;
    QCoreApplication::installTranslator(m_qmlTranslator.get());
}

// Destroying a `QTranslator` also removes it from the application.
LocalizationController::~LocalizationController() = default;

void LocalizationController::Initialize(const QString& languageKey, const QByteArray& config, bool asFallback)
{
    // Content that cannot be read leaves the tables, timestamps and loaded flag as they were.
    const auto document = Json::TryRead<Data::LocalizationData>(config);
    if (!document)
        return Log::Info(u"No content to read translation data (content: %1)"_s.arg(QString::fromUtf8(config)));

    if (asFallback) {
        m_fallbackTranslations = TableOf(*document);
        m_defaultLanguageTimestamp = document->lastUpdated;
    } else {
        // Replaces the whole table, so no keys of the language before remain.
        m_localTranslations = TableOf(*document);
        m_loadedLanguageKey = languageKey;
        m_loadedLanguageTimestamp = document->lastUpdated;
    }
    m_localizationLoaded = true;
}

QString LocalizationController::GetLocalizationString(const QString& key) const
{
    if (key.isNull()) {
        Log::Error(u"Trying to access null translation key!"_s);
        return u"UNKNOWN"_s;
    }
    // A key that neither table knows is returned as its own text, without a message in the log.
    if (m_showTranslationKeys || !HasTranslation(key))
        return key;

    if (!m_localTranslations.contains(key)) {
        Log::Warning(u"Using fallback localization key for "_s + key);
        return m_fallbackTranslations.value(key);
    }
    QString text = m_localTranslations.value(key);
    // The key is present but its value is null. The key itself is shown then; the fallback table
    // is not consulted.
    if (text.isNull()) {
        Log::Error(u"There is a null entry for %1 in %2 for some reason"_s.arg(key, m_loadedLanguageKey));
        text = key;
    }
    // Composes characters: an "e" followed by a combining accent becomes the single "é".
    return NonNormalizedLanguages.contains(m_loadedLanguageKey) ? text : text.normalized(QString::NormalizationForm_C);
}

QString LocalizationController::GetDefaultLocalizationString(const QString& key) const
{
    if (m_showTranslationKeys)
        return key;
    // Asks the fallback table alone, whatever language is loaded. An unknown key comes back
    // unchanged, a null one as an empty text.
    return key.isNull() ? u""_s : m_fallbackTranslations.value(key, key);
}

bool LocalizationController::HasTranslation(const QString& key) const
{
    return m_localTranslations.contains(key) || m_fallbackTranslations.contains(key);
}

void LocalizationController::UpdateUiElements()
{
    // Makes QML evaluate its translated bindings again. There may be no window yet, but the signal
    // is sent all the same, for listeners in C++.
    if (UI::Window* window = UI::Window::Find())
        window->Engine().retranslate();
    emit TranslationChanged();
}

} // namespace Helvard::Controllers

namespace Helvard {

QString Translate(const QString& key)
{
    return Controllers::LocalizationController::Instance().GetLocalizationString(key);
}

} // namespace Helvard

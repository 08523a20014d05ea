/*
 * Refreshes the saved translations from the back end and decides which of them the localization
 * service shows. `TryUpdateLanguageFiles` saves the language list and then fetches, a few at a
 * time, the translations whose stored timestamp differs from the published one. The choice of
 * language lives in `m_targetLanguage`, which the setter, the two back-end queries or
 * `LoadLanguages` fill and `ApplyLanguages` reads, so it must be set before that call. A back-end
 * query that fails leaves the earlier choice in place. Reading a file prefers the saved copy and
 * fills its gaps from the built-in one.
 */
#include "content/startup/LanguageLoader.h"

#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "content/startup/BackendStatus.h"
#include "content/startup/SideBySide.h"
#include "data/reference/LanguageInfo.h"
#include "data/reference/LocalizationData.h"
#include "data/store/DataStore.h"
#include "network/api/TranslationRequests.h"
#include "platform/core/Json.h"
#include "platform/core/Slots.h"
#include "platform/device/System.h"
#include "platform/io/AppFolders.h"
#include "platform/io/Files.h"

#include <QSet>

#include <algorithm>

namespace Helvard::Content {
namespace {

using Controllers::LocalizationController;
using Controllers::SaveController;
using Networking::ApiRequest;
using Networking::CountryTranslationInfoApiRequest;
using Networking::TranslationApiRequest;

/// Translation requests under way at once, each of which holds its answer until it is saved.
constexpr int MostAtOnce = 3;

/// Nothing after a failure, and for an answer that names no language or has an entry without a code.
std::optional<Data::CountryTranslationInfo> LanguageListOf(const CountryTranslationInfoApiRequest& request)
{
    const auto list = request.Success() ? SaveController::ParseTranslationJson(request.Response().body) : std::nullopt;
    if (!list || list->all.empty())
        return std::nullopt;
    // One entry without a code rejects the whole list, since codes serve as keys for the saved
    // files and timestamps.
    if (std::ranges::any_of(list->all, &QString::isEmpty, &Data::LanguageInfo::code)) {
        Log::Error(u"API returned a language list with an entry that names no language"_s);
        return std::nullopt;
    }
    return list;
}

/// The saved document with the texts of the built-in one that it lacks, so that a copy that came cut short, or before
/// those texts, shows them rather than their keys. The saved copy alone when the built-in one cannot be read.
QByteArray WithBuiltInTexts(const QByteArray& saved, const std::optional<QByteArray>& builtIn)
{
    auto document = Json::TryRead<Data::LocalizationData>(saved);
    const auto defaults = builtIn ? Json::TryRead<Data::LocalizationData>(*builtIn) : std::nullopt;
    if (!document || !defaults)
        return saved;
    // Only keys that the saved document lacks are added, so its own texts win over the built-in
    // ones.
    QSet<QString> keys;
    for (const Data::LocalizationItem& item : document->translation)
        keys.insert(item.key);
    const std::size_t savedCount = document->translation.size();
    for (const Data::LocalizationItem& item : defaults->translation) {
        if (!keys.contains(item.key))
            document->translation.push_back(item);
    }
    // With saved keys a and b and built-in keys b and c, only c is appended: the size goes from 2
    // to 3 and one text is logged. When nothing was added, the original bytes are returned without
    // being written anew.
    if (document->translation.size() == savedCount)
        return saved;
    Log::Info(u"The saved translation %1 lacks %2 texts of the built-in one, which stand in"_s.arg(document->id)
                  .arg(document->translation.size() - savedCount));
    return Json::Write(*document);
}

bool SaveTranslation(const QString& code, const QByteArray& answer)
{
    // Parsed before saving, so that an unreadable or empty answer does not replace the copy
    // already on the device. What is saved is the answer's own bytes.
    const auto document = Json::TryRead<Data::LocalizationData>(answer);
    if (document && !document->translation.empty())
        return SaveController::SaveTranslationJson(code, answer);
    Log::Error(u"API returned an unreadable translation for "_s + code);
    return false;
}

void TryUpdateLanguage(const TranslationApiRequest& request, const QString& serverTimestamp)
{
    const HttpResponse& response = request.Response();
    const QString& code = request.languageCode;
    // The timestamp is stored only once the text has been saved. After a failed save the old one
    // stays, so it still differs from the published one and the next run asks again.
    // `SaveTranslation` runs only for `Updated`, and its failure falls to the next branch, which
    // schedules the toast.
    if (response.code == ApiRequest::Updated && SaveTranslation(code, response.body)) {
        SaveController::SaveLanguageTimestamp(code, serverTimestamp);
        Log::Info(u"Loaded and saved updated language %1 from backend"_s.arg(code));
    } else if (response.code == ApiRequest::Updated || response.isNetworkError) {
        BackendStatus::ScheduleErrorToast(u"Could not update translation"_s);
    } else if (response.code == ApiRequest::NotAvailable) {
        Log::Info(u"Language %1 was not available"_s.arg(code));
    } else if (response.code != ApiRequest::NotUpdated) {
        // `NotUpdated` is the one answer that passes through all branches without a message.
        Log::Error(u"Unhandled server error %1 when fetching "_s.arg(response.code) + request.Uri());
    }
}

/// Once a slot is free.
Routine UpdateLanguage(Data::LanguageInfo language, QString storedTimestamp, Slots& pool)
{
    co_await pool.Free();
    // Taken right after the wait, with no suspension in between. The slot is held to the end of
    // the routine, so it also covers the saving and limits how many answers are in memory.
    const Slots::Taken taken(pool);
    TranslationApiRequest request(language.code, storedTimestamp);
    co_await request.SendApiRequest();
    // The timestamp comes from the language list, the same source that the next run compares with.
    TryUpdateLanguage(request, language.lastPublished);
}

} // namespace

Routine LanguageLoader::TryUpdateLanguageFiles()
{
    CountryTranslationInfoApiRequest listRequest;
    Log::Info(u"Sent translation api requests..."_s);
    co_await listRequest.SendApiRequest();

    if (listRequest.Success())
        Log::Info(u"Parsing language list"_s);
    else
        Log::Error(u"Network error while receiving info about active translations! "_s + listRequest.Response().error);
    const auto list = LanguageListOf(listRequest);
    if (!list) {
        BackendStatus::ScheduleErrorToast(u"Couldn't fetch list of active translations"_s);
        co_return;
    }
    SaveController::SaveLanguageList({list->all});

    Log::Info(u"Fetching timestamps to check for updates"_s);
    // Declared before `updates`, so it is destroyed after it. The routines hold a reference to
    // this pool, which is why all of them must end before this routine does.
    Slots pool(MostAtOnce);
    SideBySide updates;
    for (const Data::LanguageInfo& language : list->all) {
        // Any difference triggers a fetch, not just a later date, so a translation that was set
        // back to an earlier publication is fetched too.
        if (QString stored = SaveController::FetchLanguageTimestamp(language.code).timestamp;
            stored != language.lastPublished)
            updates.Start(UpdateLanguage(language, std::move(stored), pool));
    }
    co_await NextFrame{};
    co_await updates.AllEnded();
    Log::Info(u"Language requests processed"_s);
}

std::optional<QByteArray> LanguageLoader::LoadTranslationFile(const QString& translationKey)
{
    const auto builtInPath = Files::PathInside(AppFolders::Packaged() + SaveController::BuiltInTranslationDirectory,
                                               translationKey + u".json"_s);
    // Read even when a saved copy exists, because it then supplies the missing texts; without a
    // saved copy it is the result itself.
    auto builtIn = Files::Read(builtInPath.value_or(QString()));
    if (const auto saved = Files::Read(SaveController::TranslationPath(translationKey).value_or(QString())))
        return WithBuiltInTexts(*saved, builtIn);

    if (builtIn)
        Log::Info(u"Using builtin translation "_s + translationKey);
    else
        Log::Error(u"Translation file not found for "_s + translationKey);
    return builtIn;
}

void LanguageLoader::ApplyLanguages() const
{
    // Without a saved list the store gets an empty one.
    Data::DataStore::Instance().SetLanguages(SaveController::LoadTranslationList().value_or(QStringList()));

    LocalizationController& localization = LocalizationController::Instance();
    if (const auto target = LoadTranslationFile(m_targetLanguage))
        localization.Initialize(m_targetLanguage, *target, false);
    // Runs even without a file, with an empty document, whereas a missing target is skipped above.
    // The last argument tells the fallback, true, from the main language, false.
    localization.Initialize(FallbackLanguage, LoadTranslationFile(FallbackLanguage).value_or(""), true);

    // Has to follow both `Initialize` calls, as the timestamps come from the documents just
    // loaded. The next update run then compares the back end's dates with the texts in use, even
    // if those were built in.
    SaveController::SaveLanguageTimestamp(localization.LoadedLanguageKey(), localization.LoadedLanguageTimestamp());
    SaveController::SaveLanguageTimestamp(FallbackLanguage, localization.DefaultLanguageTimestamp());
    localization.UpdateUiElements();
}

void LanguageLoader::LoadLanguages(const QString& targetLocale, const QString& fallbackLocale)
{
    LocalizationController& localization = LocalizationController::Instance();
    const auto target = LoadTranslationFile(targetLocale);
    const auto fallback = LoadTranslationFile(fallbackLocale);
    if (target || fallback) {
        // With "de_DE" missing and "en" present, "en" becomes the target and is loaded as the main
        // language, hence the false below. When neither has a file, the earlier target stays.
        m_targetLanguage = target ? targetLocale : fallbackLocale;
        Log::Info((target ? u"Found language file "_s : u"Found fallback language file "_s) + m_targetLanguage);
        localization.Initialize(m_targetLanguage, target ? *target : *fallback, false);
    } else {
        Log::Error(u"Given languages %1 or %2 not found"_s.arg(targetLocale, fallbackLocale));
    }
    localization.UpdateUiElements();
}

Routine LanguageLoader::GetLanguageKeyForCountry(QString country)
{
    CountryTranslationInfoApiRequest request(country);
    co_await request.SendApiRequest();

    const auto list = LanguageListOf(request);
    // Reachability is tested after the answer, so even a good list is dropped when back-end calls
    // are disabled or the waiting budget is spent. The target then keeps its earlier value.
    if (!list || !m_backend.IsReachable()) {
        BackendStatus::ScheduleErrorToast(u"Couldn't fetch a language key from API"_s);
        co_return;
    }
    m_targetLanguage = list->defaultLanguage.code;
    Log::Info(u"Translation info for country fetched from API. Target language for %1 is %2"_s.arg(country,
                                                                                                   m_targetLanguage));
}

Routine LanguageLoader::GetAvailableLanguages()
{
    CountryTranslationInfoApiRequest request;
    co_await request.SendApiRequest();

    const auto list = LanguageListOf(request);
    if (!list || !m_backend.IsReachable()) {
        BackendStatus::ScheduleErrorToast(u"Could not get language list"_s);
        co_return;
    }
    QStringList codes;
    for (const Data::LanguageInfo& language : list->all)
        codes.append(language.code);
    Data::DataStore::Instance().SetLanguages(codes);
    Log::Info(u"Translation list fetched"_s);
    // Reached only with a usable list; the early return above leaves the target as it was.
    m_targetLanguage = FallbackLanguage;
}

QString LanguageLoader::GetSystemLanguage()
{
    const LocalizationController& localization = LocalizationController::Instance();
    // The override comes first, so the device's locale is not even asked for while one is set.
    if (localization.UseOverrideTranslationKey())
        return localization.OverrideKey();

    QString locale = Device::SystemLocale();
    // "C" is what a system without a locale answers.
    if (locale.isEmpty() || locale == u"C") {
        Log::Info(u"locale null"_s);
        return FallbackLanguage;
    }
    Log::Info(u"Android device language: "_s + locale);
    return locale;
}

} // namespace Helvard::Content

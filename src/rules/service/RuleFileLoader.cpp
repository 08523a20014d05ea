#include "rules/service/RuleFileLoader.h"

#include "app/persistence/SaveController.h"
#include "network/AssetRequest.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/HttpRequest.h"

#include <QDir>

#include <algorithm>
#include <deque>
#include <optional>

namespace Helvard::Data {

using Controllers::SaveController;

namespace {

/// A silent server is given up on sooner than a slow one.
constexpr double StallSeconds = 10;
/// Hundreds of rules over a whole product release.
constexpr qint64 MaximumFileBytes = 4 << 20;

/// Nothing, after an error line, for an id that would take the file out of the rules folder.
std::optional<QString> SavedCopyPath(const QString& release)
{
    if (release.contains(u'/')) {
        Log::Error(u"Refused the release id %1: it is not a plain name"_s.arg(release));
        return std::nullopt;
    }
    return Files::PathInside(SaveController::RulesFolderPath(), RuleSet::FileNameFor(release));
}

/// The rules file of one release, on its way from the moment that this is made.
class Download {
public:
    Download(QString release, QString savedCopyPath, double timeoutSeconds)
        : m_release(std::move(release)), m_savedCopyPath(std::move(savedCopyPath)), m_address(AddressOf(m_release)),
          m_request({.url = m_address,
                     .timeoutSeconds = timeoutSeconds,
                     .stallSeconds = StallSeconds,
                     .maximumBytes = MaximumFileBytes})
    {
    }

    bool IsDone() const { return m_request.IsDone(); }

    /// Once it is done.
    std::optional<RuleSet> Finish() const
    {
        const HttpResponse& response = m_request.Response();
        if (std::optional<RuleSet> fresh = response.Failed() ? std::nullopt : TryParse(response.body)) {
            Files::Write(m_savedCopyPath, fresh->RawJson());
            return fresh;
        }

        const QString description = u"[%1, %2]"_s.arg(m_release, m_address);
        if (response.isTooLarge)
            Log::Error(u"Cut off the rules of %1 from %2: %3"_s.arg(m_release, m_address, response.error));
        std::optional<RuleSet> saved =
            TryParse(SaveController::LoadGenericTextFile(m_savedCopyPath).value_or(QByteArray()));
        if (!saved)
            Log::Error(u"Could not find local instance for %1"_s.arg(description));
        Log::Error(u"Failed to load rules for %1"_s.arg(description));
        return saved;
    }

private:
    static QString AddressOf(const QString& release)
    {
        return Networking::AssetRequest(std::make_shared<Networking::FileNode>(RuleSet::FileNameFor(release))).uri;
    }

    std::optional<RuleSet> TryParse(const QByteArray& text) const
    {
        if (text.isEmpty())
            return std::nullopt;
        try {
            RuleSet ruleSet(text, m_release);
            if (const QStringList missing = ruleSet.MissingListRules(); !missing.isEmpty()) {
                Log::Error(u"Could not read the rules of %1: it is no rules file, as it lacks %2"_s.arg(
                    m_release, missing.join(u", ")));
                return std::nullopt;
            }
            return ruleSet;
        } catch (const std::runtime_error& error) {
            Log::Error(u"Could not read the rules of %1: %2"_s.arg(m_release, QString::fromUtf8(error.what())));
            return std::nullopt;
        }
    }

    QString m_release;
    QString m_savedCopyPath;
    QString m_address;
    HttpRequest m_request;
};

} // namespace

Routine FetchRuleSets(QStringList releases, std::vector<RuleSet>& ruleSets, double timeoutSeconds)
{
    std::deque<Download> downloads;
    for (const QString& release : std::as_const(releases)) {
        if (const std::optional<QString> path = SavedCopyPath(release))
            downloads.emplace_back(release, *path, timeoutSeconds);
    }
    QDir().mkpath(SaveController::RulesFolderPath());
    co_await Until([&] { return std::ranges::all_of(downloads, &Download::IsDone); });

    for (const Download& download : downloads) {
        if (std::optional<RuleSet> ruleSet = download.Finish())
            ruleSets.push_back(std::move(*ruleSet));
    }
}

} // namespace Helvard::Data

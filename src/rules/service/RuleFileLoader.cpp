#include "rules/service/RuleFileLoader.h"

#include "app/persistence/SaveController.h"
#include "network/AssetRequest.h"
#include "platform/core/Log.h"
#include "platform/core/WaitForThreadedTask.h"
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

    /// Once it is done: the rules that it brought, else those of the saved copy. Each is read on a thread of its own,
    /// since compiling a rules file can take more than a frame.
    Routine Finish(std::optional<RuleSet>& ruleSet) const
    {
        const HttpResponse& response = m_request.Response();
        if (!response.Failed()) {
            co_await Read(response.body, ruleSet);
            if (ruleSet) {
                Files::Write(m_savedCopyPath, ruleSet->RawJson());
                co_return;
            }
        }

        const QString description = u"[%1, %2]"_s.arg(m_release, m_address);
        if (response.isTooLarge)
            Log::Error(u"Cut off the rules of %1 from %2: %3"_s.arg(m_release, m_address, response.error));
        co_await Read(SaveController::LoadGenericTextFile(m_savedCopyPath).value_or(QByteArray()), ruleSet);
        if (!ruleSet)
            Log::Error(u"Could not find local instance for %1"_s.arg(description));
        Log::Error(u"Failed to load rules for %1"_s.arg(description));
    }

private:
    static QString AddressOf(const QString& release)
    {
        return Networking::AssetRequest(std::make_shared<Networking::FileNode>(RuleSet::FileNameFor(release))).uri;
    }

    /// The rules of the text, when it is a rules file; else nothing, after an error line.
    Routine Read(QByteArray text, std::optional<RuleSet>& ruleSet) const
    {
        ruleSet.reset();
        if (text.isEmpty())
            co_return;
        QString problem;
        WaitForThreadedTask reading([&] {
            try {
                ruleSet.emplace(text, m_release);
                if (const QStringList missing = ruleSet->MissingListRules(); !missing.isEmpty()) {
                    problem = u"it is no rules file, as it lacks %1"_s.arg(missing.join(u", "));
                    ruleSet.reset();
                }
            } catch (const std::runtime_error& error) {
                problem = QString::fromUtf8(error.what());
                ruleSet.reset();
            }
        });
        co_await reading;
        if (!problem.isEmpty())
            Log::Error(u"Could not read the rules of %1: %2"_s.arg(m_release, problem));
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
        std::optional<RuleSet> ruleSet;
        co_await download.Finish(ruleSet);
        if (ruleSet)
            ruleSets.push_back(std::move(*ruleSet));
    }
}

} // namespace Helvard::Data

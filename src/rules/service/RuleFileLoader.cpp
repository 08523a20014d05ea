#include "rules/service/RuleFileLoader.h"

#include "app/persistence/SaveController.h"
#include "network/AssetRequest.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Slots.h"
#include "platform/core/WaitForThreadedTask.h"
#include "platform/io/Files.h"
#include "platform/io/HttpRequest.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace Helvard::Data {

using Controllers::SaveController;

namespace {

/// A silent server is given up on sooner than a slow one.
constexpr double StallSeconds = 10;
/// Hundreds of rules over a whole product release.
constexpr qint64 MaximumFileBytes = 4 << 20;
/// Downloads under way at once, each of which holds its answer until it is read.
constexpr int MostAtOnce = 3;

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
          m_timeoutSeconds(timeoutSeconds)
    {
    }

    /// Sends the request.
    void Start()
    {
        m_request.emplace(HttpMessage{.url = m_address,
                                      .timeoutSeconds = m_timeoutSeconds,
                                      .stallSeconds = StallSeconds,
                                      .maximumBytes = MaximumFileBytes});
    }
    bool IsDone() const { return m_request && m_request->IsDone(); }
    /// Lets the answer go.
    void Close() { m_request.reset(); }
    const QString& Release() const { return m_release; }
    bool HasSavedCopy() const { return QFileInfo(m_savedCopyPath).isFile(); }

    /// Once it is done: the rules that it brought, else those of the saved copy. Each is read on a thread of its own,
    /// since compiling a rules file can take more than a frame.
    Routine Finish(std::optional<RuleSet>& ruleSet) const
    {
        const HttpResponse& response = m_request->Response();
        if (!response.Failed()) {
            co_await Read(response.body, ruleSet);
            if (ruleSet) {
                Files::Write(m_savedCopyPath, ruleSet->RawJson());
                co_return;
            }
        }

        if (response.isTooLarge)
            Log::Error(u"Cut off the rules of %1 from %2: %3"_s.arg(m_release, m_address, response.error));
        co_await SavedCopy(ruleSet);
        Log::Error(u"Failed to load rules for [%1, %2]"_s.arg(m_release, m_address));
    }

    /// Nothing, after an error line, when there is none that can be read.
    Routine SavedCopy(std::optional<RuleSet>& ruleSet) const
    {
        co_await Read(SaveController::LoadGenericTextFile(m_savedCopyPath).value_or(QByteArray()), ruleSet);
        if (!ruleSet)
            Log::Error(u"Could not find local instance for [%1, %2]"_s.arg(m_release, m_address));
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
    double m_timeoutSeconds;
    std::optional<HttpRequest> m_request;
};

/// One release's file on its way, shared by the routine that fetches it and the one that waits for it.
struct Fetch {
    Fetch(QString release, QString savedCopyPath, double timeoutSeconds)
        : download(std::move(release), std::move(savedCopyPath), timeoutSeconds)
    {
    }

    Download download;
    std::optional<RuleSet> ruleSet;
    bool done = false;
};

Routine FetchOne(std::shared_ptr<Fetch> fetch, std::shared_ptr<Slots> pool)
{
    co_await pool->Free();
    const Slots::Taken taken(*pool);
    fetch->download.Start();
    co_await Until([&] { return fetch->download.IsDone(); });
    co_await fetch->download.Finish(fetch->ruleSet);
    fetch->download.Close();
    fetch->done = true;
}

} // namespace

Routine FetchRuleSets(QStringList releases, std::vector<RuleSet>& ruleSets, const QObject* owner, double standInSeconds,
                      double timeoutSeconds)
{
    QDir().mkpath(SaveController::RulesFolderPath());
    const auto pool = std::make_shared<Slots>(MostAtOnce);
    std::vector<std::shared_ptr<Fetch>> fetches;
    for (const QString& release : std::as_const(releases)) {
        if (const std::optional<QString> path = SavedCopyPath(release)) {
            fetches.push_back(std::make_shared<Fetch>(release, *path, timeoutSeconds));
            StartRoutine(owner, FetchOne(fetches.back(), pool));
        }
    }

    const FrameLoop& loop = FrameLoop::Instance();
    const double startedAt = loop.RealTime();
    co_await Until([&] {
        const bool patienceSpent = loop.RealTime() - startedAt >= standInSeconds;
        return std::ranges::all_of(fetches, [&](const std::shared_ptr<Fetch>& fetch) {
            return fetch->done || (patienceSpent && fetch->download.HasSavedCopy());
        });
    });

    for (const std::shared_ptr<Fetch>& fetch : fetches) {
        std::optional<RuleSet> ruleSet;
        if (fetch->done) {
            ruleSet = std::move(fetch->ruleSet);
        } else {
            Log::Warning(u"The rules of %1 are late: the saved copy stands in, and a good download is saved for the "
                         u"next load"_s.arg(fetch->download.Release()));
            co_await fetch->download.SavedCopy(ruleSet);
        }
        if (ruleSet)
            ruleSets.push_back(std::move(*ruleSet));
    }
}

} // namespace Helvard::Data

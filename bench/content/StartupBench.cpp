/*
 * Measures three parts of starting the app: how long a separate process takes to reach the home
 * screen once a first start has finished, the longest frame while ten large products load, and the
 * time to build a content tree of 40,000 files. The first two take their settings from a
 * TestBackend, and a LoaderRig carries out the first start within this process. WarmStart must let
 * that first start finish before it launches the app, because both use the same data folder. The
 * results leave as counters.
 */
#include "content/downloads/RequiredFiles.h"
#include "data/catalogue/Product.h"
#include "network/tree/DirectoryTree.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentCatalogue.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ZipArchive.h"
#include "support/LargeProduct.h"
#include "support/LoaderRig.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace Helvard::Testing {
namespace {

double Milliseconds(const QElapsedTimer& timer)
{
    // Dividing nanoseconds keeps the fraction that whole milliseconds would lose: 1,500,000 ns
    // gives 1.5.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

bool AnyLogHas(const QString& logFolder, const char* text)
{
    // A folder that does not exist yet has no entries, so the answer is false until the app writes
    // its first log. Subfolders are not searched.
    for (QDirIterator file(logFolder, QDir::Files); file.hasNext();) {
        if (Files::Read(file.next()).value_or("").contains(text))
            return true;
    }
    return false;
}

/// Runs the real app until its log says that it is going to the home screen. Nothing when it never does.
std::optional<double> TimeToHome(const QString& dataFolder, const QString& settingsFile)
{
    const QString logFolder = dataFolder + u"/Logs"_s;
    // The logs of an earlier launch already hold the awaited line, and would end the timing at the
    // first look.
    QDir(logFolder).removeRecursively();

    QElapsedTimer timer;
    // Started before the process is, so that the launch itself counts.
    timer.start();
    QProcess app;
    app.start(QCoreApplication::applicationDirPath() + u"/helvard"_s,
              {u"--data-dir"_s, dataFolder, u"--config"_s, settingsFile});
    std::optional<double> milliseconds;
    // Gives up after 30 seconds. The log is looked at about every 5 ms, so the figure can include
    // one such wait on top of the app's own time.
    while (!milliseconds && !timer.hasExpired(30'000)) {
        QThread::msleep(5);
        if (AnyLogHas(logFolder, "Setting state to Home"))
            milliseconds = Milliseconds(timer);
    }
    app.kill();
    // Waits for the process to go, since the next launch deletes the logs in the same folder.
    app.waitForFinished();
    return milliseconds;
}

// Goes through a first start on the folder that the app is given later, and returns false when it
// does not finish. The rig is gone on return, so it no longer exists when the app is launched.
bool FillCaches(const TestBackend& backend, const QString& dataFolder)
{
    LoaderRig firstStart(backend.SettingsJson(), dataFolder);
    firstStart.Onboard();
    return firstStart.Start();
}

void WarmStart(benchmark::State& state)
{
    const TestBackend backend(SampleFolder());
    const QTemporaryDir folder;
    const QString data = folder.filePath(u"data"_s);
    const QString settings = folder.filePath(u"settings.json"_s);
    Files::Write(settings, backend.SettingsJson());
    if (!FillCaches(backend, data))
        return state.SkipWithError("The first start did not finish");

    std::vector<double> times;
    while (state.KeepRunning()) {
        const auto time = TimeToHome(data, settings);
        if (!time)
            return state.SkipWithError("The app did not reach the home screen");
        times.push_back(*time);
    }
    std::ranges::sort(times);
    // Five sorted times have their middle at index 5 / 2 = 2, so a single slow launch does not
    // move the figure.
    state.counters["warm_start_ms"] = times[times.size() / 2];
}

/// Ten products that need the same files, all of which one package claims to hold.
void PublishLargeProducts(TestBackend& backend)
{
    constexpr qsizetype Bytes = 5'000'000;
    QStringList ids;
    for (int number = 0; number < 10; ++number) {
        ids.append(u"large-%1"_s.arg(number));
        backend.Put(u"products/%1.json"_s.arg(ids.last()), LargeProduct(Bytes, ids.last().toUtf8()));
    }
    backend.Put(u"lists/Finland.json"_s, ProductList(ids));

    const Data::ProductPtr product = Data::Product::FromJson(LargeProduct(Bytes));
    product->PopulateDictionariesNow();
    // A sound archive of one small entry, as a package that came wrong is held back rather than taken.
    const QTemporaryDir folder;
    const QString entry = folder.filePath(u"x"_s);
    Files::Write(entry, "x");
    Packages::ZipArchive::Write(folder.filePath(u"all.zip"_s), {{u"x"_s, entry}});
    const QByteArray archive = Files::Read(folder.filePath(u"all.zip"_s)).value_or(QByteArray());
    // Size and hash are taken from the same bytes that are published below, so the entry agrees
    // with the archive. Only its keys go beyond what the archive holds.
    Packages::PackageEntry package{.name = u"all.zip"_s, .size = archive.size(), .sha256 = Packages::Sha256(archive)};
    for (const QString& path : Content::FindRequiredFiles(*product))
        package.keys.append(Packages::KeyPrefix + path);
    backend.Put(u"packages/all.zip"_s, archive);
    backend.Put(u"packages/catalogue.json"_s, Packages::ContentCatalogue({package}).ToJson());
}

/// A whole first start: fetching, saving and parsing the products, and checking their content.
void LoadWorstFrame(benchmark::State& state)
{
    TestBackend backend;
    PublishTinyRange(backend);
    PublishLargeProducts(backend);

    double worst = 0;
    while (state.KeepRunning()) {
        // A new folder for each iteration keeps every start a first one, with nothing saved by the
        // last.
        const QTemporaryDir folder;
        LoaderRig rig(backend.SettingsJson(), folder.path());
        QElapsedTimer frame;
        // FrameStarted restarts the timer and Render reads it, so a frame counts from the one
        // signal to the other, and the wait between frames is left out.
        Connect(&rig.loop, &FrameLoop::FrameStarted, &rig.loop, [&] { frame.start(); });
        Connect(&rig.loop, &FrameLoop::Render, &rig.loop, [&] { worst = std::max(worst, Milliseconds(frame)); });
        rig.Onboard();
        // The count is checked too, since a start that finished with fewer products would give too
        // low a figure.
        if (!rig.Start() || rig.store.Products().size() != 10)
            return state.SkipWithError("The products did not load");
    }
    state.counters["load_worst_frame_ms"] = worst;
}

/// The content file tree of a product whose 40,000 files each lie in a folder of their own.
void ContentTree(benchmark::State& state)
{
    QStringList paths;
    for (int number = 0; number < 40'000; ++number)
        paths.append(u"%1/picture.png"_s.arg(number));
    // Built before the loop, so that making the 40,000 paths is not timed.
    const std::vector<QStringList> products{paths};
    std::vector<double> times;
    while (state.KeepRunning()) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(Content::GetAssetTreeForProducts(products).Count());
        times.push_back(Milliseconds(timer));
    }
    std::ranges::sort(times);
    state.counters["content_tree_ms"] = times[times.size() / 2];
}

// Fixed counts stop the library from choosing its own number of iterations. An odd count gives the
// two medians a true middle value.
BENCHMARK(WarmStart)->Iterations(5);
BENCHMARK(ContentTree)->Iterations(5);
BENCHMARK(LoadWorstFrame)->Iterations(1);

} // namespace
} // namespace Helvard::Testing

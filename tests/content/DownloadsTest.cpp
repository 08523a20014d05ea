/*
 * Runs the download queue against a test backend whose answers can be delayed, cut short,
 * corrupted or refused. The usual path is to inject a fault for part of an address, start a check
 * of two assets, and step the time until a signal spy has something. The outcome is then read from
 * the spies, from the requests the backend recorded and from the content that loads. The last two
 * tests need no backend: they check the weighting of speed samples and the order of a product's
 * required files.
 */
#include "content/ContentFixture.h"
#include "content/downloads/RequiredFiles.h"
#include "data/catalogue/Product.h"
#include "data/materials/Texture.h"

#include <QScopedValueRollback>
#include <QSignalSpy>

namespace Helvard::Testing {
namespace {

using Content::DownloadQueue;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

// The spies are members, so they are connected before the constructor's body initializes the
// downloads and miss no signal from that point on.
class Downloads : public ContentFixture {
protected:
    Downloads() { rig->downloads.Initialize(); }

    // The two models come from separate packages, models_a.zip and models_b.zip, so one check
    // queues two fetches.
    void Check() { rig->downloads.StartAssetUpdate(QStringList{u"models/a/car.glb"_s, u"models/b/car.glb"_s}); }
    // A spy keeps what it has recorded, so this returns true at once if the signal came earlier;
    // clear the spy or compare its size to wait for a further one.
    bool Emits(const QSignalSpy& spy)
    {
        return rig->time.StepUntil([&] { return !spy.isEmpty(); }, 30);
    }

    QSignalSpy started{&rig->downloads, &DownloadQueue::OnDownloadsStarted};
    QSignalSpy failed{&rig->downloads, &DownloadQueue::OnDownloadError};
    QSignalSpy finished{&rig->downloads, &DownloadQueue::OnDownloadsFinished};
};

TEST_F(Downloads, FetchOnePackageAtATimeAndCountEachOnce)
{
    backend.Inject(u"models_a"_s, Fault::Delay(60s));
    Check();
    Check();
    ASSERT_TRUE(rig->time.StepUntil([&] { return rig->log.Has(LogLevel::Log, u"Loading next: models_a.zip"_s); }));
    rig->time.Step(10);
    const qint64 bytes = rig->content.DownloadSize(u"Content/models/a/car.glb"_s) +
                         rig->content.DownloadSize(u"Content/models/b/car.glb"_s);
    // Sizes are in units of 10^6 bytes. A second check that counted its assets again would double
    // this total.
    EXPECT_FLOAT_EQ(rig->downloads.TotalDownloadSize(), static_cast<float>(bytes) / 1e6f);
    EXPECT_FLOAT_EQ(rig->downloads.DownloadSizeLeft(), rig->downloads.TotalDownloadSize());
    EXPECT_FALSE(rig->log.Has(LogLevel::Log, u"Loading next: models_b.zip"_s));
    EXPECT_FALSE(rig->downloads.CacheUpToDate());

    backend.ClearFaults();
    ASSERT_TRUE(Emits(finished));
    EXPECT_TRUE(rig->downloads.CacheUpToDate());
    EXPECT_EQ(rig->downloads.TotalDownloadSize(), 0);
    EXPECT_EQ(rig->downloads.DownloadSizeLeft(), 0);
    EXPECT_THAT(backend.Statuses(u".zip"_s), ElementsAre(200, 200));
    EXPECT_TRUE(rig->toasts.IsShowing(MessageId::DownloadsFinished));
}

TEST_F(Downloads, GoOnWhenTheServerDiesWithinAPackageAndComesBack)
{
    backend.Inject(u"models_b"_s, Fault::CutShort());
    Check();
    ASSERT_TRUE(Emits(failed));
    backend.Stop();
    // From here the spy counts starts after the failure: none while the backend is down, one when
    // it is back.
    started.clear();
    EXPECT_FALSE(rig->time.StepUntil([&] { return rig->downloads.ConnectionAvailableToCDN(); }, 20));
    EXPECT_GT(rig->downloads.DownloadSizeLeft(), 0);
    EXPECT_THAT(started, IsEmpty());

    backend.Restart();
    ASSERT_TRUE(Emits(finished));
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(backend.Exchanges(u"models_a"_s).size(), 1U);
    // With the backend stopped, the model can come only from what is stored on the device.
    backend.Stop();
    EXPECT_EQ(rig->content.Load(u"Content/models/b/car.glb"_s), "car b");
}

TEST_F(Downloads, APackageWithTheWrongDigestWaitsWhileTheOthersGoOn)
{
    // The last argument spends the fault on one answer, which is why the second fetch succeeds
    // without ClearFaults.
    backend.Inject(u"models_a"_s, Fault::Corrupt(), 1);
    Check();
    ASSERT_TRUE(Emits(failed));
    // The first error is for the bad package, the second for the queue having nothing left but
    // that package.
    ASSERT_TRUE(rig->time.StepUntil([&] { return failed.size() == 2; }, 30)) << "The queue comes to a stand";
    EXPECT_EQ(backend.Exchanges(u"models_b"_s).size(), 1U);
    EXPECT_TRUE(rig->downloads.IsHeldUp());
    EXPECT_EQ(rig->content.Load(u"Content/models/a/car.glb"_s), std::nullopt);
    EXPECT_EQ(backend.Exchanges(u"models_a"_s).size(), 1U);

    started.clear();
    // No new check is made: the held queue tries again by itself, with one more start and no third
    // error.
    ASSERT_TRUE(rig->time.StepUntil([&] { return !finished.isEmpty(); }, 60));
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(failed.size(), 2);
    EXPECT_EQ(backend.Exchanges(u"models_a"_s).size(), 2U);
    EXPECT_EQ(rig->content.Load(u"Content/models/a/car.glb"_s), "car a");
}

TEST_F(Downloads, APackageThatTricklesInDoesNotHoldUpTheOthers)
{
    backend.Inject(u"models_a"_s, Fault::Trickle());
    Check();
    ASSERT_TRUE(Emits(failed));
    EXPECT_TRUE(rig->time.StepUntil([&] { return rig->content.Load(u"Content/models/b/car.glb"_s) == "car b"; }, 20))
        << "The next package comes before the one that failed is tried again";

    backend.ClearFaults();
    ASSERT_TRUE(Emits(finished));
    EXPECT_EQ(rig->content.Load(u"Content/models/a/car.glb"_s), "car a");
}

TEST_F(Downloads, APackagePublishedAnewMeanwhileDoesNotHoldUpTheQueue)
{
    // Lets the catalogue arrive before the content changes, so the check starts from an entry that
    // is out of date by the time the package is fetched.
    ASSERT_TRUE(rig->time.StepUntil([&] { return !rig->content.IsUpdatingCatalogue(); }));
    backend.PutContent({{u"models/a/car.glb"_s, "a newer car"}});
    Check();
    ASSERT_TRUE(Emits(finished));
    EXPECT_EQ(rig->content.Load(u"Content/models/a/car.glb"_s), "a newer car");
}

TEST_F(Downloads, AnUnknownKeyCountsAsCachedAndIsAnErrorOnlyOutsideACheck)
{
    QStringList paths;
    for (int index = 0; index < 40; ++index)
        paths.append(u"nowhere/%1.png"_s.arg(index));
    const QSignalSpy checked(&rig->downloads, &Controllers::AssetDownloadManager::OnCacheChecked);
    // The fixture has already initialized the downloads. If this repeated call hooked in twice,
    // the failed load at the end would log two problems.
    rig->downloads.Initialize();
    rig->downloads.StartAssetUpdate(paths);
    ASSERT_TRUE(Emits(checked));
    EXPECT_TRUE(checked[0][0].toBool());
    EXPECT_TRUE(rig->log.Has(LogLevel::Warning, u"Could not find Content/nowhere/39.png"_s));
    EXPECT_THAT(rig->log.Problems(), IsEmpty());

    rig->content.Load(u"Content/nowhere/0.png"_s);
    EXPECT_EQ(rig->log.Problems().size(), 1) << "A second set-up adds no second hook";
}

TEST_F(Downloads, AFetchTellsWhetherThePackageCame)
{
    const auto fetch = [&](const QString& key) {
        const RoutineHandle fetching =
            StartRoutine(&rig->downloads, Controllers::AssetDownloadManager::DownloadAsset(key));
        ASSERT_TRUE(rig->time.StepUntil([&] { return !fetching.IsRunning(); }, 30));
    };
    fetch(u"Content/models/a/car.glb"_s);
    EXPECT_TRUE(rig->log.Has(LogLevel::Log, u"Finished Content/models/a/car.glb"_s));

    backend.Inject(u"models_b"_s, Fault::Fail(503));
    fetch(u"Content/models/b/car.glb"_s);
    EXPECT_TRUE(rig->log.Has(LogLevel::Error, u"Failed to fetch Content/models/b/car.glb"_s));
    EXPECT_FALSE(rig->log.Has(LogLevel::Log, u"Finished Content/models/b/car.glb"_s));
}

TEST_F(Downloads, ASimulationCountsDownAMegabyteASecond)
{
    rig->downloads.SimulateDownloads();
    rig->time.Advance(10);
    // At 1 MB per second, 10 seconds leave 490 of a simulated 500 MB.
    EXPECT_NEAR(rig->downloads.DownloadSizeLeft(), 490, 3);
    EXPECT_FLOAT_EQ(rig->downloads.AverageSpeed(), 1);

    rig->downloads.SimulateConnectionError();
    rig->time.Advance(2);
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(rig->downloads.AverageSpeed(), 0);
}

TEST(SpeedEstimate, WeighsTheSamplesByTheirAge)
{
    const auto average = [](Curve weights) {
        Content::SpeedEstimate speed(std::move(weights));
        EXPECT_EQ(speed.Average(), 0);
        for (const float sample : {1.0f, 2.0f, 4.0f})
            speed.AddSample(sample);
        return speed.Average();
    };
    // Equal weights give (1 + 2 + 4) / 3 = 2.33. The second curve is 0 up to 0.9 and 1 at time 1,
    // where the newest sample lies, so 4 alone counts.
    EXPECT_NEAR(average(Curve{{.time = 0, .value = 1}}), 2.33, 0.01);
    EXPECT_FLOAT_EQ(average(Curve{{.time = 0.9f, .value = 0}, {.time = 1, .value = 1}}), 4);
}

TEST(RequiredFiles, AreTheModelsTheTexturesOfThePreDownloadQualityAndTheThumbnails)
{
    // The cube map and the texture without a medium version are left out, a design gives its
    // mobile image, and "finish" is listed once though a ceiling names it too. The door solution
    // and the mirror's finish are not collected.
    const Data::ProductPtr product = Data::Product::FromJson(R"({"id": "p",
        "models": [{"id": "m", "file": {"url": "model"}}],
        "textures": [{"id": "t", "file": {"url": "full"}, "medium": {"url": "medium"}},
                     {"id": "cube", "file": {"url": "general/cubemaps/"}, "medium": {"url": "ignored"}},
                     {"id": "only-full", "file": {"url": "unused"}}],
        "finishes": [{"id": "f", "image": {"url": "finish"}}, {"id": "bare"}],
        "designs": [{"id": "d", "image": {"url": "large"}, "mobileImage": {"url": "design"}}],
        "themes": [{"id": "th", "image": {"url": "theme"}}],
        "componentsData": {
            "ceilings": [{"image": "ceiling", "finishes": [{"image": "finish"}, {"image": "white"}]}],
            "doors": {"solutions": [{"image": "solution"}], "doorFinishes": [{"image": "door"}]},
            "accessories": {"mirrors": {"types": [{"image": "mirror", "finishes": [{"image": "silver"}]}]}},
            "signalization": {"copModels": [{"image": "family", "copTypes": [{"image": "cop"}]}]}}})");
    product->PopulateDictionariesNow();
    // The quality is a static that other tests share, so the old value has to come back on leaving
    // the test.
    const QScopedValueRollback quality(Data::Texture::PreDownloadTextureQuality, Data::Texture::TextureQuality::medium);

    const auto tree = Content::GetAssetTreeForProducts({Content::FindRequiredFiles(*product)});
    QStringList paths;
    for (const auto* file : tree.Flatten())
        paths.append(file->RelativePath());
    EXPECT_EQ(paths, u"model medium finish mirror ceiling white door cop family design theme"_s.split(u' ') +
                         Controllers::RulesController::RuleFiles());
}

} // namespace
} // namespace Helvard::Testing

/*
 * Tests the way of packaged content from the packer through a backend and the download into the
 * cache, and out again as single files. The Content fixture serves two packages, and its Restart
 * replaces the store while keeping the cache folder, which stands for a new run of the app. Most
 * tests inject a fault into the backend, load a key and then look at the result, the cached
 * packages and the number of requests. Since the catalogue updates in the background, tests that
 * call the store directly let it settle first. The last two tests check the archive reader and the
 * packer without a store.
 */
#include "platform/packages/ContentStore.h"

#include "pack/Packer.h"
#include "platform/core/Guard.h"
#include "platform/io/FaultPoint.h"
#include "platform/io/Files.h"
#include "platform/packages/PackageDownload.h"
#include "platform/packages/ZipArchive.h"
#include "support/ProcessFigures.h"
#include "support/TestBackend.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QThread>
#include <QtEndian>

#include <gmock/gmock.h>

namespace Helvard::Packages {
namespace {

using testing::ElementsAre;
using Testing::Fault;
using testing::IsEmpty;

// A key is "Content/" followed by the path that the backend was given. Both files are in wood.zip,
// so fetching one brings the other. The second name has a space and a letter outside ASCII, which
// must survive packing and lookup.
const QString Oak = u"Content/wood/oak.png"_s;
const QString Ash = u"Content/wood/äsh 1.txt"_s;

// The size is the real number of zeros. An entry whose statedSize differs makes an archive that
// lies about itself.
struct ZeroEntry {
    QString name;
    qint64 size;
    /// What the archive says of it.
    quint32 statedSize;
};

/// An archive of entries of zeros, each of which states a size of its own choosing.
QByteArray ZerosStatedAs(const std::vector<ZeroEntry>& entries)
{
    const QTemporaryDir folder;
    // Keyed by name, so the entries need distinct names or they would merge into one.
    OrderedMap<QString, QString> sources;
    for (const ZeroEntry& entry : entries) {
        sources[entry.name] = folder.filePath(entry.name);
        Files::Write(sources[entry.name], QByteArray(entry.size, '\0'));
    }
    ZipArchive::Write(folder.filePath(u"out.zip"_s), sources);
    QByteArray archive = *Files::Read(folder.filePath(u"out.zip"_s));

    // The entry's size stands in its local header and in the central directory, in the order of the entries.
    for (const auto& [signature, sizeOffset] : {std::pair{"PK\3\4", 22}, {"PK\1\2", 24}}) {
        qsizetype at = 0;
        for (const ZeroEntry& entry : entries) {
            // Each search starts behind the signature found last, so the n-th match belongs to the
            // n-th entry.
            at = archive.indexOf(signature, at);
            qToLittleEndian(entry.statedSize, archive.data() + at + sizeOffset);
            at += 4;
        }
    }
    return archive;
}

// The store is declared last, so it is destroyed before the backend and the platform that it works
// with.
class Content : public testing::Test {
protected:
    Content()
    {
        backend.PutContent({{u"wood/oak.png"_s, "oak"}, {u"wood/äsh 1.txt"_s, "ash"}, {u"steel/f.txt"_s, "steel"}});
        Files::Write(platform.temporary.filePath(u"built-in/list.json"_s), "built in");
        // Lies beside the built-in folder, not in it, as the target for a key that climbs out with
        // "..".
        Files::Write(platform.temporary.filePath(u"private"_s), "private");
        Restart();
    }

    void Restart()
    {
        // emplace destroys the old store before it makes the new one, so the two never share the
        // cache. What the old one held only in memory is gone; what it saved is read again.
        store.emplace(Cache().path(), platform.temporary.filePath(u"built-in"_s));
        // Only starts the update. Until it ends, the store goes by the catalogue saved in the
        // cache, if there is one.
        store->UpdateCatalogue(backend.Url(u"/mobileApp/Android"_s));
    }

    /// Waits for the catalogue and the package, as a load that cannot have the file at once does.
    std::optional<QByteArray> Loaded(const QString& key)
    {
        // The outer optional tells whether the callback came, the inner one whether there was a
        // file. A single one could not tell a failed load from one still under way.
        std::optional<std::optional<QByteArray>> result;
        store->LoadAsync<std::optional<QByteArray>>(
            key, &*store, [](const QByteArray& bytes) { return std::optional(bytes); },
            [&](std::optional<QByteArray> bytes) { result = std::move(bytes); });
        EXPECT_TRUE(platform.time.StepUntil([&] { return result.has_value(); }, 30));
        return result.value_or(std::nullopt);
    }
    void SettleCatalogue()
    {
        ASSERT_TRUE(platform.time.StepUntil([&] { return !store->IsUpdatingCatalogue(); }, 30));
    }

    QDir Cache() const { return platform.folders.Cache() + u"/Packages"_s; }
    QFileInfoList CachedPackages() const { return Cache().entryInfoList({u"*.zip"_s}); }

    Testing::TestBackend backend;
    Testing::TestPlatform platform;
    std::optional<ContentStore> store;
};

TEST_F(Content, ALoadFetchesItsPackageOnceAndWorksOfflineAfterwards)
{
    SettleCatalogue();
    EXPECT_GT(store->DownloadSize(Ash), 0);
    EXPECT_EQ(Loaded(Oak), "oak");
    // Loading Oak has stored wood.zip, so Ash needs no further download.
    EXPECT_EQ(store->DownloadSize(Ash), 0);

    backend.Stop();
    Restart();
    // With the backend gone, both the catalogue and the package come from the cache. The steel
    // package was never fetched, so its file is missing.
    EXPECT_EQ(Loaded(Ash), "ash");
    EXPECT_EQ(Loaded(u"Content/steel/f.txt"_s), std::nullopt);
    EXPECT_EQ(backend.Exchanges(u".zip"_s).size(), 1U);

    EXPECT_TRUE(store->ClearCache());
    EXPECT_GT(store->DownloadSize(Ash), 0);
}

TEST_F(Content, ALoadOnTheSpotHasOnlyWhatIsOnTheDeviceAndNeverWaits)
{
    // Both answers are made to drag on, so the checks below run while neither the catalogue nor a
    // package has arrived.
    backend.Inject(u"catalogue"_s, Fault::Trickle());
    backend.Inject(u".zip"_s, Fault::Trickle());
    EXPECT_FALSE(store->IsAtHand(Oak)) << "The saved catalogue does not know it yet";
    EXPECT_TRUE(store->IsAtHand(u"Content/list.json"_s));
    EXPECT_EQ(store->Load(u"Content/list.json"_s), "built in");

    backend.ClearFaults();
    SettleCatalogue();
    // The catalogue now knows the key, but its package is not on the device, and Load does not
    // fetch it.
    EXPECT_FALSE(store->IsAtHand(Oak));
    EXPECT_EQ(store->Load(Oak), std::nullopt);
    backend.Inject(u".zip"_s, Fault::Trickle());
    bool fetched = true;
    const RoutineHandle fetching = StartRoutine(&*store, store->Fetch(Oak, fetched));
    // A few frames get the download going; Load must still return at once and find nothing.
    platform.time.Step(3);
    EXPECT_TRUE(fetching.IsRunning());
    EXPECT_EQ(store->Load(Oak), std::nullopt);

    backend.ClearFaults();
    ASSERT_TRUE(platform.time.StepUntil([&] { return !fetching.IsRunning(); }, 30));
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(store->IsAtHand(Oak));
    EXPECT_EQ(store->Load(Oak), "oak");
}

TEST_F(Content, AFileIsAtHandAndLoadsOnceItsPackageIsStoredBeforeItsDownloadHasEnded)
{
    SettleCatalogue();
    bool fetched = false;
    const RoutineHandle fetching = StartRoutine(&*store, store->Fetch(Oak, fetched));
    // Between frames, so that the package is in the cache before the download is told that it is over.
    ASSERT_TRUE(platform.time.StepUntil(
        [&] {
            // Asks the folder and not the store. The sleep gives the download's threads time to
            // finish the file while no frame runs.
            QThread::msleep(20);
            return !CachedPackages().isEmpty();
        },
        30));
    EXPECT_TRUE(store->IsAtHand(Oak));
    EXPECT_EQ(store->Load(Oak), "oak");
    EXPECT_THAT(platform.log.Problems(), IsEmpty());
    ASSERT_TRUE(platform.time.StepUntil([&] { return !fetching.IsRunning(); }, 30));
    EXPECT_TRUE(fetched);
}

TEST_F(Content, OnlyAWholePackageWithTheRightDigestEntersTheCache)
{
    // Each fault applies to one request. Every round uses its own up, so the load after the loop
    // meets a sound backend.
    for (const Fault& fault : {Fault::CutShort(), Fault::Corrupt(), Fault::Fail(404), Fault::Replace("<html>"),
                               Fault::Oversize(200'000'000)}) {
        backend.Inject(u".zip"_s, fault, 1);
        EXPECT_EQ(Loaded(Oak), std::nullopt);
        EXPECT_THAT(CachedPackages(), IsEmpty());
        // A new run has forgotten the pause after a package that came as something else.
        Restart();
    }
    EXPECT_EQ(Loaded(Oak), "oak");
}

TEST_F(Content, APackageThatCameAsSomethingElseIsHeldBackForAPauseThatDoubles)
{
    // Counts the requests that reached the backend; a load that is refused because of the pause
    // adds none.
    const auto fetches = [&] { return backend.Exchanges(u"wood.zip"_s).size(); };
    const auto wood = [&] { return store->Locate({Oak}).at(0).dependencies.at(0); };
    backend.Inject(u"wood.zip"_s, Fault::Corrupt());
    EXPECT_EQ(Loaded(Oak), std::nullopt);
    // Another file of the same package is refused by the pause as well, and so is a direct
    // download. Three attempts make one request, while the steel package is not affected.
    EXPECT_EQ(Loaded(Ash), std::nullopt);
    EXPECT_FALSE(store->Download(wood())->Succeeded());
    EXPECT_TRUE(store->IsHeldBack(wood()));
    EXPECT_EQ(Loaded(u"Content/steel/f.txt"_s), "steel");
    EXPECT_EQ(fetches(), 1U);

    // The first pause is over after 61 seconds, and the next failure starts a longer one. That one
    // still holds after another 61 seconds and is over after 61 + 60 = 121.
    platform.time.Advance(61);
    EXPECT_EQ(Loaded(Oak), std::nullopt);
    EXPECT_EQ(fetches(), 2U);
    platform.time.Advance(61);
    EXPECT_EQ(Loaded(Oak), std::nullopt);
    EXPECT_EQ(fetches(), 2U) << "The second pause is twice as long";
    backend.ClearFaults();
    platform.time.Advance(60);
    EXPECT_EQ(Loaded(Oak), "oak");
    EXPECT_FALSE(store->IsHeldBack(wood()));
    EXPECT_EQ(fetches(), 3U);
}

TEST_F(Content, APackageThatIsCutShortAgainAndAgainIsHeldBackToo)
{
    const auto fetches = [&] { return backend.Exchanges(u"wood.zip"_s).size(); };
    const auto wood = [&] { return store->Locate({Oak}).at(0).dependencies.at(0); };
    // Two cuts and then a sound answer: three requests and no pause.
    backend.Inject(u"wood.zip"_s, Fault::CutShort(), 2);
    EXPECT_EQ(Loaded(Oak), std::nullopt);
    EXPECT_EQ(Loaded(Oak), std::nullopt);
    EXPECT_FALSE(store->IsHeldBack(wood())) << "A cut may be the network's";
    EXPECT_EQ(Loaded(Oak), "oak");
    EXPECT_EQ(fetches(), 3U);

    // Without this the package would come from the cache and never be requested again.
    EXPECT_TRUE(store->ClearCache());
    backend.Inject(u"wood.zip"_s, Fault::CutShort());
    // The third cut in a row starts the pause, so the last two loads make no request: 3 + 3 = 6.
    // If the two cuts before the sound answer still counted, the pause would start sooner and the
    // total would be lower.
    for (int fetch = 0; fetch < 5; ++fetch)
        EXPECT_EQ(Loaded(Oak), std::nullopt);
    EXPECT_TRUE(store->IsHeldBack(wood()));
    EXPECT_EQ(fetches(), 6U) << "The host's own cuts are not fetched again every time";
    backend.ClearFaults();
    platform.time.Advance(61);
    EXPECT_EQ(Loaded(Oak), "oak");
    EXPECT_EQ(fetches(), 7U);
}

TEST_F(Content, APackageThatTricklesInIsGivenUpLongBeforeItsDeadline)
{
    SettleCatalogue();
    backend.Inject(u"wood.zip"_s, Fault::Trickle());
    // Starts as the opposite of the expected result, so the check below proves that the routine
    // has set it.
    bool fetched = true;
    const RoutineHandle fetching = StartRoutine(&*store, store->Fetch(Oak, fetched));
    // Its deadline is a minute.
    ASSERT_TRUE(platform.time.StepUntil([&] { return !fetching.IsRunning(); }, 40));
    EXPECT_FALSE(fetched);
    EXPECT_FALSE(store->IsHeldBack(store->Locate({Oak}).at(0).dependencies.at(0)))
        << "It is held back as one cut short";
    EXPECT_THAT(CachedPackages(), IsEmpty());
}

TEST_F(Content, APackageThatFindsTheDeviceFullSaysSoAndIsNotTakenForOneThatCameWrong)
{
    // The catalogue has to be saved before the fault is armed, or its own write would be the first
    // change and use up the fault.
    SettleCatalogue();
    QStringList errors;
    QObject::connect(&*store, &ContentStore::OperationFailed,
                     [&](const ContentError& error) { errors.append(error.message); });
    const auto wood = [&] { return store->Locate({Oak}).at(0).dependencies.at(0); };
    // The first change to the files is the package's: it fails as on a full disk.
    Files::FaultPoint::Arm(1, Files::FaultPoint::Effect::Fail);
    EXPECT_EQ(Loaded(Oak), std::nullopt);
    Files::FaultPoint::Disarm();
    EXPECT_THAT(errors, ElementsAre(u"There is not enough space on the device"_s));
    EXPECT_TRUE(store->LacksSpace());
    // A full device says nothing about the package, so the next load may fetch it at once. That
    // success also clears the lack of space.
    EXPECT_FALSE(store->IsHeldBack(wood()));

    EXPECT_EQ(Loaded(Oak), "oak");
    EXPECT_FALSE(store->LacksSpace());
}

TEST_F(Content, APackageThatInflatesPastWhatItStatesIsRefused)
{
    const QString key = u"Content/wood/bomb.glb"_s;
    // The entry states 1000 bytes but holds 16 million. The catalogue below gives the true size
    // and digest of this archive, so only the check while inflating can refuse it.
    const QByteArray bomb = ZerosStatedAs({{key, 16'000'000, 1000}});
    backend.Put(u"packages/wood.zip"_s, bomb);
    backend.Put(u"packages/"_s + ContentCatalogue::FileName,
                ContentCatalogue({{.name = u"wood.zip"_s, .size = bomb.size(), .sha256 = Sha256(bomb), .keys = {key}}})
                    .ToJson());
    // The store made by the fixture may already have read the earlier catalogue; a new one asks
    // for this one.
    Restart();
    EXPECT_EQ(Loaded(key), std::nullopt);
    EXPECT_THAT(CachedPackages(), IsEmpty());
    EXPECT_TRUE(store->IsHeldBack(store->Locate({key}).at(0).dependencies.at(0)));
}

TEST_F(Content, APackageGoesToDiskAsItArrivesWhateverSizeTheCatalogueStates)
{
    // A host that sends as much as its catalogue states, and not the package that the catalogue names.
    constexpr qint64 Stated = 400'000'000;
    backend.Put(u"packages/"_s + ContentCatalogue::FileName,
                ContentCatalogue({{.name = u"wood.zip"_s, .size = Stated, .sha256 = QString(64, u'0'), .keys = {Oak}}})
                    .ToJson());
    // Sends exactly as much as is stated, so the download is not broken off for its length and
    // runs to its end.
    backend.Inject(u"wood.zip"_s, Fault::Oversize(Stated));
    Restart();
    SettleCatalogue();

    // Measured after the catalogue has settled, so that the difference is down to the download
    // alone.
    const double before = Testing::ResidentMegabytes();
    double peak = before;
    bool fetched = true;
    const RoutineHandle fetching = StartRoutine(&*store, store->Fetch(Oak, fetched));
    ASSERT_TRUE(platform.time.StepUntil(
        [&] {
            // Sampled once per frame. Holding the whole package in memory would raise this by some
            // 400 MB, well past either bound.
            peak = std::max(peak, Testing::ResidentMegabytes());
            return !fetching.IsRunning();
        },
        60));
    EXPECT_FALSE(fetched);
    // A single request that was answered with 200: the failure comes from the content and is not
    // tried again.
    EXPECT_EQ(backend.Statuses(u"wood.zip"_s), std::vector{200});
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer keeps up to 256 MB that was freed out of use for a while, to catch a late use of it.
    constexpr double Bound = 100 + 256;
#else
    constexpr double Bound = 100;
#endif
    EXPECT_LT(peak - before, Bound) << "of " << Stated / 1'000'000 << " MB";
    EXPECT_THAT(Cache().entryList(QDir::Files),
                testing::UnorderedElementsAre(ContentCatalogue::FileName, u"catalogue-tag.json"_s))
        << "Nothing of it stays";
    EXPECT_TRUE(store->IsHeldBack(store->Locate({Oak}).at(0).dependencies.at(0)));
}

TEST_F(Content, APackageThatIsOutdatedOrDamagedInTheCacheIsReplaced)
{
    Loaded(Oak);
    backend.PutContent({{u"wood/oak.png"_s, "darker oak"}});
    Restart();
    EXPECT_EQ(Loaded(Oak), "darker oak");
    // The new package has taken the place of the old one, which does not stay behind.
    ASSERT_EQ(CachedPackages().size(), 1);

    const QString path = CachedPackages().constFirst().filePath();
    // "rotten" is as long as "darker", so the file keeps its size and only its content gives the
    // damage away.
    Files::Write(path, Files::Read(path)->replace("darker", "rotten"));
    // Load reports the damaged package as missing instead of handing out its bytes. The next
    // asynchronous load fetches it again.
    EXPECT_EQ(store->Load(Oak), std::nullopt);
    EXPECT_EQ(Loaded(Oak), "darker oak");
}

TEST_F(Content, AnAnswerThatIsNoSoundCatalogueLeavesTheSavedOneInUse)
{
    Loaded(Oak);
    const auto expectSavedOneInUse = [&](const Fault& fault) {
        // The fault meets only the request that the following Restart makes for the catalogue.
        backend.Inject(u"catalogue"_s, fault, 1);
        Restart();
        EXPECT_EQ(Loaded(Oak), "oak");
        EXPECT_TRUE(store->CatalogueUpdateFailed());
    };
    // No JSON at all, JSON without packages, and an entry whose digest is a path instead of a
    // digest.
    for (const char* answer :
         {"<html>", "{}", R"({"packages": [{"name": "a.zip", "size": 1, "sha256": "../../a"}]})"}) {
        SCOPED_TRACE(answer);
        expectSavedOneInUse(Fault::Replace(answer));
    }
    // A new catalogue, which the store has not seen yet.
    backend.PutContent({{u"steel/g.txt"_s, "more steel"}});
    // The backend no longer offers wood, so Oak loads only because the saved catalogue and the
    // cached package are still in use.
    expectSavedOneInUse(Fault::Oversize(200'000'000));
}

TEST_F(Content, KeysOutsideTheCatalogueAreBuiltInOrUnknown)
{
    QStringList unknown;
    Connect(&*store, &ContentStore::OperationFailed, &*store, [&](const ContentError& error) {
        if (error.isUnknownKey)
            unknown.append(error.key);
    });
    SettleCatalogue();
    EXPECT_EQ(store->Load(u"Content/list.json"_s), "built in");
    // The file exists one level above the built-in folder, so an empty result means that the key
    // was refused and not that nothing was there.
    EXPECT_EQ(store->Load(u"Content/../private"_s), std::nullopt);

    // A key asked for twice gives one location. An unknown one gives none and is reported, without
    // spoiling the rest.
    const auto locations = store->Locate({Oak, u"Content/none"_s, Oak});
    ASSERT_EQ(locations.size(), 1U);
    EXPECT_EQ(locations[0].dependencies.at(0).primaryKey, u"wood.zip");
    EXPECT_THAT(unknown, ElementsAre(u"Content/../private"_s, u"Content/none"_s));
}

TEST_F(Content, AsynchronousLoadsShareADownloadDecodeElsewhereAndAlwaysCallBackLater)
{
    // The upper case marks bytes that were decoded off the main thread: "OAK" in the results
    // proves it, "oak" would disprove it.
    const auto decode = [mainThread = QThread::currentThread()](const QByteArray& bytes) {
        if (bytes == "ash")
            throw Failure(u"Undecodable"_s);
        return QThread::currentThread() == mainThread ? bytes : bytes.toUpper();
    };
    QByteArrayList results;
    const auto keep = [&](const QByteArray& result) { results.append(result); };
    SettleCatalogue();

    // The context object dies at the end of this statement, before the load can finish, so its
    // callback must never run. That is why four loads give three results.
    store->LoadAsync<QByteArray>(Oak, std::make_unique<QObject>().get(), decode, keep);
    for (const QString& key : {Oak, Ash, u"Content/none"_s})
        store->LoadAsync<QByteArray>(key, &*store, decode, keep);
    // Even a key that is known to fail at once does not call back from within LoadAsync.
    EXPECT_THAT(results, IsEmpty());
    // The condition is never met, so this runs for the full five seconds and leaves time for a
    // callback too many to show up.
    std::ignore = platform.time.StepUntil([] { return false; }, 5);

    // The failed decoding and the unknown key both give an empty result. The order is open, as the
    // loads end independently.
    EXPECT_THAT(results, testing::UnorderedElementsAre("OAK", "", ""));
    EXPECT_EQ(backend.Exchanges(u".zip"_s).size(), 1U);
}

TEST(ZipArchive, NeverInflatesAnEntryPastItsStatedSizeOrTheBounds)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"a.zip"_s);
    // The bound for one entry is 64 MiB, or 67108864 bytes. Sixteen such entries reach the bound
    // for a package, 1073741824, exactly, so it takes the seventeenth to go past it.
    constexpr auto Most = quint32(ZipArchive::MaximumEntryBytes);
    struct Case {
        const char* name;
        std::vector<ZeroEntry> entries;
        const char* error;
    };
    const Case cases[] = {
        {"Bomb", {{u"a"_s, 16'000'000, 1000}}, "a: inflates past its stated size"},
        {"Short", {{u"a"_s, 1000, 2000}}, "a: ends short of its stated size"},
        {"TooLarge", {{u"a"_s, 1000, Most + 1}}, "a: states 67108865 bytes, more than 67108864"},
        {"TooLargeTogether", std::vector<ZeroEntry>(17, {u"a"_s, 1000, Most}),
         "The package states more than 1073741824 bytes"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<ZeroEntry> entries = test.entries;
        // Gives the copies distinct names, "a", "a1", "a2" and so on, since ZerosStatedAs would
        // merge equal ones.
        for (std::size_t index = 1; index < entries.size(); ++index)
            entries[index].name += QString::number(index);
        const QByteArray archive = ZerosStatedAs(entries);
        Files::Write(path, archive);
        try {
            ZipArchive::Check(archive);
            ADD_FAILURE() << "Passed the check";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Message(), QString::fromLatin1(test.error));
        }
        if (entries.size() == 1) {
            // Reading a single entry has to refuse it too, without relying on an earlier Check.
            EXPECT_THROW(ZipArchive::Read(path, u"a"_s), Failure);
        }
    }

    // Honest sizes pass, and so does an empty entry.
    const QByteArray sound = ZerosStatedAs({{u"a"_s, 1000, 1000}, {u"b"_s, 0, 0}});
    EXPECT_NO_THROW(ZipArchive::Check(sound));
    Files::Write(path, sound);
    EXPECT_EQ(ZipArchive::Read(path, u"a"_s), QByteArray(1000, '\0'));
    EXPECT_THROW(ZipArchive::Check("not a zip"), Failure);
}

TEST(Packer, GivesTheSameBytesForTheSameFilesAndDropsPackagesThatAreGone)
{
    const QTemporaryDir folder;
    // The catalogue holds the size and digest of each package, so equal catalogues mean packages
    // with equal bytes.
    const auto pack = [&] { return Pack::PackFolder(folder.filePath(u"in"_s), folder.filePath(u"out"_s)).ToJson(); };
    Files::Write(folder.filePath(u"in/a/one.txt"_s), "one");
    const QByteArray first = pack();

    Files::Write(folder.filePath(u"in/b/two.txt"_s), "two");
    EXPECT_NE(pack(), first);
    QFile::remove(folder.filePath(u"in/b/two.txt"_s));
    QFile file(folder.filePath(u"in/a/one.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The content is the same but the file is now dated 2001. The packages must not depend on file
    // times.
    file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000), QFile::FileModificationTime);

    EXPECT_EQ(pack(), first);
    // b.zip went with its only source file.
    EXPECT_THAT(QDir(folder.filePath(u"out"_s)).entryList(QDir::Files), ElementsAre(u"a.zip"_s, u"catalogue.json"_s));
    // An output folder inside the input is refused, as its packages would count as content
    // themselves.
    EXPECT_THROW(Pack::PackFolder(folder.filePath(u"in"_s), folder.filePath(u"in/out"_s)), Failure);
}

} // namespace
} // namespace Helvard::Packages

#include "platform/packages/ContentStore.h"

#include "pack/Packer.h"
#include "platform/core/Guard.h"
#include "platform/io/Files.h"
#include "support/TestBackend.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QThread>

#include <gmock/gmock.h>

namespace Helvard::Packages {
namespace {

using testing::ElementsAre;
using Testing::Fault;
using testing::IsEmpty;

const QString Oak = u"Content/wood/oak.png"_s;
const QString Ash = u"Content/wood/äsh 1.txt"_s;

class Content : public testing::Test {
protected:
    Content()
    {
        backend.PutContent({{u"wood/oak.png"_s, "oak"}, {u"wood/äsh 1.txt"_s, "ash"}, {u"steel/f.txt"_s, "steel"}});
        Files::Write(platform.temporary.filePath(u"built-in/list.json"_s), "built in");
        Files::Write(platform.temporary.filePath(u"private"_s), "private");
        Restart();
    }

    void Restart()
    {
        store.emplace(Cache().path(), platform.temporary.filePath(u"built-in"_s));
        store->UpdateCatalogue(backend.Url(u"/mobileApp/Android"_s));
    }

    QDir Cache() const { return platform.folders.Cache() + u"/Packages"_s; }
    QFileInfoList CachedPackages() const { return Cache().entryInfoList({u"*.zip"_s}); }

    Testing::TestBackend backend;
    Testing::TestPlatform platform;
    std::optional<ContentStore> store;
};

TEST_F(Content, ALoadFetchesItsPackageOnceAndWorksOfflineAfterwards)
{
    EXPECT_GT(store->DownloadSize(Ash), 0);
    EXPECT_EQ(store->Load(Oak), "oak");
    EXPECT_EQ(store->DownloadSize(Ash), 0);

    backend.Stop();
    Restart();
    EXPECT_EQ(store->Load(Ash), "ash");
    EXPECT_EQ(store->Load(u"Content/steel/f.txt"_s), std::nullopt);
    EXPECT_EQ(backend.Exchanges(u".zip"_s).size(), 1U);

    EXPECT_TRUE(store->ClearCache());
    EXPECT_GT(store->DownloadSize(Ash), 0);
}

TEST_F(Content, OnlyAWholePackageWithTheRightDigestEntersTheCache)
{
    for (const Fault& fault : {Fault::CutShort(), Fault::Corrupt(), Fault::Fail(404), Fault::Replace("<html>"),
                               Fault::Oversize(200'000'000)}) {
        backend.Inject(u".zip"_s, fault, 1);
        EXPECT_EQ(store->Load(Oak), std::nullopt);
        EXPECT_THAT(CachedPackages(), IsEmpty());
    }
    EXPECT_EQ(store->Load(Oak), "oak");
}

TEST_F(Content, APackageThatIsOutdatedOrDamagedInTheCacheIsReplaced)
{
    store->Load(Oak);
    backend.PutContent({{u"wood/oak.png"_s, "darker oak"}});
    Restart();
    EXPECT_EQ(store->Load(Oak), "darker oak");
    ASSERT_EQ(CachedPackages().size(), 1);

    const QString path = CachedPackages().constFirst().filePath();
    Files::Write(path, Files::Read(path)->replace("darker", "rotten"));
    EXPECT_EQ(store->Load(Oak), std::nullopt);
    EXPECT_EQ(store->Load(Oak), "darker oak");
}

TEST_F(Content, AnAnswerThatIsNoSoundCatalogueLeavesTheSavedOneInUse)
{
    store->Load(Oak);
    const auto expectSavedOneInUse = [&](const Fault& fault) {
        backend.Inject(u"catalogue"_s, fault, 1);
        Restart();
        EXPECT_EQ(store->Load(Oak), "oak");
        EXPECT_TRUE(store->CatalogueUpdateFailed());
    };
    for (const char* answer :
         {"<html>", "{}", R"({"packages": [{"name": "a.zip", "size": 1, "sha256": "../../a"}]})"}) {
        SCOPED_TRACE(answer);
        expectSavedOneInUse(Fault::Replace(answer));
    }
    // A new catalogue, which the store has not seen yet.
    backend.PutContent({{u"steel/g.txt"_s, "more steel"}});
    expectSavedOneInUse(Fault::Oversize(200'000'000));
}

TEST_F(Content, KeysOutsideTheCatalogueAreBuiltInOrUnknown)
{
    QStringList unknown;
    Connect(&*store, &ContentStore::OperationFailed, &*store, [&](const ContentError& error) {
        if (error.isUnknownKey)
            unknown.append(error.key);
    });
    EXPECT_EQ(store->Load(u"Content/list.json"_s), "built in");
    EXPECT_EQ(store->Load(u"Content/../private"_s), std::nullopt);

    const auto locations = store->Locate({Oak, u"Content/none"_s, Oak});
    ASSERT_EQ(locations.size(), 1U);
    EXPECT_EQ(locations[0].dependencies.at(0).primaryKey, u"wood.zip");
    EXPECT_THAT(unknown, ElementsAre(u"Content/../private"_s, u"Content/none"_s));
}

TEST_F(Content, AsynchronousLoadsShareADownloadDecodeElsewhereAndAlwaysCallBackLater)
{
    const auto decode = [mainThread = QThread::currentThread()](const QByteArray& bytes) {
        if (bytes == "ash")
            throw Failure(u"Undecodable"_s);
        return QThread::currentThread() == mainThread ? bytes : bytes.toUpper();
    };
    QByteArrayList results;
    const auto keep = [&](const QByteArray& result) { results.append(result); };
    store->DownloadSize(Oak);

    store->LoadAsync<QByteArray>(Oak, std::make_unique<QObject>().get(), decode, keep);
    for (const QString& key : {Oak, Ash, u"Content/none"_s})
        store->LoadAsync<QByteArray>(key, &*store, decode, keep);
    EXPECT_THAT(results, IsEmpty());
    std::ignore = platform.time.StepUntil([] { return false; }, 5);

    EXPECT_THAT(results, testing::UnorderedElementsAre("OAK", "", ""));
    EXPECT_EQ(backend.Exchanges(u".zip"_s).size(), 1U);
}

TEST(Packer, GivesTheSameBytesForTheSameFilesAndDropsPackagesThatAreGone)
{
    const QTemporaryDir folder;
    const auto pack = [&] { return Pack::PackFolder(folder.filePath(u"in"_s), folder.filePath(u"out"_s)).ToJson(); };
    Files::Write(folder.filePath(u"in/a/one.txt"_s), "one");
    const QByteArray first = pack();

    Files::Write(folder.filePath(u"in/b/two.txt"_s), "two");
    EXPECT_NE(pack(), first);
    QFile::remove(folder.filePath(u"in/b/two.txt"_s));
    QFile file(folder.filePath(u"in/a/one.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000), QFile::FileModificationTime);

    EXPECT_EQ(pack(), first);
    EXPECT_THAT(QDir(folder.filePath(u"out"_s)).entryList(QDir::Files), ElementsAre(u"a.zip"_s, u"catalogue.json"_s));
    EXPECT_THROW(Pack::PackFolder(folder.filePath(u"in"_s), folder.filePath(u"in/out"_s)), Failure);
}

} // namespace
} // namespace Helvard::Packages

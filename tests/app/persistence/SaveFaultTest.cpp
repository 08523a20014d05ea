/*
 * Drives a save through a fault at each of its file operations and compares the data folder with
 * the states that are allowed afterwards. RunEveryFault builds a scenario from a seed, runs the
 * save once without a fault to count its operations, and then repeats it from the same starting
 * files for each operation and each kind of fault. Damage loads the result as a restarted app
 * would, and TreeOf gives the exact files to compare. The design and the pictures are drawn before
 * the first save, so all runs of a seed write the same data.
 */
#include "PersistenceFixture.h"
#include "app/persistence/CustomRecordJson.h"
#include "app/persistence/Png.h"
#include "data/catalogue/Finish.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "platform/io/FaultPoint.h"

#include <QDirIterator>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

// Saves a design, and a finish from a photo, and makes each file operation of the save fail in turn, or ends the
// process there. After a restart every design and every custom finish has to be the old one or the new one, whole,
// and nothing else in the data folder may have changed.
//
// Each scenario is made from a seed. HELVARD_SAVE_FAULTS=long runs more seeds, with more designs and finishes.

namespace Helvard::Controllers {
namespace {

using namespace Data;
using namespace Testing;
using Files::FaultPoint;

// The defaults serve the ordinary run. Apart from seeds, the numbers are upper limits: three
// designs means one to three in a scenario.
struct Scale {
    int seeds = 2;
    int designs = 3;
    int finishes = 2;
    int pictureSize = 12;
};

Scale ChosenScale()
{
    const QByteArray run = qgetenv("HELVARD_SAVE_FAULTS");
    if (run == "long")
        return {.seeds = 40, .designs = 12, .finishes = 10, .pictureSize = 64};
    return {};
}

/// Every file and folder below the data folder: a folder has no content.
using Tree = std::map<QString, std::optional<QByteArray>>;

// Unlike Snapshot this also lists folders, so a folder that a save leaves behind or removes counts
// as a difference.
Tree TreeOf(const QString& folder)
{
    Tree tree;
    const auto entries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator it(folder, entries, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        tree[name] = entry.isDir() ? std::nullopt : Files::Read(entry.filePath());
    }
    return tree;
}

// Makes the folder hold exactly the given tree. An empty tree leaves an empty folder, which is how
// a scenario starts.
void PutBack(const QString& folder, const Tree& tree)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // Without the flushes to the disk of Files::Write, which would make up most of the run's time.
    for (const auto& [name, content] : tree) {
        const QString path = folder + u'/' + name;
        // For a file the parent folder is made, for a folder entry the folder itself, so empty
        // folders come back too.
        QDir().mkpath(content ? QFileInfo(path).path() : path);
        QFile file(path);
        if (content && !(file.open(QIODevice::WriteOnly) && file.write(*content) == content->size()))
            ADD_FAILURE() << "could not put back " << path.toStdString();
    }
}

// Lists names for a failure message: + for an entry that is new, ~ for one with other content, -
// for one that is missing.
QStringList Differences(const Tree& seen, const Tree& expected)
{
    QStringList names;
    for (const auto& [name, content] : seen) {
        if (!expected.contains(name))
            names.append(u"+"_s + name);
        else if (expected.at(name) != content)
            names.append(u"~"_s + name);
    }
    for (const auto& [name, content] : expected) {
        if (!seen.contains(name))
            names.append(u"-"_s + name);
    }
    return names;
}

/// The exit status of a child process that runs `save` with the fault point set to end it at the operation.
int ExitStatusWhenKilledAt(int operation, const std::function<bool()>& save)
{
    // Output still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Armed in the child, so the parent's fault point stays as it was. Memory is separate
        // after the fork as well, and what the parent sees of the save is its files and the exit
        // status.
        FaultPoint::Arm(operation, FaultPoint::Effect::Exit);
        bool saved = false;
        // An exception that left this block would carry the child on into the test runner, as a
        // second copy of the whole run.
        try {
            saved = save();
        } catch (...) {
        }
        // Ends the child without running destructors or exit handlers, which would otherwise clean
        // up things that the parent still uses.
        std::_Exit(saved ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended through a signal gives -1, which no exit status can be.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SaveFaultTest : public PersistenceFixture {
protected:
    enum class Kind { Design, Finish };

    struct Figures {
        int seeds = 0;
        int operations = 0;
        int mostOperations = 0;
        int cases = 0;
        int failures = 0;
        /// Cases in which the save answered false and the restart found the new files all the same.
        int reportedButKept = 0;
    };

    SaveFaultTest()
    {
        saves.SetPlaceholderSource([](ScreenshotType) { return Picture(Qt::gray); });
    }

    QImage RandomPicture()
    {
        std::uniform_int_distribution<int> side(2, m_scale.pictureSize);
        QImage picture(side(m_random), side(m_random), QImage::Format_RGB32);
        std::uniform_int_distribution<quint32> colour;
        for (int y = 0; y < picture.height(); ++y) {
            // The format stores opaque pixels, so the top byte is set to ff and only the colour is
            // random.
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, colour(m_random) | 0xff000000U);
        }
        return picture;
    }

    /// A random choice of screenshot types, at least one.
    std::vector<ScreenshotType> RandomTypes()
    {
        std::vector<ScreenshotType> types;
        std::bernoulli_distribution taken(0.5);
        // Runs up to and including Unknown, which relies on the values being numbered from 0
        // without gaps.
        for (int type = 0; type <= static_cast<int>(ScreenshotType::Unknown); ++type) {
            if (taken(m_random))
                types.push_back(static_cast<ScreenshotType>(type));
        }
        if (types.empty())
            types.push_back(ScreenshotType::Preview);
        return types;
    }

    DesignPtr RandomDesign(const QString& name)
    {
        DesignPtr design = store.CurrentDesign()->CreateCopy();
        // The random project number makes a new design differ from the older one of the same name.
        // Without a difference, old and new files could not be told apart.
        design->SetNameAndProject(name, u"Collection"_s, u"Project %1"_s.arg(m_random()));
        for (const ScreenshotType type : RandomTypes())
            design->AddScreenshot(type, RandomPicture());
        return design;
    }

    bool StorePhotoFinish(const QString& id, const QImage& crop, const QImage& final)
    {
        CachePhotoFinish(store, id);
        const Texture& record = *store.CachedCustomTexture();
        // Both pictures go to the file of the same record, so the second replaces the first. The
        // records follow last, and a failure stops the chain. The caches are emptied in either
        // case.
        const bool stored = SaveController::SaveCustomTexture(crop, record) &&
                            SaveController::SaveCustomTexture(final, record) && store.StoreCustomMaterial();
        store.EmptyCustomCaches();
        return stored;
    }

    /// The data folder before the save: designs, custom finishes and files of other kinds.
    void MakeScenario(int seed)
    {
        m_random.seed(seed);
        // The folder is emptied first, then set up again by Initialize, and the records of the
        // previous seed are dropped from memory. Otherwise they would be written into the new
        // scenario.
        PutBack(platform.folders.Data(), {});
        saves.Initialize();
        store.LoadCustomData({}, {}, {});

        std::uniform_int_distribution<int> designs(1, m_scale.designs);
        const int designCount = designs(m_random);
        for (int number = 0; number < designCount; ++number)
            ASSERT_TRUE(SaveController::SaveLocalDesign(*RandomDesign(u"design %1"_s.arg(number))));
        std::uniform_int_distribution<int> finishes(1, m_scale.finishes);
        const int finishCount = finishes(m_random);
        for (int number = 0; number < finishCount; ++number)
            ASSERT_TRUE(StorePhotoFinish(u"photo%1"_s.arg(number), RandomPicture(), RandomPicture()));
        // Roles and preferences have nothing to do with the save under test. They are there so
        // that a change to them shows up in the comparison.
        ASSERT_TRUE(SaveController::SaveGenericJson(R"([{"id": "saved"}])", SaveController::LocalRolesPath()));
        platform.preferences.SetInt(u"seed"_s, seed);
        ASSERT_TRUE(platform.preferences.Save());

        // Both limits are included, so the number is that of an existing design and the save goes
        // over an older one.
        std::uniform_int_distribution<int> target(0, designCount - 1);
        m_design = RandomDesign(u"design %1"_s.arg(target(m_random)));
        m_crop = RandomPicture();
        m_final = RandomPicture();
    }

    /// A design is saved as the save form does it, from a copy.
    bool Save(Kind kind, Design& copy)
    {
        if (kind == Kind::Design)
            return SaveController::SaveLocalDesign(copy);
        return StorePhotoFinish(NewFinishId, m_crop, m_final);
    }

    template <typename Record>
    static std::set<QString> IdsIn(const QString& path, QStringList& damage)
    {
        std::set<QString> ids;
        // A missing file means that there are no records yet and is not damage. A file that exists
        // but cannot be parsed is.
        if (!QFile::exists(path))
            return ids;
        const auto records = CustomRecordJson::Read<Record>(Files::Read(path).value_or(""));
        if (!records)
            damage.append(u"unreadable "_s + path);
        for (const auto& record : records.value_or(std::vector<std::shared_ptr<Record>>()))
            ids.insert(record->id);
        return ids;
    }

    /// What a restarted app finds that is not whole.
    QStringList Damage()
    {
        QStringList damage;
        // A restart may itself tidy the folder, so callers that compare files after a fault take
        // the tree after this call.
        saves.Initialize();
        const QString designFolder = SaveController::SavedDesignDirectory();
        std::vector<DesignPtr> designs;
        SaveController::LoadAllLocalDesigns(designs);
        const QStringList files = QDir(designFolder).entryList({u"*.json"_s}, QDir::Files | QDir::Hidden);
        // The loader may skip a design that it cannot read. Comparing the number of files with the
        // number of designs makes that visible.
        if (static_cast<qsizetype>(designs.size()) != files.size())
            damage.append(u"%1 design files, %2 designs"_s.arg(files.size()).arg(designs.size()));
        for (const DesignPtr& design : designs) {
            for (const ImagePathPair& pair : design->imagePathPairs) {
                if (SaveController::GetImage(pair.path).isNull())
                    damage.append(u"screenshot %1 of %2"_s.arg(pair.path, design->id));
            }
        }

        const auto finishes = IdsIn<Finish>(SaveController::CustomFinishPath(), damage);
        const auto materials = IdsIn<Material>(SaveController::CustomMaterialPath(), damage);
        const auto textures = IdsIn<Texture>(SaveController::CustomTextureDataPath(), damage);
        // A finish needs its material and its texture, so the three files have to hold the same
        // ids, whichever operation failed between them.
        if (finishes != materials || finishes != textures)
            damage.append(u"the finishes, materials and textures differ"_s);
        for (const TexturePtr& texture : SaveController::LoadCustomTextures()) {
            const QString photo = SaveController::CustomTextureDirectory() + u'/' + texture->file->url;
            if (QImage::fromData(Files::Read(photo).value_or(""), "PNG").isNull())
                damage.append(u"photo "_s + photo);
        }
        return damage;
    }

    /// Runs the save with each of its operations failing in turn, and ending the process in turn.
    void RunEveryFault(Kind kind, const char* name)
    {
        Figures figures;
        for (int seed = 1; seed <= m_scale.seeds; ++seed) {
            ASSERT_NO_FATAL_FAILURE(MakeScenario(seed));
            const Tree before = TreeOf(platform.folders.Data());
            // Operations are numbered from 1, so 0 lets the save run through while the fault point
            // counts.
            FaultPoint::Arm(0, FaultPoint::Effect::Fail);
            // Saves a clone, so that m_design stays as drawn for the later runs and for the
            // comparison.
            const bool saved = Save(kind, *m_design->Clone());
            const int count = FaultPoint::Count();
            FaultPoint::Disarm();
            ASSERT_TRUE(saved) << "seed " << seed;
            ASSERT_GT(count, 0) << "seed " << seed << ": the save made no change that the fault point sees";
            ASSERT_TRUE(Damage().isEmpty()) << Damage().join(u", ").toStdString();
            // Taken after Damage, so it includes whatever a restart changes, like the trees it is
            // compared with below.
            const Tree after = TreeOf(platform.folders.Data());

            std::vector<Tree> whole{before, after};
            if (kind == Kind::Finish) {
                // A photo without records is what a flow in progress leaves; the next store removes it.
                const QString photo = u"Custom/SavedTextures/"_s + NewFinishId + u".png"_s;
                // Adds two more allowed states: the old files plus the first picture, and the old
                // files plus the second. They are compared byte by byte, so EncodePng has to give
                // the same bytes as the save.
                for (const QImage& picture : {m_crop, m_final})
                    whole.emplace_back(before)[photo] = EncodePng(picture);
            }

            for (int operation = 1; operation <= count; ++operation) {
                // Two cases for each operation: a save of 12 operations is run 24 times.
                for (const auto effect : {FaultPoint::Effect::Exit, FaultPoint::Effect::Fail}) {
                    // The files go back first and the store is loaded from them, so that memory
                    // and disk agree. The flag is reset because an earlier case may have set it.
                    PutBack(platform.folders.Data(), before);
                    store.LoadCustomData(SaveController::LoadCustomFinishes(), SaveController::LoadCustomMaterials(),
                                         SaveController::LoadCustomTextures());
                    saves.SetNewCustomFinishSaved(false);
                    const DesignPtr copy = m_design->Clone();
                    QStringList damage;
                    bool reported = false;
                    if (effect == FaultPoint::Effect::Exit) {
                        const int status = ExitStatusWhenKilledAt(operation, [&] { return Save(kind, *copy); });
                        // Any other status means that the save ended before it came to the chosen
                        // operation, so the case tested nothing.
                        if (status != FaultPoint::ExitStatus)
                            damage.append(u"the save ended by itself, with %1"_s.arg(status));
                    } else {
                        FaultPoint::Arm(operation, effect);
                        reported = Save(kind, *copy);
                        // Disarmed before the checks, whose own file operations must not meet the
                        // fault.
                        FaultPoint::Disarm();
                        // After a failure the caller still holds this design and may save it
                        // again, so it must be unchanged.
                        if (!reported && copy->ToJson() != m_design->ToJson())
                            damage.append(u"the failed save changed the design"_s);
                        if (!reported && saves.NewCustomFinishSaved())
                            damage.append(u"the failed store was announced"_s);
                    }

                    damage += Damage();
                    const Tree seen = TreeOf(platform.folders.Data());
                    // A save that answered true must have left exactly the new files. After a
                    // false answer or a killed process, any of the allowed states will do. A false
                    // answer with the new files in place is counted but is no failure: the fault
                    // can hit an operation that comes after the files are complete.
                    if (reported && seen != after)
                        damage.append(u"saved, but not all of it"_s);
                    else if (std::ranges::find(whole, seen) == whole.end())
                        damage.append(u"neither old nor new: "_s + Differences(seen, before).join(u' '));
                    else if (effect == FaultPoint::Effect::Fail && !reported && seen == after)
                        ++figures.reportedButKept;
                    ++figures.cases;
                    // Each damaged case raises the count, but only the first ten print a message,
                    // so one broken step does not flood the output.
                    if (!damage.isEmpty() && ++figures.failures <= 10)
                        ADD_FAILURE() << name << ", seed " << seed << ", "
                                      << (effect == FaultPoint::Effect::Exit ? "killed" : "failing") << " at "
                                      << operation << " of " << count << ": " << damage.join(u"; ").toStdString();
                    platform.log.Clear();
                }
            }
            ++figures.seeds;
            figures.operations += count;
            figures.mostOperations = std::max(figures.mostOperations, count);
        }
        // Printed on success too, so that a run shows how many operations it really covered.
        std::printf("%s: %d seeds, %d operations counted (at most %d a save), %d cases, %d failures; %d failed saves "
                    "were kept\n",
                    name, figures.seeds, figures.operations, figures.mostOperations, figures.cases, figures.failures,
                    figures.reportedButKept);
    }

    // Differs from the ids photo0, photo1 and so on of the scenario, so this finish is new and
    // replaces none.
    static inline const QString NewFinishId = u"photo-new"_s;

    const Scale m_scale = ChosenScale();
    std::mt19937 m_random;
    DesignPtr m_design;
    QImage m_crop;
    QImage m_final;
};

// The older design of the same name has to survive whole until the new one has taken its place.
TEST_F(SaveFaultTest, ADesignSavedOverAnOlderOneIsOldOrNewAfterAnyFault)
{
    RunEveryFault(Kind::Design, "design");
}

// Here there is no older version: the finish is either missing or complete with its records and
// its photo, and the finishes stored before it stay.
TEST_F(SaveFaultTest, APhotoFinishStoredAfterOthersIsAbsentOrWholeAfterAnyFault)
{
    RunEveryFault(Kind::Finish, "photo finish");
}

} // namespace
} // namespace Helvard::Controllers

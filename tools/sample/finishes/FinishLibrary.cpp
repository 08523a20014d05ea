/*
 * Loads the finish and surface recipes, checks them once, and then serves them in three ways: as
 * ids and offers picked by selectors, as records for a product document, and as image files.
 * Nothing changes the recipes after construction, which lets `Select` hand out pointers into them
 * and lets the painting threads read them without a lock.
 */
#include "sample/finishes/FinishLibrary.h"

#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "sample/finishes/FinishRecords.h"
#include "sample/finishes/Surface.h"
#include "sample/finishes/Swatch.h"

#include <QBuffer>

#include <algorithm>
#include <future>

namespace Helvard::Sample {

namespace {

using FinishRecords::Map;
using Record = nlohmann::ordered_json;

QByteArray ReadDataFile(const QString& path)
{
    if (auto content = Files::Read(path))
        return *content;
    throw Failure(u"Cannot read "_s + path);
}

void WriteJpeg(const QImage& image, const QString& path)
{
    // Above 90 the encoder keeps colour at full resolution, which normal maps need.
    constexpr int Quality = 92;
    QBuffer encoded;
    // The image is encoded in memory first, so nothing goes to `Files::Write` when the encoding
    // fails.
    if (!image.save(&encoded, "JPEG", Quality) || !Files::Write(path, encoded.data()))
        throw Failure(u"Cannot write "_s + path);
}

void AddOnce(Record& list, Record record)
{
    // The first record with an id wins. A list that is still null has nothing to compare and
    // becomes an array with the first `push_back`.
    if (std::ranges::none_of(list, [&record](const Record& other) { return other.at("id") == record.at("id"); }))
        list.push_back(std::move(record));
}

} // namespace

FinishLibrary::FinishLibrary(const QString& dataFolder)
    : m_finishes(ReadFinishRecipes(ReadDataFile(dataFolder + u"/finishes.json"_s))),
      m_surfaces(Json::Read<std::vector<SurfaceRecipe>>(ReadDataFile(dataFolder + u"/surfaces.json"_s)))
{
    for (const SurfaceRecipe& surface : m_surfaces) {
        // The length is tested first because `std::ranges::min` needs at least one element.
        if (surface.size.size() != 2 || std::ranges::min(surface.size) <= 0 || surface.pixels < 1 || surface.count < 1)
            throw Failure(u"Surface %1 needs a positive size, pixels and count"_s.arg(surface.id));
    }
    for (const FinishRecipe& finish : m_finishes) {
        // After this check, a null from `SurfaceOf` means that the finish names no surface, not
        // that the name is wrong.
        if (!finish.look.surface.isEmpty() && !SurfaceOf(finish))
            throw Failure(u"Finish %1 has the unknown surface %2"_s.arg(finish.id, finish.look.surface));
    }
}

QStringList FinishLibrary::Ids(const QStringList& selectors) const
{
    QStringList ids;
    for (const FinishRecipe* finish : Select(selectors))
        ids << finish->id;
    return ids;
}

Record FinishLibrary::Offers(const QStringList& selectors) const
{
    Record offers = Record::array();
    for (const FinishRecipe* finish : Select(selectors))
        offers.push_back(FinishRecords::Offer(*finish));
    return offers;
}

void FinishLibrary::AddRecordsTo(Record& product) const
{
    for (const FinishRecipe& finish : m_finishes) {
        product["finishes"].push_back(FinishRecords::Finish(finish));
        product["materials"].push_back(FinishRecords::MasterMaterial(finish, SurfaceOf(finish)));
        AddOnce(product["finishCategories"], FinishRecords::FinishCategory(finish));
        AddOnce(product["finishMaterials"], FinishRecords::FinishMaterial(finish));
    }
    for (const SurfaceRecipe& surface : m_surfaces) {
        // The conditions here must match those in `WriteSurface`: a texture listed without its
        // file could not be loaded.
        product["textures"].push_back(FinishRecords::Texture(surface, Map::Albedo));
        if (surface.relief)
            product["textures"].push_back(FinishRecords::Texture(surface, Map::Normal));
        if (surface.sheen)
            product["textures"].push_back(FinishRecords::Texture(surface, Map::Roughness));
    }
}

Record FinishLibrary::TranslationKeys() const
{
    Record keys = Record::array();
    for (const FinishRecipe& finish : m_finishes)
        keys.push_back(FinishRecords::TranslationKey(finish));
    return keys;
}

void FinishLibrary::WriteImages(const QString& contentFolder) const
{
    // Each surface is painted on its own thread, which also writes the thumbnails of the finishes
    // that use it.
    std::vector<std::future<void>> painters;
    painters.reserve(m_surfaces.size());
    for (const SurfaceRecipe& surface : m_surfaces)
        painters.push_back(std::async(std::launch::async, [&] { WriteSurface(surface, contentFolder); }));
    // Finishes without a surface belong to no painter, so their thumbnails are written on the
    // calling thread.
    WriteThumbnails({}, {}, contentFolder);
    for (auto& painter : painters)
        painter.get();
}

QString FinishLibrary::ThumbnailPath(const QString& finishId)
{
    return FinishRecords::ThumbnailPath(finishId);
}

// The result follows the order of the selectors, and within one selector the order of the library.
// If F1 and F2 are both of category C, the selectors F2, C give F2, F1: a finish matched twice
// keeps its first place. The pointers are valid only as long as the library.
std::vector<const FinishRecipe*> FinishLibrary::Select(const QStringList& selectors) const
{
    std::vector<const FinishRecipe*> selected;
    for (const QString& selector : selectors) {
        const auto matches = [&selector](const FinishRecipe& finish) {
            return finish.id == selector || finish.category == selector || finish.material == selector;
        };
        // A selector without a match is an error, so that a misspelt name does not quietly shorten
        // a list.
        if (std::ranges::none_of(m_finishes, matches))
            throw Failure(u"No finish, category or material is called "_s + selector);
        for (const FinishRecipe& finish : m_finishes) {
            if (matches(finish) && std::ranges::find(selected, &finish) == selected.end())
                selected.push_back(&finish);
        }
    }
    return selected;
}

const SurfaceRecipe* FinishLibrary::SurfaceOf(const FinishRecipe& finish) const
{
    const auto found = std::ranges::find(m_surfaces, finish.look.surface, &SurfaceRecipe::id);
    return found == m_surfaces.end() ? nullptr : &*found;
}

void FinishLibrary::WriteSurface(const SurfaceRecipe& recipe, const QString& contentFolder) const
{
    const Surface surface = PaintSurface(recipe);
    WriteJpeg(surface.albedo, contentFolder + u'/' + FinishRecords::TexturePath(recipe, Map::Albedo));
    if (recipe.relief)
        WriteJpeg(surface.normal, contentFolder + u'/' + FinishRecords::TexturePath(recipe, Map::Normal));
    if (recipe.sheen)
        WriteJpeg(surface.roughness, contentFolder + u'/' + FinishRecords::TexturePath(recipe, Map::Roughness));
    // The surface is painted once and its swatch cut once; each finish then only lights that
    // swatch in its own way.
    WriteThumbnails(recipe.id, CutSwatch(surface, recipe), contentFolder);
}

void FinishLibrary::WriteThumbnails(const QString& surfaceId, const Surface& swatch, const QString& contentFolder) const
{
    for (const FinishRecipe& finish : m_finishes) {
        if (finish.look.surface == surfaceId)
            WriteJpeg(LightSwatch(swatch, finish.look), contentFolder + u'/' + ThumbnailPath(finish.id));
    }
}

} // namespace Helvard::Sample

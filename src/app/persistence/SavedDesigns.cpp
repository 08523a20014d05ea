/*
 * Saves, lists and deletes the user's designs and fills in their screenshots. A save works on a
 * copy and puts the JSON and the PNG files into one `FileBatch`, so that they change together; the
 * caller's design is replaced only after the commit. Screenshots are looked up by type, through
 * the recorded paths and then the legacy ones, and a placeholder is asked for where neither gives
 * an image. File names taken from a design go through `PathOf` before a file is read or removed.
 */
#include "app/persistence/SavedDesigns.h"

#include "app/persistence/DataPaths.h"
#include "app/persistence/FileBatch.h"
#include "app/persistence/JsonHelper.h"
#include "app/persistence/Png.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Helvard::Controllers {
namespace {

using Data::Design;
using Data::ScreenshotType;

std::optional<QString> PathOf(const QString& fileName)
{
    return DataPaths::FileInFolder(DataPaths::SavedDesignDirectory(), fileName);
}

QString JsonFileName(const Design& design)
{
    return design.id + u".json"_s;
}

// Records each path in `design` as soon as its file is added, so after a failure some paths are
// already set. Pass a copy that can be thrown away.
bool AddScreenshots(FileBatch& batch, Design& design)
{
    for (const auto& [type, image] : design.CachedScreenshots()) {
        // Both values go in through one `arg` call, so a "%2" inside the id is not taken for a
        // place to fill.
        const QString fileName = u"%1-%2.png"_s.arg(design.id, ToString(type));
        const std::optional<QByteArray> png = EncodePng(image);
        if (!png || !batch.Add(fileName, *png))
            return false;
        design.AddImagePath(type, fileName);
    }
    return true;
}

/// Null, after an error line, when the file is no design that could be saved or deleted under its id.
Data::DesignPtr ReadDesign(const QString& path)
{
    // A file that cannot be read goes on as empty text, which is not valid JSON, and so is skipped
    // like a malformed one.
    std::optional<Design> design = JsonHelper::TryRead<Design>(Files::Read(path).value_or(QByteArray()), path);
    if (!design)
        return nullptr;
    // The id becomes a file name again on saving and deleting. An id such as "../x" would give
    // "../x.json", outside the folder, so the design is refused here already.
    if (design->id.isEmpty() || !PathOf(JsonFileName(*design))) {
        Log::Error(u"Skipped the saved design %1: it has no usable id"_s.arg(path));
        return nullptr;
    }
    return std::make_shared<Design>(std::move(*design));
}

bool Remove(const QString& path)
{
    const bool removed = Files::Remove(path);
    if (removed)
        Log::Info(u"Removed "_s + path);
    return removed;
}

/// The recorded screenshot, else the legacy one; null when neither is there.
QImage FindScreenshot(const Design& design, ScreenshotType type)
{
    for (const std::vector<Data::ImagePathPair>& pairs : {design.imagePathPairs, design.GetLegacyImagePaths()}) {
        const auto pair = std::ranges::find(pairs, ToString(type), &Data::ImagePathPair::type);
        // Only the first pair of the type in each list is tried. A recorded picture that is
        // missing or cannot be decoded does not end the search; the legacy list still gets its
        // turn.
        if (pair == pairs.end())
            continue;
        if (QImage image = SavedDesigns::GetImage(pair->path); !image.isNull())
            return image;
    }
    return {};
}

// Also false while no country is selected.
bool IsOfCurrentCountry(const Design& design)
{
    const std::optional<Data::Country> country = Data::DataStore::Instance().SelectedCountry();
    return country && country->alpha3 == design.country;
}

} // namespace

bool SavedDesigns::SaveLocalDesign(Design& design)
{
    if (design.id.isEmpty()) {
        Log::Error(u"Cannot save a design without an id"_s);
        return false;
    }
    Design saved = design;
    saved.SetAsLocalDesign();
    FileBatch batch(DataPaths::SavedDesignDirectory());
    // The order matters: `AddScreenshots` records the paths in `saved`, and `ToJson` has to run
    // after it for the JSON to contain them. If a step before the commit fails, the batch discards
    // its files when it goes out of scope.
    if (!AddScreenshots(batch, saved) || !batch.Add(JsonFileName(saved), saved.ToJson()) || !batch.Commit())
        return false;

    design = std::move(saved);
    Log::Info(u"Saved new local design to %1/%2"_s.arg(DataPaths::SavedDesignDirectory(), JsonFileName(design)));
    return true;
}

std::vector<Data::DesignPtr>& SavedDesigns::LoadAllLocalDesigns(std::vector<Data::DesignPtr>& currentlyLoaded)
{
    // Hidden files are included because an id can begin with a dot, and ".x.json" is hidden on
    // Unix. `QDir::Files` keeps the folders of a batch out.
    for (const QFileInfo& file : QDir(DataPaths::SavedDesignDirectory()).entryInfoList(QDir::Files | QDir::Hidden)) {
        // The screenshots of a design named "a.json" have it in their names too.
        if (!file.fileName().contains(u".json") || file.suffix() == u"png")
            continue;
        Data::DesignPtr design = ReadDesign(file.filePath());
        // A design already in the list wins over its file. As the list grows during the loop, a
        // second file with the same id is dropped too. The list must not hold null pointers, since
        // the search reads the id through each one it passes.
        if (design && std::ranges::find(currentlyLoaded, design->id, &Design::id) == currentlyLoaded.end())
            currentlyLoaded.push_back(std::move(design));
    }
    return currentlyLoaded;
}

bool SavedDesigns::DeleteLocalDesign(const Design& design)
{
    // A save that was committed but not yet moved into place would otherwise bring the design back later.
    if (!FileBatch::Recover(DataPaths::SavedDesignDirectory()))
        return false;
    const std::optional<QString> jsonPath = PathOf(JsonFileName(design));
    // A file that is already gone counts as deleted. The JSON goes before the pictures, so an
    // interruption leaves stray pictures and not a design that lacks them.
    if (!jsonPath || (QFileInfo::exists(*jsonPath) && !Remove(*jsonPath)))
        return false;

    Log::Info(u"Removing screenshots"_s);
    // From here on the result is settled: a screenshot that is missing or cannot be removed does
    // not turn it into false.
    for (const Data::ImagePathPair& pair : design.imagePathPairs) {
        const std::optional<QString> path = PathOf(pair.path);
        if (path && QFileInfo::exists(*path))
            Remove(*path);
        else if (path)
            Log::Error(u"Could not locate screenshot %1 to remove"_s.arg(*path));
    }
    return true;
}

bool SavedDesigns::LoadDesignPreviewImage(Design& design) const
{
    // Reads from disk even when the design already holds a preview, unlike `LoadDesignImages`,
    // which skips the types it finds cached.
    if (QImage image = FindScreenshot(design, ScreenshotType::Preview); !image.isNull()) {
        design.AddScreenshot(ScreenshotType::Preview, std::move(image));
        return true;
    }
    AddPlaceholder(design, ScreenshotType::Preview);
    Log::Warning(u"Could not load preview image, using placeholder"_s);
    return false;
}

void SavedDesigns::LoadDesignImages(Design& design, const std::vector<ScreenshotType>& types) const
{
    for (const ScreenshotType type : types) {
        if (design.HasScreenshot(type))
            continue;
        if (QImage image = FindScreenshot(design, type); !image.isNull())
            design.AddScreenshot(type, std::move(image));
        else if (type == ScreenshotType::Specification && !IsOfCurrentCountry(design))
            Log::Warning(u"Skipping default spec image because country is wrong"_s);
        else
            AddPlaceholder(design, type);
    }
}

void SavedDesigns::LoadDesignImages(Design& design) const
{
    using enum ScreenshotType;
    LoadDesignImages(design, {Preview, Back, Front, Diagonal, Specification});
}

QImage SavedDesigns::GetImage(const QString& fileName)
{
    const std::optional<QString> path = PathOf(fileName);
    const std::optional<QByteArray> png = path ? Files::Read(*path) : std::nullopt;
    if (!png)
        return {};
    Log::Info(u"Getting image from "_s + *path);
    QImage image = QImage::fromData(*png, "PNG");
    if (image.isNull())
        Log::Error(u"Could not decode "_s + *path);
    return image;
}

// Calling an empty `std::function` would throw, hence the test. When there is no source, or it
// gives a null image, nothing is added, so callers cannot count on a screenshot being there
// afterwards.
void SavedDesigns::AddPlaceholder(Design& design, ScreenshotType type) const
{
    QImage placeholder = m_placeholderSource ? m_placeholderSource(type) : QImage();
    if (!placeholder.isNull())
        design.AddScreenshot(type, std::move(placeholder));
}

} // namespace Helvard::Controllers

/*
 * Saves and loads the custom records and their photos, and keeps damaged files from being lost.
 * Loads and saves both pass through Load, which sets an unreadable file aside or, failing that,
 * gives nothing, which makes a save stop. SaveCustomData stages all three files in one FileBatch,
 * commits them, and only then clears out photos. The list of spared photos on disk links the two
 * halves: Load writes it, and RemoveUnusedTextures honours it.
 */
#include "app/persistence/CustomFinishFiles.h"

#include "app/persistence/CustomRecordJson.h"
#include "app/persistence/DataPaths.h"
#include "app/persistence/FileBatch.h"
#include "app/persistence/JsonHelper.h"
#include "app/persistence/Png.h"
#include "data/materials/Texture.h"
#include "platform/io/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <type_traits>

namespace Helvard::Controllers {
namespace {

template <typename Record>
using Records = std::vector<std::shared_ptr<Record>>;

QStringList PhotoNames()
{
    return QDir(DataPaths::CustomTextureDirectory()).entryList(QDir::Files | QDir::Hidden);
}

/// The list of the photos that were there when a texture file was set aside.
QString SparedPhotosPath()
{
    return DataPaths::CustomDirectory() + u"/spared-photos.json"_s;
}

/// Every photo, when the list itself cannot be read.
QStringList SparedPhotos()
{
    // No list means that no texture file was ever set aside, so nothing is spared. A list that is
    // there but unreadable spares every photo, since a wrong guess would delete some for good.
    const QString path = SparedPhotosPath();
    if (!QFile::exists(path))
        return {};
    return JsonHelper::TryRead<QStringList>(Files::Read(path).value_or(QByteArray()), path).value_or(PhotoNames());
}

bool SetAside(const QString& path)
{
    // The empty name forces the first pass. With ".damaged-1" and ".damaged-2" already there, the
    // loop ends at ".damaged-3", so an earlier damaged file is not replaced.
    QString aside;
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number)
        aside = path + u".damaged-"_s + QString::number(number);

    const bool moved = Files::Rename(path, aside);
    Log::Error(moved ? u"Could not read %1; it is kept as %2"_s.arg(path, aside)
                     : u"Could not read %1, nor set it aside"_s.arg(path));
    return moved;
}

/// Nothing when the file is damaged and is still in the way.
template <typename Record>
std::optional<Records<Record>> Load(const QString& path)
{
    if (!QFile::exists(path))
        return Records<Record>();
    // A failed read turns into an empty text, which is no array of records, so it is handled like
    // a damaged file.
    if (auto records = CustomRecordJson::Read<Record>(Files::Read(path).value_or(QByteArray())))
        return records;

    // The list must be written before the file is moved. The other way round, a stop in between
    // would leave neither records nor list, and the next save would remove the photos. Writing it
    // again loses no earlier entry whose photo is still there, because the list takes in the whole
    // folder.
    if (std::is_same_v<Record, Data::Texture> && !Files::Write(SparedPhotosPath(), Json::Write(PhotoNames())))
        return std::nullopt;
    return SetAside(path) ? std::optional(Records<Record>()) : std::nullopt;
}

// The test is on the optional, not on the list in it: a missing file gives an empty list and
// passes, and only a damaged file that could not be moved stops the save.
template <typename Record>
bool Stage(FileBatch& batch, const Records<Record>& records, const QString& path)
{
    // Loading clears a damaged file out of the way.
    return Load<Record>(path) && batch.Add(QFileInfo(path).fileName(), CustomRecordJson::Write(records));
}

void LogWritten(std::size_t count, const QString& kind, const QString& path)
{
    Log::Info(u"Wrote %1 custom %2 to JSON. %3"_s.arg(QString::number(count), kind, path));
}

} // namespace

bool CustomFinishFiles::SaveCustomTexture(const QImage& image, const Data::Texture& record)
{
    Log::Info(u"Saving texture with dimensions: %1 | %2"_s.arg(image.width()).arg(image.height()));
    const std::optional<QString> path =
        DataPaths::FileInFolder(DataPaths::CustomTextureDirectory(), record.id + u".png"_s);
    // An id that contains "/" gives no path. The PNG is then not encoded, so a PNG at hand implies
    // that the path can be used below.
    const std::optional<QByteArray> png = path ? EncodePng(image) : std::nullopt;
    if (!png || !Files::Write(*path, *png))
        return false;
    Log::Info(u"Wrote custom texture "_s + *path);
    return true;
}

bool CustomFinishFiles::SaveCustomData(const OrderedMap<QString, Data::FinishPtr>& finishes,
                                       const OrderedMap<QString, Data::MaterialPtr>& materials,
                                       const OrderedMap<QString, Data::TexturePtr>& textures)
{
    const Records<Data::Texture> textureRecords = textures.Values();
    // Made before the first Stage, because its constructor finishes or discards an interrupted
    // replacement, and Stage must look at the files as they are after that. If a step below fails
    // before the commit, its destructor drops the staged files.
    FileBatch batch(DataPaths::CustomDirectory());
    if (!Stage(batch, finishes.Values(), DataPaths::CustomFinishPath()) ||
        !Stage(batch, materials.Values(), DataPaths::CustomMaterialPath()) ||
        !Stage(batch, textureRecords, DataPaths::CustomTextureDataPath()) || !batch.Commit())
        return false;
    LogWritten(finishes.size(), u"finishes"_s, DataPaths::CustomFinishPath());
    LogWritten(materials.size(), u"materials"_s, DataPaths::CustomMaterialPath());
    LogWritten(textures.size(), u"texture data"_s, DataPaths::CustomTextureDataPath());
    // Only now, because until the records are in place the older ones may still name a photo.
    RemoveUnusedTextures(textureRecords);
    return true;
}

void CustomFinishFiles::RemoveUnusedTextures(const std::vector<Data::TexturePtr>& textures)
{
    QStringList needed = SparedPhotos();
    for (const Data::TexturePtr& texture : textures) {
        if (texture->file)
            needed.append(texture->file->url);
    }
    for (const QString& name : PhotoNames()) {
        const QString path = DataPaths::CustomTextureDirectory() + u'/' + name;
        // Compared as a whole with the bare name from the folder, so a record keeps its photo only
        // if its url is exactly that name, such as "a.png".
        if (!needed.contains(name) && Files::Remove(path))
            Log::Info(u"Removed custom texture: "_s + path);
    }
}

std::vector<Data::FinishPtr> CustomFinishFiles::LoadCustomFinishes()
{
    const QString path = DataPaths::CustomFinishPath();
    Records<Data::Finish> finishes = Load<Data::Finish>(path).value_or(Records<Data::Finish>());
    // Checked after Load, so a damaged file that was just moved away is logged as not found.
    Log::Info(QFile::exists(path) ? u"Loaded custom finishes from "_s + path : u"No custom finishes found"_s);
    return finishes;
}

std::vector<Data::MaterialPtr> CustomFinishFiles::LoadCustomMaterials()
{
    // A damaged file that could not be moved also shows as empty here. It is still not overwritten
    // later, because Stage loads it again and refuses.
    return Load<Data::Material>(DataPaths::CustomMaterialPath()).value_or(Records<Data::Material>());
}

std::vector<Data::TexturePtr> CustomFinishFiles::LoadCustomTextures()
{
    return Load<Data::Texture>(DataPaths::CustomTextureDataPath()).value_or(Records<Data::Texture>());
}

} // namespace Helvard::Controllers

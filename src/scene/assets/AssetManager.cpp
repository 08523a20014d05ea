/*
 * Answers requests for meshes, textures, sprites, photos and texts from caches, and fills those
 * caches through the content store. Models arrive asynchronously and go through `RegisterModel`
 * into the mesh cache, so `LoadModelsAsync` has to finish before `GetMeshInstance` or
 * `GetSplitWallPiece` can give the real mesh. Content textures take one of two paths: what is at
 * hand is decoded within the call, the rest is sent for and announced by `TextureArrived`. Two
 * sets of paths, one for textures sent for and one for those being decoded ahead, keep the same
 * picture from being requested twice.
 */
#include "scene/assets/AssetManager.h"

#include "app/persistence/ContentText.h"
#include "app/persistence/DataPaths.h"
#include "data/constants/DataConstants.h"
#include "platform/core/Log.h"
#include "platform/graphics/ModelImporter.h"
#include "platform/io/Files.h"
#include "platform/packages/ContentKeys.h"
#include "platform/packages/ContentStore.h"
#include "rules/Rules.h"
#include "scene/assets/WallSplit.h"

namespace Helvard::Assets {

using AssetDefinitions::MeshDefinition;
using AssetDefinitions::ModelDefinition;
using Graphics::NodePtr;
using Graphics::Texture;
using Graphics::TexturePtr;
using Packages::ContentStore;

namespace {

/// A pale chequerboard.
TexturePtr GenericPlaceholder()
{
    constexpr int Squares = 8;
    constexpr int Edge = 128;
    static const TexturePtr Placeholder = [] {
        QImage image(Squares, Squares, QImage::Format_RGB32);
        for (int y = 0; y < Squares; ++y) {
            for (int x = 0; x < Squares; ++x)
                image.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(222, 220, 216) : qRgb(200, 198, 194));
        }
        // Eight squares scaled to 128 pixels make each square 16 pixels wide; the default scaling
        // does not smooth, so the edges stay sharp.
        return Texture::FromImage(image.scaled(Edge, Edge));
    }();
    return Placeholder;
}

/// A model's buffers lie beside it, in the same package.
std::function<NodePtr(const QByteArray&, const ContentStore::PackageReader&)> ImportBesideKey(const QString& key)
{
    // For "a/b/c.x" the last slash is at 3, so the folder is "a/b/" with its slash. A key without
    // a slash gives -1 + 1 = 0, an empty folder.
    const QString folder = key.left(key.lastIndexOf(u'/') + 1);
    return [folder](const QByteArray& bytes, const ContentStore::PackageReader& package) {
        return Graphics::ImportModel(bytes, [&](const QString& path) { return package(folder + path); });
    };
}

} // namespace

void AssetManager::LoadModelsAsync(const std::vector<ModelDefinition>& models, std::function<void()> finished)
{
    // Shared by the callbacks, which may run after this function has returned.
    const auto pending = std::make_shared<int>(0);
    for (const ModelDefinition& model : models) {
        if (m_meshCache.HasModel(model.id))
            continue;
        ++*pending;
        ++m_assetsPending;
        // A failed load arrives here as a null root and is counted down like the others, so one
        // missing model does not keep `finished` from being called.
        const auto loaded = [this, pending, finished, id = model.id](const NodePtr& root) {
            --m_assetsPending;
            RegisterModel(id, root);
            if (--*pending == 0)
                finished();
        };
        ContentStore::Instance().LoadFromPackageAsync<NodePtr>(
            Packages::KeyPrefix + model.file, this, ImportBesideKey(Packages::KeyPrefix + model.file), loaded);
    }
    // With every model cached no callback exists that could call `finished`, so it is called here.
    if (*pending == 0)
        finished();
}

void AssetManager::RegisterModel(const QString& modelId, const NodePtr& root)
{
    if (!root) {
        Log::Error(u"Error while handling Failed to fetch file "_s + modelId);
        return;
    }
    // A rebuild that overtakes another asks for the same models while they are still on their way.
    if (m_meshCache.HasModel(modelId))
        return;
    root->SetName(modelId);
    // The root serves as a template from which `GetMeshCopy` clones, and is not itself meant to be
    // seen.
    root->SetActive(false);
    m_meshCache.AddModel(modelId, root);
}

NodePtr AssetManager::GetMeshInstance(const MeshDefinition& definition) const
{
    return m_meshCache.GetMeshCopy(definition.Name());
}

// Cuts the whole wall anew on each call and keeps one panel, so asking for three panels of a wall
// cuts it three times.
NodePtr AssetManager::GetSplitWallPiece(const QString& panelName, const MeshDefinition& wall,
                                        const Data::Design& design) const
{
    NodePtr whole = GetMeshInstance(wall);
    // A placeholder has no mesh to cut. Returning it keeps the missing wall distinct from a
    // missing panel, which gives null.
    if (MeshCache::IsPlaceholder(*whole))
        return whole;

    const std::vector<NodePtr> panels = SplitWall(*whole, Data::Rules::GetCuttingPlanes(wall, design));
    // Names and panels are matched by position, so the order of the names must be the order in
    // which `SplitWall` returns the pieces.
    const qsizetype index =
        DataConstants::ComponentType::WallStructure::GetWallPanelNames(wall.Component()).indexOf(panelName);
    // An unknown name has index -1. A known one can also lie past the end: with three names but
    // two panels, the third name gives null.
    if (index < 0 || index >= std::ssize(panels))
        return nullptr;

    const NodePtr& panel = panels[static_cast<std::size_t>(index)];
    panel->SetName(wall.Id() + u'-' + panelName);
    panel->SetActive(false);
    return panel;
}

bool AssetManager::CheckImported(const QString& meshName) const
{
    // The imported bounds and position are asked for only after this check, because `MeshCache`
    // requires the mesh to be there.
    const bool loaded = m_meshCache.HasMesh(meshName);
    if (!loaded)
        Log::Error(u"Tried to check imported position for %1 but it's not loaded"_s.arg(meshName));
    return loaded;
}

Graphics::Bounds AssetManager::GetMeshImportedBounds(const QString& meshName) const
{
    return CheckImported(meshName) ? m_meshCache.GetMeshImportedBounds(meshName) : Graphics::Bounds{};
}

QVector3D AssetManager::GetMeshImportedPosition(const QString& meshName) const
{
    return CheckImported(meshName) ? m_meshCache.GetMeshImportedLocalPosition(meshName) : QVector3D();
}

Graphics::Bounds AssetManager::GetMeshBounds(const QString& meshName) const
{
    if (!m_meshCache.HasMesh(meshName)) {
        Log::Error(u"Didn't have mesh %1 in cache"_s.arg(meshName));
        return {};
    }
    Log::Info(u"Created mesh bounds from cache for "_s + meshName);
    return m_meshCache.GetBoundsFromCache(meshName);
}

TexturePtr AssetManager::LoadTexture(const QString& path)
{
    // A null path goes straight to the cache and never becomes a store key.
    if (m_textureCache.HasTexture(path) || path.isNull())
        return m_textureCache.GetTexture(path);

    ContentStore& store = ContentStore::Instance();
    const QString key = Packages::KeyPrefix + path;
    if (!store.IsAtHand(key)) {
        SendForTexture(path);
        return nullptr;
    }
    const std::optional<QByteArray> bytes = store.Load(key);
    TexturePtr texture = bytes ? Texture::Decode(*bytes) : nullptr;
    if (bytes && !texture)
        Log::Error(u"Failed to read "_s + path);
    // A null texture is stored too, so a picture that failed is not read and decoded again on each
    // call.
    m_textureCache.AddTexture(path, texture);
    return texture;
}

void AssetManager::SendForTexture(const QString& path)
{
    if (m_texturesOnTheirWay.contains(path))
        return;
    m_texturesOnTheirWay.insert(path);
    ContentStore::Instance().LoadAsync<TexturePtr>(Packages::KeyPrefix + path, this, Texture::Decode,
                                                   [this, path](const TexturePtr& texture) {
                                                       // Removed before the signal, because `LoadSprite`
                                                       // takes a path in this set as still to come and
                                                       // would go on returning a null image.
                                                       m_texturesOnTheirWay.remove(path);
                                                       // Another load may have filled the entry in the
                                                       // meantime; the texture already handed out is kept.
                                                       if (!m_textureCache.HasTexture(path))
                                                           m_textureCache.AddTexture(path, texture);
                                                       // Sent after caching, so that a receiver can call
                                                       // `LoadTexture` right away.
                                                       emit TextureArrived(path);
                                                   });
}

void AssetManager::DecodeTexturesAsync(const QStringList& paths, std::function<void()> finished)
{
    ContentStore& store = ContentStore::Instance();
    const auto pending = std::make_shared<int>(0);
    for (const QString& path : paths) {
        const QString key = Packages::KeyPrefix + path;
        // A path listed twice is skipped the second time, as the first has put it in
        // `m_texturesDecoding`. Paths that an earlier call is still decoding are skipped as well,
        // and `finished` does not wait for them.
        if (path.isNull() || m_textureCache.HasTexture(path) || m_texturesOnTheirWay.contains(path) ||
            m_texturesDecoding.contains(path) || !store.IsAtHand(key))
            continue;
        m_texturesDecoding.insert(path);
        ++*pending;
        store.LoadAsync<TexturePtr>(key, this, Texture::Decode,
                                    [this, pending, finished, path](const TexturePtr& texture) {
                                        m_texturesDecoding.remove(path);
                                        // Only a success is cached. A null entry would make
                                        // `LoadTexture` answer null without trying or logging.
                                        if (texture && !m_textureCache.HasTexture(path))
                                            m_textureCache.AddTexture(path, texture);
                                        if (--*pending == 0)
                                            finished();
                                    });
    }
    if (*pending == 0)
        finished();
}

void AssetManager::LoadTextureAsync(const QString& path, std::function<void(TexturePtr)> done)
{
    ++m_assetsPending;
    ContentStore::Instance().LoadAsync<TexturePtr>(Packages::KeyPrefix + path, this, Texture::Decode,
                                                   [this, done = std::move(done)](const TexturePtr& texture) {
                                                       // Counted down before `done` runs, so the callback
                                                       // no longer sees its own load in `AssetsPending`.
                                                       --m_assetsPending;
                                                       done(texture);
                                                   });
}

TexturePtr AssetManager::LoadCustomTexture(const QString& fileName)
{
    // `value` gives null for an unknown name, so one test covers the lookup.
    if (TexturePtr cached = m_cachedCustomTextures.value(fileName))
        return cached;

    Log::Info(u"Loading custom texture"_s);
    const QString folder = Controllers::DataPaths::CustomTextureDirectory();
    // Without a path inside the folder nothing is read, and the call ends at the placeholder.
    const std::optional<QString> path = Files::PathInside(folder, fileName);
    const std::optional<QByteArray> bytes = path ? Files::Read(*path) : std::nullopt;
    TexturePtr texture = bytes ? Texture::Decode(*bytes) : nullptr;
    if (!texture) {
        Log::Error(u"Custom texture %1/%2 not found"_s.arg(folder, fileName));
        // The placeholder is not put in the cache, so the next call looks for the file again.
        return GenericPlaceholder();
    }
    m_cachedCustomTextures.insert(fileName, texture);
    return texture;
}

QImage AssetManager::LoadSprite(const QString& path, bool custom)
{
    if (m_textureCache.HasSprite(path))
        return m_textureCache.GetSprite(path);

    TexturePtr texture = custom ? LoadCustomTexture(path) : LoadTexture(path);
    // `LoadTexture` gives null both for a failure and for a texture still to come; the set tells
    // them apart. Caching a blank here would hide the picture once it arrives.
    if (!texture && !custom && m_texturesOnTheirWay.contains(path))
        return {};
    if (!texture) {
        Log::Warning(u"Sprite not found %1. Creating fallback sprite"_s.arg(path));
        // Reached for content paths only, since `LoadCustomTexture` gives its own placeholder
        // instead of null.
        texture = Texture::Solid(Qt::transparent, {8, 8});
    }
    // The fallback is cached too, so the warning is not repeated for the same path.
    if (!path.isNull())
        m_textureCache.AddSprite(path, texture->Image());
    return texture->Image();
}

QString AssetManager::LoadText(const QString& path)
{
    return QString::fromUtf8(Controllers::LoadContentText(path));
}

void AssetManager::RemoveTextureFromCache(const QString& fileName)
{
    if (m_cachedCustomTextures.remove(fileName))
        Log::Info(u"Removed %1 from cache"_s.arg(fileName));
}

// Afterwards `GetMeshInstance` gives placeholders until the models have been loaded again.
void AssetManager::CleanUp()
{
    m_meshCache.ClearCache();
    m_cachedCustomTextures.clear();
    m_textureCache.ClearCache();
}

} // namespace Helvard::Assets

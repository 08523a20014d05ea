#pragma once

#include "data/Forward.h"
#include "data/definitions/ModelDefinition.h"
#include "platform/core/ControllerBehaviour.h"
#include "platform/graphics/Node.h"
#include "platform/graphics/Texture.h"
#include "scene/assets/MeshCache.h"
#include "scene/assets/TextureCache.h"

#include <QHash>
#include <QImage>
#include <QSet>

#include <functional>
#include <vector>

namespace Helvard::Assets {

/// Loads models, textures and texts by their catalogue paths, and photos from the custom texture folder. It keeps what
/// it has loaded until `CleanUp`. Loads that return their result never wait for a download: what is not on the device
/// yet is missing for now, and on its way.
class AssetManager final : public ControllerBehaviour<AssetManager> {
    Q_OBJECT

public:
    /// Calls `finished` once, when every load has ended, well or not; at once when all models are cached.
    void LoadModelsAsync(const std::vector<AssetDefinitions::ModelDefinition>& models, std::function<void()> finished);
    /// Asynchronous loads that have not ended yet.
    int AssetsPending() const { return m_assetsPending; }

    /// A new copy of the mesh object, or the placeholder of `MeshCache::GetMeshCopy`.
    Graphics::NodePtr GetMeshInstance(const AssetDefinitions::MeshDefinition& definition) const;
    /// Cuts the wall for this design and gives one of its panels, inactive; null when it has no such panel.
    /// Throws when a cutting plane misses the wall.
    Graphics::NodePtr GetSplitWallPiece(const QString& panelName, const AssetDefinitions::MeshDefinition& wall,
                                        const Data::Design& design) const;

    /// For a mesh that is not loaded, these three log an error and give zeros.
    Graphics::Bounds GetMeshImportedBounds(const QString& meshName) const;
    QVector3D GetMeshImportedPosition(const QString& meshName) const;
    /// Includes the objects below the mesh.
    Graphics::Bounds GetMeshBounds(const QString& meshName) const;

    /// Null when it cannot be had; it then stays missing until `CleanUp`. Also null while its package is still to come:
    /// `TextureArrived` tells when it is there.
    Graphics::TexturePtr LoadTexture(const QString& path);
    /// Decodes, on worker threads, the pictures of those content paths that are on the device and not cached or on
    /// their way yet, so that `LoadTexture` then answers them at once. Calls `finished` once, when they have all ended;
    /// at once when there is nothing to decode. A picture that cannot be decoded is left for `LoadTexture` to try, and
    /// report.
    void DecodeTexturesAsync(const QStringList& paths, std::function<void()> finished);
    /// Caches nothing.
    void LoadTextureAsync(const QString& path, std::function<void(Graphics::TexturePtr)> done);
    /// A placeholder when the file is missing or damaged, or lies outside the custom texture folder.
    Graphics::TexturePtr LoadCustomTexture(const QString& fileName);
    /// A picture for the UI, of a content path or, when `custom`, of a photo's file name. Blank when it cannot be had;
    /// null while its package is still to come, as for `LoadTexture`.
    QImage LoadSprite(const QString& path, bool custom = false);
    /// Empty, with an error logged, when it cannot be had or is not on the device yet.
    static QString LoadText(const QString& path);

    /// Makes `LoadCustomTexture` read the file again. Its sprite stays cached.
    void RemoveTextureFromCache(const QString& fileName);
    void CleanUp();

signals:
    /// A texture that `LoadTexture` had to send for has come, or has failed to: it now answers for the path at once.
    void TextureArrived(const QString& path);

private:
    void SendForTexture(const QString& path);

    void RegisterModel(const QString& modelId, const Graphics::NodePtr& root);
    bool CheckImported(const QString& meshName) const;

    MeshCache m_meshCache;
    TextureCache m_textureCache;
    QHash<QString, Graphics::TexturePtr> m_cachedCustomTextures;
    QSet<QString> m_texturesOnTheirWay;
    QSet<QString> m_texturesDecoding;
    int m_assetsPending = 0;
};

} // namespace Helvard::Assets

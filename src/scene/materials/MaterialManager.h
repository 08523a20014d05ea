#pragma once

#include "data/definitions/MaterialDefinition.h"
#include "platform/graphics/Material.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Helvard {

/// Makes render materials from material definitions, one for all definitions that are equal and have the same hash.
class MaterialManager {
public:
    /// In the development host, unfilled slots are magenta instead of grey.
    explicit MaterialManager(bool editorDevelopmentSetup = false);

    /// Null, with an error that names `caller`, when the definition's shader is unknown.
    Graphics::MaterialPtr GetMaterial(const AssetDefinitions::MaterialDefinitionPtr& definition, const QString& caller);
    /// A copy of `material` that one object may change for itself. When `material` came from here, the copy takes up
    /// the maps that `RefreshTexture` brings it later, as long as the copy lives.
    Graphics::MaterialPtr CopyOf(const Graphics::MaterialPtr& material);
    /// Has the materials that show the photo in this file made anew on their next use.
    void ForgetPhoto(const QString& photoFile);
    /// Gives the materials whose maps include the content file at `path`, and their copies, the texture that the asset
    /// manager has for it now. False when none has such a map.
    bool RefreshTexture(const QString& path);
    void CleanUp() { m_materials.clear(); }

    /// The content files, each once, whose pictures materials of these definitions show. Photos are not among them.
    static QStringList ContentFilesOf(const std::vector<AssetDefinitions::MaterialDefinitionPtr>& definitions);

    /// For slots that no definition fills.
    const Graphics::MaterialPtr& DefaultMaterial() const { return m_defaultMaterial; }
    const Graphics::MaterialPtr& OcclusionMaterial() const { return m_occlusionMaterial; }
    /// For meshes that could not be found.
    static const Graphics::MaterialPtr& EditorErrorMaterial();

    /// Fades from bright magenta at phase 0 to black at 1.
    static void AdjustErrorMaterialColor(const Graphics::MaterialPtr& material, float phase);

private:
    struct Cached {
        AssetDefinitions::MaterialDefinitionPtr definition;
        Graphics::MaterialPtr material;
        std::vector<std::weak_ptr<Graphics::Material>> copies;
    };

    std::unordered_multimap<std::int32_t, Cached> m_materials;
    Graphics::MaterialPtr m_defaultMaterial;
    Graphics::MaterialPtr m_occlusionMaterial;
};

} // namespace Helvard

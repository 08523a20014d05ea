/*
 * Collects the paths of the content files that products refer to, and merges the lists of several
 * products into one tree. The collecting functions append whatever they find, including empty
 * paths for absent files, and the two public ones filter at the end. `FindRequiredFiles` builds on
 * `FindThumbnailFiles`; its lists are of the form that `GetAssetTreeForProducts` takes.
 */
#include "content/downloads/RequiredFiles.h"

#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/materials/Texture.h"
#include "data/models/Model.h"
#include "rules/RulesController.h"

namespace Helvard::Content {
namespace {

using Networking::DirectoryTree;

/// Catalogues give these folders as the files of cube maps. They are whole paths, not prefixes.
const QStringList IgnoredPaths{u"general/cubemaps/"_s, u"scenic-backwalls/cubemap/"_s};

// An absent file becomes an empty path, which the callers need not test for, as it is filtered out
// later.
QString PathOf(const std::optional<Data::File>& file)
{
    return file ? file->url : QString();
}

void AddImages(QStringList& paths, const std::vector<Data::ComponentDataFinish>& finishes)
{
    for (const Data::ComponentDataFinish& finish : finishes)
        paths.append(finish.image);
}

// Takes the picture of the component itself and, through the overload above, those of its
// finishes.
void AddImages(QStringList& paths, const std::vector<Data::GenericComponent>& components)
{
    for (const Data::GenericComponent& component : components) {
        paths.append(component.image);
        AddImages(paths, component.finishes);
    }
}

void AddOptionImages(QStringList& paths, const Data::ComponentsData& options)
{
    AddImages(paths, options.accessories.handrails.models);
    AddImages(paths, options.accessories.infoAndMediaScreens.AllScreens());
    // Mirrors give only their own pictures; the overload for components would add those of their
    // finishes.
    for (const Data::GenericComponent& mirror : options.accessories.mirrors.types)
        paths.append(mirror.image);
    AddImages(paths, options.accessories.skirtings.finishes);
    AddImages(paths, options.ceilings);
    AddImages(paths, options.walls.materials);
    AddImages(paths, options.floors);
    AddImages(paths, options.doors.doorFinishes);
    AddImages(paths, options.doors.doorAndFrameFinishes);
    AddImages(paths, options.doors.frontWallFinishes);
    for (const Data::CopModel& model : options.signalization.copModels) {
        AddImages(paths, model.copTypes);
        paths.append(model.image);
    }
}

} // namespace

QStringList FindRequiredFiles(const Data::Product& product)
{
    QStringList paths;
    for (const auto& [id, model] : product.Models())
        paths.append(model->file.url);
    for (const auto& [id, texture] : product.Textures()) {
        // Tests the texture's own file, since the file in the pre-download quality may have
        // another path, which the filter at the end would not recognise.
        if (!IgnoredPaths.contains(PathOf(texture->file)))
            paths.append(PathOf(texture->FileOfQuality(Data::Texture::PreDownloadTextureQuality)));
    }
    paths += FindThumbnailFiles(product);
    // These do not depend on the product, so the lists of several products repeat them until the
    // trees are merged.
    paths += Controllers::RulesController::RuleFiles();

    // Compares whole paths, so a single file inside one of the ignored folders is kept.
    paths.removeIf([](const QString& path) { return path.isEmpty() || IgnoredPaths.contains(path); });
    return paths;
}

QStringList FindThumbnailFiles(const Data::Product& product)
{
    QStringList paths;
    for (const auto& [id, finish] : product.Finishes())
        paths.append(finish->image.url);
    AddOptionImages(paths, product.componentsData);
    for (const auto& [id, design] : product.Designs())
        paths.append(design->mobileImage.url);
    for (const auto& [id, theme] : product.Themes())
        paths.append(theme.image.url);

    // Removes the empty paths of entries without a picture. Removing duplicates matters because
    // several options may share one picture.
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths;
}

// Works on plain path lists and touches no product data. Each list first gets a tree of its own,
// and the merge then drops what the trees have in common.
DirectoryTree GetAssetTreeForProducts(const std::vector<QStringList>& requiredFiles)
{
    std::vector<DirectoryTree> trees;
    for (const QStringList& paths : requiredFiles) {
        DirectoryTree& tree = trees.emplace_back();
        for (const QString& path : paths) {
            // The lists may repeat a path, and a tree should get it only once.
            if (!tree.ContainsPath(path))
                tree.AddNode(path);
        }
    }
    return DirectoryTree::GetUniqueEntryTree(trees);
}

} // namespace Helvard::Content

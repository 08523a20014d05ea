#pragma once

#include "network/tree/FileNode.h"
#include "platform/core/OrderedMap.h"

#include <QHash>

#include <memory>
#include <span>
#include <vector>

namespace Helvard::Networking {

/// Content files as folders and files, indexed by path. A path is names joined with "/"; case matters.
class DirectoryTree {
public:
    /// For each path, the share of the trees that hold it.
    using Coverage = OrderedMap<QString, float>;

    /// The folder on the device under which content files lie.
    static inline QString RootPath;
    /// The most names that a path may have. Each folder on the way is indexed under its own path, so the work and the
    /// memory of adding a path grow with its length times its depth.
    static constexpr qsizetype MaximumNames = 16;

    /// A tree around an existing `root` indexes only its files, each by its `RelativeURI`.
    explicit DirectoryTree(std::unique_ptr<FileNode> root = nullptr);

    const FileNode& RootNode() const { return *m_root; }
    /// Folders count too.
    int Count() const { return static_cast<int>(m_pathDictionary.size()); }
    bool ContainsPath(const QString& path) const { return m_pathDictionary.Contains(path); }
    /// Null when the path is not indexed.
    const FileNode* TryGetValue(const QString& path) const { return m_pathDictionary.Get(path); }
    /// Throws `Failure` when the path is not indexed.
    const FileNode& operator[](const QString& path) const { return *m_pathDictionary.At(path); }

    /// Adds a file and the folders on the way to it. A path that is indexed already is refused with a warning, one of
    /// more than `MaximumNames` names with an error.
    void AddNode(const QString& path, const QString& hash = {});
    /// Takes the path out of the index; its node stays in the structure.
    void RemoveNode(const QString& path);

    /// The files below a node, depth first and in the order in which they were added.
    static std::vector<const FileNode*> Flatten(const FileNode& node);
    std::vector<const FileNode*> Flatten() const { return Flatten(*m_root); }

    /// The files that any of the trees holds, without hashes.
    static DirectoryTree GetUniqueEntryTree(std::span<const DirectoryTree> trees);
    /// The files that all of the trees hold, without hashes.
    static DirectoryTree GetCommonEntryTree(std::span<const DirectoryTree> trees);
    /// The paths that both trees index, with this tree's hashes.
    DirectoryTree FilterByTree(const DirectoryTree& other) const;
    static Coverage GetFileCoverage(std::span<const DirectoryTree> trees);
    /// Logs the paths, the rarest first.
    static void PrintCoverage(const Coverage& coverage);

private:
    /// Also indexes the first child of each name.
    void UpdateAncestry(FileNode& node);
    FileNode& AddChild(FileNode& folder, const QString& name);
    void IndexChild(const FileNode& folder, FileNode& child);
    static void AppendFiles(const FileNode& node, std::vector<const FileNode*>& files);
    void PopulateDictionary();
    /// In index order.
    QStringList FilePaths() const;

    std::unique_ptr<FileNode> m_root;
    OrderedMap<QString, const FileNode*> m_pathDictionary;
    /// The first child of a folder that has a name, so that a folder of many files is not searched for each.
    QHash<std::pair<const FileNode*, QString>, FileNode*> m_children;
};

} // namespace Helvard::Networking

/*
 * Keeps paths such as "a/b" both as nested nodes and in an index from path to node, and derives
 * unions, intersections, filtered trees and coverage from whole trees. Adding a path finds or
 * creates the folders on its way through `m_children`, then enters the new nodes in
 * `m_pathDictionary`. Removal touches only that index, so index and structure may differ. Both
 * maps hold plain pointers to nodes that `m_root` owns on the heap, which stay valid while nodes
 * are added and when a tree is moved.
 */
#include "network/tree/DirectoryTree.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Helvard::Networking {
namespace {

void LogCreated(const QString& kind, const DirectoryTree& tree, std::size_t sources)
{
    Log::Info(u"Created an %1 tree with %2 entries from %3 trees"_s.arg(kind).arg(tree.Count()).arg(sources));
}

} // namespace

DirectoryTree::DirectoryTree(std::unique_ptr<FileNode> root)
    : m_root(root ? std::move(root) : std::make_unique<FileNode>(u""_s))
{
    // Must come first: `RelativeURI`, the key under which `PopulateDictionary` indexes a file,
    // climbs the `parent` pointers that are set here.
    UpdateAncestry(*m_root);
    PopulateDictionary();
}

void DirectoryTree::AddNode(const QString& path, const QString& hash)
{
    if (ContainsPath(path)) {
        Log::Warning(u"Directory tree already contains path "_s + path);
        return;
    }

    // A path has one slash fewer than names: 15 slashes make 16 names and pass, 16 slashes are
    // refused.
    if (path.count(u'/') >= MaximumNames) {
        Log::Error(u"Directory tree refused a path of more than %1 names: "_s.arg(MaximumNames) + path.left(200));
        return;
    }

    const QStringList names = path.split(u'/');
    FileNode* folder = m_root.get();
    QString folderPath;
    // For "a/b/c" this visits "a" and then "a/b"; the last name is left for the file.
    for (qsizetype depth = 0; depth + 1 < names.size(); ++depth) {
        folderPath += (depth == 0 ? u""_s : u"/"_s) + names[depth];
        // A node that was added as a file turns into a folder once something is added below it. In
        // a tree built around a given root, folders are found here although their paths are not
        // indexed, and they stay out of the index.
        if (FileNode* existing = m_children.value({folder, names[depth]})) {
            folder = existing;
        } else {
            folder = &AddChild(*folder, names[depth]);
            m_pathDictionary.TryAdd(folderPath, folder);
        }
    }

    FileNode& file = AddChild(*folder, names.last());
    file.hash = hash;
    m_pathDictionary.TryAdd(path, &file);
}

FileNode& DirectoryTree::AddChild(FileNode& folder, const QString& name)
{
    FileNode& child = folder.AddChild(name);
    IndexChild(folder, child);
    return child;
}

void DirectoryTree::IndexChild(const FileNode& folder, FileNode& child)
{
    const std::pair<const FileNode*, QString> key{&folder, child.name};
    if (!m_children.contains(key))
        m_children.insert(key, &child);
}

void DirectoryTree::RemoveNode(const QString& path)
{
    if (!m_pathDictionary.Remove(path))
        Log::Error(u"Tree does not contain "_s + path);
}

std::vector<const FileNode*> DirectoryTree::Flatten(const FileNode& node)
{
    std::vector<const FileNode*> files;
    AppendFiles(node, files);
    return files;
}

void DirectoryTree::AppendFiles(const FileNode& node, std::vector<const FileNode*>& files)
{
    for (const auto& child : node.children) {
        // Having no children is what makes a file, so an empty folder is listed too.
        if (child->IsFile())
            files.push_back(child.get());
        else
            AppendFiles(*child, files);
    }
}

DirectoryTree DirectoryTree::GetUniqueEntryTree(std::span<const DirectoryTree> trees)
{
    DirectoryTree all;
    for (const DirectoryTree& tree : trees) {
        for (const QString& path : tree.FilePaths()) {
            if (!all.ContainsPath(path))
                all.AddNode(path);
        }
    }
    LogCreated(u"union"_s, all, trees.size());
    return all;
}

DirectoryTree DirectoryTree::GetCommonEntryTree(std::span<const DirectoryTree> trees)
{
    DirectoryTree common;
    // A file common to all trees is in the first one, so only its files are candidates. `front` on
    // an empty span is undefined, hence the check.
    for (const QString& path : trees.empty() ? QStringList() : trees.front().FilePaths()) {
        common.AddNode(path);
        if (!std::ranges::all_of(trees, [&](const DirectoryTree& tree) { return tree.ContainsPath(path); }))
            common.RemoveNode(path);
    }
    LogCreated(u"intersection"_s, common, trees.size());
    return common;
}

DirectoryTree DirectoryTree::FilterByTree(const DirectoryTree& other) const
{
    DirectoryTree filtered;
    // These keys can include folders. One that comes before its files is added like a file, and
    // `AddNode` then finds it and puts them below it.
    for (const QString& path : other.m_pathDictionary.Keys()) {
        if (const FileNode* node = TryGetValue(path))
            filtered.AddNode(path, node->hash);
    }
    return filtered;
}

DirectoryTree::Coverage DirectoryTree::GetFileCoverage(std::span<const DirectoryTree> trees)
{
    Coverage coverage;
    for (const DirectoryTree& tree : trees) {
        for (const QString& path : tree.m_pathDictionary.Keys())
            coverage[path] += 1;
    }
    // A path in one of four trees ends at 0.25. Without trees the map is empty, so nothing is
    // divided by zero.
    for (auto& [path, count] : coverage)
        count /= static_cast<float>(trees.size());
    return coverage;
}

void DirectoryTree::PrintCoverage(const Coverage& coverage)
{
    std::vector<Coverage::Entry> entries(coverage.begin(), coverage.end());
    std::ranges::stable_sort(entries, {}, &Coverage::Entry::second);
    QStringList lines;
    for (const auto& [path, share] : entries)
        lines.append(path + u": "_s + QString::number(share, 'g', 7));
    Log::Info(u"File coverage: \n"_s + lines.join(u'\n'));
}

void DirectoryTree::UpdateAncestry(FileNode& node)
{
    for (const auto& child : node.children) {
        child->parent = &node;
        IndexChild(node, *child);
        UpdateAncestry(*child);
    }
}

void DirectoryTree::PopulateDictionary()
{
    for (const FileNode* file : Flatten())
        m_pathDictionary.TryAdd(file->RelativeURI(), file);
}

QStringList DirectoryTree::FilePaths() const
{
    QStringList paths;
    for (const auto& [path, node] : m_pathDictionary) {
        if (node->IsFile())
            paths.append(path);
    }
    return paths;
}

} // namespace Helvard::Networking

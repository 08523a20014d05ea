/*
 * Checks how paths become an indexed tree of folders and files, and how several trees are
 * combined. TreeOf and FilesOf turn a line of paths into a tree and back, so that an expectation
 * is one string. Duplicate and refused paths show only in the log, hence the captures. RootPath is
 * static and keeps the first test's value for tests that run later in the process.
 */
#include "network/tree/DirectoryTree.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <array>

namespace Helvard::Networking {
namespace {

DirectoryTree TreeOf(const QString& paths)
{
    DirectoryTree tree;
    // The space separates paths, so none can contain one. The hash tells which path a node was
    // added under.
    for (const QString& path : paths.split(u' '))
        tree.AddNode(path, u"hash of "_s + path);
    return tree;
}

QString FilesOf(const DirectoryTree& tree)
{
    QStringList paths;
    for (const FileNode* file : tree.Flatten())
        paths.append(file->RelativePath());
    return paths.join(u' ');
}

TEST(DirectoryTree, IndexesFoldersTooAndFlattensDepthFirst)
{
    const Testing::LogCapture log;
    DirectoryTree::RootPath = u"/data/Assets"_s;
    const DirectoryTree tree = TreeOf(u"a/b/c.png z a/b/d.png a/b/c.png"_s);

    // The five are a, a/b, the two pictures and z; the repeated path adds nothing.
    EXPECT_EQ(tree.Count(), 5);
    EXPECT_EQ(FilesOf(tree), u"a/b/c.png a/b/d.png z");
    EXPECT_FALSE(tree[u"a/b"_s].IsFile());
    EXPECT_EQ(tree[u"a/b/c.png"_s].CanonicalPath(), u"/data/Assets/a/b/c.png");
    // Lookup minds the case: there is a folder a, but no A.
    EXPECT_EQ(tree.TryGetValue(u"A"_s), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, u"Directory tree already contains path a/b/c.png"_s));
}

TEST(DirectoryTree, APathThroughAFileMakesItAFolderThatLaterPathsShare)
{
    const DirectoryTree tree = TreeOf(u"a a/b a/c"_s);
    EXPECT_EQ(tree.Count(), 3);
    // Once it has a child, a is no longer listed as a file.
    EXPECT_EQ(FilesOf(tree), u"a/b a/c");
    EXPECT_EQ(tree.RootNode().children.size(), 1U);
}

TEST(DirectoryTree, RefusesAPathOfMoreNamesThanAContentPathHas)
{
    const Testing::LogCapture log;
    DirectoryTree tree;
    // Sixteen names are the most accepted, and each of the 16 leading paths is an entry.
    tree.AddNode(QStringList(16, u"d"_s).join(u'/'));
    EXPECT_EQ(tree.Count(), 16);

    // Each of its folders would be indexed under its own path: some 5 billion characters.
    tree.AddNode(u"e/"_s.repeated(100'000) + u"f"_s);
    EXPECT_EQ(tree.Count(), 16);
    // The refusal comes before any node is made, so not even the first folder is left behind.
    EXPECT_FALSE(tree.ContainsPath(u"e"_s));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Directory tree refused a path of more than 16 names: e/e/"_s));
}

TEST(DirectoryTree, AroundExistingNodesIndexesFilesWithoutTheRootsName)
{
    auto root = std::make_unique<FileNode>(u"top"_s);
    root->AddChild(u"folder"_s).children.push_back(std::make_unique<FileNode>(u"file"_s));
    const DirectoryTree tree(std::move(root));

    // Only the file is indexed here, unlike with AddNode, which indexes folders too.
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree[u"folder/file"_s].RelativePath(), u"top/folder/file");
}

TEST(DirectoryTree, CombinesWithOthers)
{
    const Testing::LogCapture log;
    const std::array trees{TreeOf(u"m/1 m/2"_s), TreeOf(u"m/2 t/3"_s)};

    const DirectoryTree all = DirectoryTree::GetUniqueEntryTree(trees);
    EXPECT_EQ(FilesOf(all), u"m/1 m/2 t/3");
    // The combined tree holds paths only, without the hashes of its sources.
    EXPECT_TRUE(all[u"m/1"_s].hash.isNull());

    const DirectoryTree common = DirectoryTree::GetCommonEntryTree(trees);
    EXPECT_TRUE(common.ContainsPath(u"m/2"_s));
    // The two entries are the folder m and m/2.
    EXPECT_EQ(common.Count(), 2);
    EXPECT_EQ(DirectoryTree::GetCommonEntryTree({}).Count(), 0);

    EXPECT_EQ(FilesOf(trees[0].FilterByTree(all)), u"m/1 m/2");
    // The filter keeps the left tree's own nodes, so the hash survives although the other tree has
    // none.
    EXPECT_EQ(trees[0].FilterByTree(all)[u"m/2"_s].hash, u"hash of m/2");

    DirectoryTree::PrintCoverage(DirectoryTree::GetFileCoverage(trees));
    // Coverage is the share of trees with the entry, least first: m/1 is in one of two, so 0.5,
    // and m in both, so 1.
    EXPECT_TRUE(log.Has(LogLevel::Log, u"File coverage: \nm/1: 0.5\nt: 0.5\nt/3: 0.5\nm: 1\nm/2: 1"_s));
}

} // namespace
} // namespace Helvard::Networking

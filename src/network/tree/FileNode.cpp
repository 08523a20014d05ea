/*
 * Builds a node's paths by climbing the `parent` pointers to the topmost ancestor, so these must
 * be set before a path is asked for.
 */
#include "network/tree/FileNode.h"

#include "network/tree/DirectoryTree.h"

namespace Helvard::Networking {

FileNode& FileNode::AddChild(const QString& childName)
{
    return *children.emplace_back(std::make_unique<FileNode>(childName, this));
}

QString FileNode::RelativePath() const
{
    QStringList names = NamesFromTop();
    // A null string equals an empty one here, so this drops the nameless root of a tree.
    names.removeAll(QString());
    return names.join(u'/');
}

QString FileNode::CanonicalPath() const
{
    const QString& root = DirectoryTree::RootPath;
    return root + (root.endsWith(u'/') ? u""_s : u"/"_s) + RelativePath();
}

QString FileNode::RelativeURI() const
{
    // Drops the topmost name whatever it is: "top", "a", "b" give "a/b", where `RelativePath`
    // gives "top/a/b".
    return NamesFromTop().mid(1).join(u'/');
}

QStringList FileNode::NamesFromTop() const
{
    QStringList names;
    for (const FileNode* node = this; node; node = node->parent)
        names.prepend(node->name);
    return names;
}

} // namespace Helvard::Networking

#pragma once

#include "platform/core/Text.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Helvard::Networking {

/// A file or a folder of a `DirectoryTree`; on its own, the name of one remote file.
class FileNode {
public:
    /// Does not add the node to the children of `parentNode`.
    explicit FileNode(QString nodeName, FileNode* parentNode = nullptr) : name(std::move(nodeName)), parent(parentNode)
    {
    }
    ~FileNode() = default;
    Q_DISABLE_COPY_MOVE(FileNode)

    /// Appends a child and returns it.
    FileNode& AddChild(const QString& childName);

    bool IsFile() const { return children.empty(); }
    /// The names from the topmost ancestor down, without the empty ones, joined with "/".
    QString RelativePath() const;
    /// What follows the prefix in the file's content key.
    QString ContentKeyPath() const { return RelativePath(); }
    /// The file's place on the device, below `DirectoryTree::RootPath`.
    QString CanonicalPath() const;
    /// The names below the topmost ancestor, joined with "/".
    QString RelativeURI() const;
    QString ToString() const { return name; }

    /// Nodes are equal when their contents are: only the hashes count.
    bool operator==(const FileNode& other) const { return hash == other.hash; }

    /// One path segment; empty for the root of a tree.
    QString name;
    /// Of the file's content; null when it is not known.
    QString hash;
    std::vector<std::unique_ptr<FileNode>> children;
    FileNode* parent;

private:
    QStringList NamesFromTop() const;
};

} // namespace Helvard::Networking

#pragma once

#include <QString>

#include <vector>

namespace Helvard::Packages {

/// Where a content file or a package is to be found.
struct ContentLocation {
    enum class Type { File, Package };

    /// The content key of a file, the file name of a package.
    QString primaryKey;
    /// An http or https address for a remote package, else a path.
    QString internalAddress;
    Type type = Type::File;
    /// The first one of a file is its package.
    std::vector<ContentLocation> dependencies;
};

} // namespace Helvard::Packages

#pragma once

#include "platform/packages/ContentCatalogue.h"

namespace Helvard::Pack {

/// Makes the packages and the catalogue of a content host from the files below `contentFolder`.
///
/// Every folder that directly holds files becomes one package, so keep together what is needed and changed together.
/// A file's key is the key prefix and its path below `contentFolder`. The same files give the same bytes. Packages of
/// an earlier catalogue in `packagesFolder` that are no longer needed are deleted. Throws `Failure`.
Packages::ContentCatalogue PackFolder(const QString& contentFolder, const QString& packagesFolder);

} // namespace Helvard::Pack

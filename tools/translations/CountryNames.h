#pragma once

#include "translations/Language.h"

#include <map>
#include <string>

namespace Helvard::Translation {

/// The everyday name of every country by its alpha-3 code, from the installed iso-codes package. A name that the
/// package does not translate stays English. Throws `std::exception` when a file of the package is missing or damaged.
std::map<std::string, Texts> ReadCountryNames();

} // namespace Helvard::Translation

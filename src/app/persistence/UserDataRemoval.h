#pragma once

// The data folder may be any folder that the user names, so these delete only what the app itself makes there, and
// they delete a link rather than what it leads to. Each answers false, after an error line, when something stays.

namespace Helvard::Controllers {

/// The saved product lists and documents of every country.
bool DeleteSavedProducts();

/// All the app's files and folders in the data folder, and its content packages and shared pictures in the cache
/// folder.
bool DeleteUserFiles();

} // namespace Helvard::Controllers

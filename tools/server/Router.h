#pragma once

#include "server/BackendOptions.h"

namespace Helvard::Server {

/// The answer of the API, the asset web server or the content host to a request. Any thread may ask.
Answer Route(const BackendOptions& options, const Request& request);

} // namespace Helvard::Server

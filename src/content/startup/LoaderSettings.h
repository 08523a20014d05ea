#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Content {

/// The section "loader" of the settings.
struct LoaderSettings {
    /// The seconds that the process may spend waiting for the back end, over all its start-up runs and reloads.
    float maxTimeForNetworkRequests = 60;
    /// Which of the two built-in product lists is read at start-up.
    bool usePrunedProductList = true;

    // For developers.

    /// The back end counts as unreachable whatever it answers.
    bool disableBackendCalls = false;
    /// The default offering, which is empty, takes the place of every product list.
    bool forceDefaultProductList = false;
    /// Saved product documents are ignored.
    bool forceBuiltIn = false;
    /// In the development host the start-up ends in the 3D view, with the design `testDesign` of `testProduct`.
    bool skipToTestProductInEditor = false;
    QString testProduct;
    QString testDesign;

    HELVARD_JSON_RECORD(LoaderSettings, maxTimeForNetworkRequests, usePrunedProductList, disableBackendCalls,
                        forceDefaultProductList, forceBuiltIn, skipToTestProductInEditor, testProduct, testDesign)
};

} // namespace Helvard::Content

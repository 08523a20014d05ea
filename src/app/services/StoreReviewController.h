#pragma once

#include "platform/core/ControllerBehaviour.h"

#include <cstdint>

namespace Helvard::Controllers {

/// Decides whether the user may be asked for a store review now. Its bookkeeping is part of the user settings.
class StoreReviewController final : public ControllerBehaviour<StoreReviewController> {
    Q_OBJECT

public:
    static constexpr std::int64_t SECONDS_IN_DAY = 86400;

    /// Reads the section "storeReview" of the settings.
    StoreReviewController();

    /// Linux has no store to ask: a request that passes is logged, and in the development host counted as answered.
    void RequestReview() const;

private:
    QStringList ReasonsToDismiss(std::int64_t now) const;

    int m_reviewPromptFrequencyInDays;
    int m_maxReviewRequests;
    bool m_forcePromptAlways;
};

} // namespace Helvard::Controllers

#pragma once

#include <QtGlobal>

#include <atomic>

namespace Helvard {

/// Held by work that goes on in real time beside the frame loop, such as a request or a worker thread.
/// Whoever steps the loop on a virtual clock waits for it, so that time-outs do not race ahead of the work.
class BackgroundWork {
public:
    BackgroundWork() { ++s_count; }
    ~BackgroundWork() { --s_count; }
    Q_DISABLE_COPY_MOVE(BackgroundWork)

    static bool IsPending() { return s_count > 0; }

private:
    static inline std::atomic<int> s_count = 0;
};

} // namespace Helvard

#pragma once

#include <QtGlobal>

#include <atomic>

namespace Helvard {

/// Held by work that goes on in real time beside the frame loop, such as a request or a worker thread.
/// Whoever steps the loop on a virtual clock waits for it, so that time-outs do not race ahead of the work.
class BackgroundWork {
public:
    enum class Kind {
        /// Ends by itself: a request, a load, a decoding.
        Task,
        /// One piece of a stream that goes on for as long as its feature is on, such as the tracking of a camera
        /// frame. The next piece starts as this one is taken in, so a stream is never over.
        Stream,
    };

    explicit BackgroundWork(Kind kind = Kind::Task) : m_kind(kind)
    {
        ++s_count;
        if (m_kind == Kind::Task)
            ++s_tasks;
    }
    ~BackgroundWork()
    {
        if (m_kind == Kind::Task)
            --s_tasks;
        --s_count;
    }
    Q_DISABLE_COPY_MOVE(BackgroundWork)

    /// Any work, a stream's included.
    static bool IsPending() { return s_count > 0; }
    /// No task is under way, though a stream may be. Wait for this rather than for the end of `IsPending`: while a
    /// stream runs, a moment without any work is only a chance one between two of its pieces.
    static bool IsSettled() { return s_tasks == 0; }

private:
    Kind m_kind;
    static inline std::atomic<int> s_count = 0;
    static inline std::atomic<int> s_tasks = 0;
};

} // namespace Helvard

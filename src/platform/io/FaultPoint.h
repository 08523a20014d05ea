#pragma once

#include <atomic>

namespace Helvard::Files {

/// A seam for tests of what a full disk or a kill leaves behind. Once armed, it counts the operations that change the
/// file system (writes, renames, removals, folder creations) made through `Files`, and makes one of them fail or ends
/// the process in its place. Off by default, and then it costs one load of a flag an operation. Any thread may arm it,
/// but the count only means something while one thread writes.
class FaultPoint {
public:
    enum class Effect {
        /// The operation fails as it would on a full disk, and is logged as such.
        Fail,
        /// The process ends at once, without unwinding or flushing anything, as a kill would end it.
        Exit,
    };

    /// The exit status of a process that the fault point ended.
    static constexpr int ExitStatus = 86;

    /// Counts from 0 again; the operation numbered `operation` (from 1) gets the effect. 0 only counts.
    static void Arm(int operation, Effect effect);
    static void Disarm();
    /// The operations counted since the last Arm.
    static int Count();

    /// Called by `Files` before each operation, with a description for the log. False when it is to fail; does not
    /// return when the process is to end.
    static bool Pass(const char* operation) { return !s_armed.load(std::memory_order_relaxed) || PassArmed(operation); }

private:
    static bool PassArmed(const char* operation);

    static inline std::atomic<bool> s_armed = false;
};

} // namespace Helvard::Files

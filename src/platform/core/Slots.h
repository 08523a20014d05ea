#pragma once

#include "platform/core/Routine.h"

#include <QtGlobal>

namespace Helvard {

/// Bounds how many routines of a kind hold something at once, such as a request under way and its answer:
///
///     co_await pool.Free();
///     const Slots::Taken taken(pool);
///
/// The slot is given back when `taken` goes, also when the routine is stopped. Main thread only; the slots must outlive
/// the routines that take them.
class Slots {
public:
    explicit Slots(int count) : m_free(count) {}
    Q_DISABLE_COPY_MOVE(Slots)

    /// Await this, and take the slot right after, with no wait between.
    Until Free() const
    {
        return Until([this] { return m_free > 0; });
    }
    int FreeCount() const { return m_free; }

    class Taken {
    public:
        explicit Taken(Slots& pool) : m_pool(pool) { --m_pool.m_free; }
        ~Taken() { ++m_pool.m_free; }
        Q_DISABLE_COPY_MOVE(Taken)

    private:
        Slots& m_pool;
    };

private:
    int m_free;
};

} // namespace Helvard

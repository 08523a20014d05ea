/*
 * Times a wait on the frame loop's clock. Each wait copies the patience left when it is built and,
 * if a saved copy exists, hands back the remainder on ending.
 */
#include "content/startup/StandIn.h"

#include "platform/core/FrameLoop.h"

#include <algorithm>

namespace Helvard::Content {

StandIn::Waiting::Waiting(StandIn& standIn, std::function<bool()> done, bool saved)
    : m_standIn(standIn), m_done(std::move(done)), m_saved(saved), m_startedAt(FrameLoop::Instance().RealTime()),
      m_patience(standIn.m_patienceLeft)
{
}

bool StandIn::Waiting::IsOver() const
{
    const double waited = FrameLoop::Instance().RealTime() - m_startedAt;
    if (!m_saved && !m_standIn.m_toldSlow && waited >= SlowSeconds) {
        m_standIn.m_toldSlow = true;
        emit m_standIn.ConnectionSlow();
    }
    const bool over = m_done() || (m_saved && waited >= m_patience);
    // Ending after 1.2 s of 3 leaves 1.8 for the next wait; a frame that overshoots leaves 0, not
    // less.
    if (over && m_saved)
        m_standIn.m_patienceLeft = std::max(0.0, m_patience - waited);
    return over;
}

} // namespace Helvard::Content

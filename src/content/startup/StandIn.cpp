#include "content/startup/StandIn.h"

#include "platform/core/FrameLoop.h"

#include <algorithm>

namespace Helvard::Content {

Until StandIn::Wait(std::function<bool()> done, bool saved)
{
    const double startedAt = FrameLoop::Instance().RealTime();
    const double patience = m_patienceLeft;
    return Until([this, done = std::move(done), saved, startedAt, patience] {
        const double waited = FrameLoop::Instance().RealTime() - startedAt;
        if (!saved && !m_toldSlow && waited >= SlowSeconds) {
            m_toldSlow = true;
            emit ConnectionSlow();
        }
        const bool over = done() || (saved && waited >= patience);
        if (over && saved)
            m_patienceLeft = std::max(0.0, patience - waited);
        return over;
    });
}

} // namespace Helvard::Content

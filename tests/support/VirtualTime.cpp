/*
 * Moves the clock frame by frame, running the animations, the frame loop and Qt's events after
 * each move. Advance and StepUntil repeat Step until an end time that they work out once from the
 * clock.
 */
#include "support/VirtualTime.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/FrameLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace Helvard::Testing {
namespace {

double FrameSeconds()
{
    return 1.0 / FrameLoop::Instance().TargetFrameRate();
}

void WaitForBackgroundWork(double seconds)
{
    const QDeadlineTimer deadline(qRound64(seconds * 1000));
    while (BackgroundWork::IsPending() && !deadline.hasExpired())
        QThread::usleep(200);
}

} // namespace

VirtualTime::VirtualTime()
{
    // Once installed, this driver gives QML animations their time, which its elapsed() takes from
    // the stepped clock.
    m_animations.install();
}

void VirtualTime::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (m_paced)
            WaitForNextFrame();
        else
            m_now += FrameSeconds();
        // The clock has to move first, since the animations and the frame loop read the new time.
        m_animations.advance();
        FrameLoop::Instance().Step();
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions in the queue, so objects passed to deleteLater
        // would otherwise outlive the step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void VirtualTime::Advance(double seconds)
{
    for (const double end = m_now + seconds; m_now < end;)
        Step();
}

bool VirtualTime::StepUntil(const std::function<bool()>& condition, double timeoutSeconds)
{
    for (const double end = m_now + timeoutSeconds; !condition(); Step()) {
        if (m_now >= end)
            return false;
        // Paced, time passes as it does in reality already, and waiting here would only hold the next frame back.
        if (!m_paced)
            WaitForBackgroundWork(FrameSeconds());
    }
    return true;
}

void VirtualTime::SetPaced(bool paced)
{
    m_paced = paced;
    // Ties real time to the clock's present value, so that switching in the middle of a test
    // causes no jump.
    m_pacedFrom = m_now;
    m_realTime.start();
}

void VirtualTime::WaitForNextFrame()
{
    const auto realNow = [this] { return m_pacedFrom + static_cast<double>(m_realTime.nsecsElapsed()) / 1e9; };
    const double due = m_now + FrameSeconds();
    if (const double early = due - realNow(); early > 0)
        QThread::usleep(static_cast<unsigned long>(early * 1e6));
    // With frames of 0.02 s, a clock at 1.00 and real time at 1.05, the clock goes to 1.05, not
    // 1.02.
    m_now = std::max(due, realNow());
}

void VirtualTime::AnimationDriver::start()
{
    m_startedAt = m_clock.Now();
    QAnimationDriver::start();
}

} // namespace Helvard::Testing

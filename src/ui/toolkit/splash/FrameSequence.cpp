/*
 * Steps through a looping run of frames and reports the end of the first round. Subclasses decide
 * when to call ShowNextFrame; the one here does so from the frame loop's time.
 */
#include "ui/toolkit/splash/FrameSequence.h"

#include "platform/core/FrameLoop.h"

namespace Helvard::UI {

void FrameSequence::Rewind()
{
    // The frame on show stays until the next ShowNextFrame.
    m_nextFrame = 0;
    m_firstDone = false;
}

void FrameSequence::ShowNextFrame()
{
    // With three frames this shows 0, 1, 2, 0; the round counts as finished when 2 appears, not
    // when 0 returns.
    m_frame = m_nextFrame++;
    emit frameChanged();
    if (m_nextFrame < m_frameCount)
        return;
    m_nextFrame = 0;
    if (!std::exchange(m_firstDone, true))
        emit FirstRoundFinished();
}

FrameByFrameAnimation::FrameByFrameAnimation(QQuickItem* parent) : FrameSequence(parent)
{
    SetUpdating(true);
}

void FrameByFrameAnimation::ResetAnimation()
{
    Rewind();
    m_timeSinceLastFrame = 0;
}

void FrameByFrameAnimation::OnUpdate()
{
    const bool due = m_timeSinceLastFrame > SecondsPerFrame();
    // The time starts again from this frame's delta, and any excess over the frame length is
    // dropped.
    m_timeSinceLastFrame = (due ? 0 : m_timeSinceLastFrame) + FrameLoop::Instance().DeltaTime();
    if (due)
        ShowNextFrame();
}

} // namespace Helvard::UI

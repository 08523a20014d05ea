#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Counts through the frames of a looping animation, which QML draws from `frame`.
class FrameSequence : public Widget {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int frameCount MEMBER m_frameCount NOTIFY frameCountChanged)
    /// Frames a second.
    Q_PROPERTY(float frameRate MEMBER m_frameRate)
    Q_PROPERTY(int frame READ Frame NOTIFY frameChanged)

public:
    using Widget::Widget;

    int Frame() const { return m_frame; }

signals:
    /// Once for each showing, right after the last frame is first shown.
    void FirstRoundFinished();
    void frameChanged();
    void frameCountChanged();

protected:
    float SecondsPerFrame() const { return 1 / m_frameRate; }
    void Rewind();
    void ShowNextFrame();

private:
    int m_frameCount = 1;
    float m_frameRate = 30;
    int m_frame = 0;
    int m_nextFrame = 0;
    bool m_firstDone = false;
};

/// A sequence that runs on the frames' own time, such as a spinner.
class FrameByFrameAnimation : public FrameSequence {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FrameByFrameAnimation(QQuickItem* parent = nullptr);

    Q_INVOKABLE void ResetAnimation();

protected:
    void OnShow() override { ResetAnimation(); }
    void OnUpdate() override;

private:
    float m_timeSinceLastFrame = 0;
};

} // namespace Helvard::UI

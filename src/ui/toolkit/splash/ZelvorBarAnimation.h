#pragma once

#include "ui/toolkit/splash/FrameSequence.h"

namespace Helvard::UI {

/// The brand's loading bar. It loops in real time, and begins anew each time it is shown.
class ZelvorBarAnimation : public FrameSequence {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZelvorBarAnimationBase)

public:
    using FrameSequence::FrameSequence;

protected:
    void OnShow() override;

private:
    Routine Loop();
};

} // namespace Helvard::UI

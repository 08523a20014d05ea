/*
 * Moves a shown fill amount toward its target frame by frame; SetProgress changes only the target,
 * SkipTo both at once.
 */
#include "ui/toolkit/downloads/EasedProgress.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

EasedProgress::EasedProgress(QQuickItem* parent) : Widget(parent)
{
    SetUpdating(true);
}

void EasedProgress::SkipTo(float progress)
{
    m_setPoint = m_shown = progress;
    emit fillAmountChanged();
}

void EasedProgress::OnUpdate()
{
    // Less than a pixel is not worth drawing the window again.
    constexpr float Negligible = 0.0005f;
    if (std::abs(m_setPoint - m_shown) < Negligible)
        return;
    // At speed 0.2, going from 0 to 1 gives 0.2, 0.36, 0.488; the clamp keeps it from
    // overshooting.
    m_shown = std::lerp(m_shown, m_setPoint, std::clamp(m_easingSpeed, 0.0f, 1.0f));
    emit fillAmountChanged();
}

void DownloadIndicatorScaleTransform::SetProgress(float progress)
{
    // A lower target is dropped silently, so a fresh run has to begin with SkipTo.
    if (!m_preventBacking || progress > Progress())
        EasedProgress::SetProgress(progress);
    if (Progress() <= 0)
        Log::Info(u"Set point to zero"_s);
}

void DownloadIndicatorScaleTransform::SkipTo(float progress)
{
    EasedProgress::SkipTo(progress);
    Log::Info(u"Skipped to %1"_s.arg(progress));
}

} // namespace Helvard::UI

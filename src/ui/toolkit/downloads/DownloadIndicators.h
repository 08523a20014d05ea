#pragma once

#include "ui/toolkit/downloads/BaseDownloadIndicator.h"
#include "ui/toolkit/downloads/DownloadIndicatorTextDescription.h"
#include "ui/toolkit/downloads/EasedProgress.h"

#include <QEasingCurve>

namespace Helvard::UI {

/// A block at the end of a page, with a bar and the progress text. It has no height while nothing is downloaded.
class PageEndDownloadIndicator : public BaseDownloadIndicator {
    Q_OBJECT
    QML_NAMED_ELEMENT(PageEndDownloadIndicatorBase)
    Q_PROPERTY(Helvard::UI::DownloadIndicatorFill* indicator MEMBER m_indicator)
    Q_PROPERTY(Helvard::UI::DownloadIndicatorTextDescription* progressTooltip MEMBER m_progressTooltip)

protected:
    void OnDownloadsStarted() override;
    MessageMode ModeOnShow() const override;
    Routine DownloadProgressUpdateRoutine() override;

private:
    DownloadIndicatorFill* m_indicator = nullptr;
    DownloadIndicatorTextDescription* m_progressTooltip = nullptr;
};

/// A compact indicator for a top bar, whose success icon fades a while after the downloads have finished.
class GeneralDownloadIndicator : public BaseDownloadIndicator {
    Q_OBJECT
    QML_NAMED_ELEMENT(GeneralDownloadIndicatorBase)
    Q_PROPERTY(Helvard::UI::DownloadIndicatorFill* indicator MEMBER m_indicator)
    Q_PROPERTY(QQuickItem* successIcon MEMBER m_successIcon)
    Q_PROPERTY(bool fadeOutOnSuccess MEMBER m_fadeOutOnSuccess)
    Q_PROPERTY(QEasingCurve succesFadeOutCurve MEMBER m_succesFadeOutCurve)

protected:
    void Initialize() override;
    void OnDownloadsStarted() override;
    void OnDownloadsFinished() override;
    MessageMode ModeOnShow() const override;
    Routine DownloadProgressUpdateRoutine() override;
    void OnShow() override;

private:
    Routine FadeOutSuccess();

    DownloadIndicatorFill* m_indicator = nullptr;
    QQuickItem* m_successIcon = nullptr;
    QEasingCurve m_succesFadeOutCurve = QEasingCurve::InQuad;
    RoutineHandle m_fadeOut;
    bool m_fadeOutOnSuccess = true;
};

/// The overlay that tells how the downloads stand.
class TooltipOverlayDownloadIndicator : public BaseDownloadIndicator {
    Q_OBJECT
    QML_NAMED_ELEMENT(TooltipOverlayDownloadIndicatorBase)
    Q_PROPERTY(Helvard::UI::DownloadIndicatorTextDescription* progressTooltip MEMBER m_progressTooltip)

protected:
    Routine DownloadProgressUpdateRoutine() override;

private:
    DownloadIndicatorTextDescription* m_progressTooltip = nullptr;
};

} // namespace Helvard::UI

#pragma once

#include "app/diagnostics/QualityController.h"
#include "platform/ui/Widget.h"
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"

namespace Helvard::UI {

/// Lets a developer measure which graphics quality the device can draw: a prompt to start, a wait, and the results.
class QualityAutodetectContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(QualityAutodetectContainerBase)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* startPrompt MEMBER m_startPrompt)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* resultsPrompt MEMBER m_resultsPrompt)
    /// Covers the screen, and takes its presses.
    Q_PROPERTY(QQuickItem* loadingPanel MEMBER m_loadingPanel)
    Q_PROPERTY(QString resultText MEMBER m_resultText NOTIFY resultTextChanged)
    /// Seconds for each level.
    Q_PROPERTY(float detectionTime READ DetectionTime NOTIFY detectionTimeChanged)
    Q_PROPERTY(QString sliderText READ SliderText NOTIFY detectionTimeChanged)

public:
    using Widget::Widget;

    Q_INVOKABLE void ShowAutodetectPrompt() { m_startPrompt->ShowPrompt(); }
    /// Starts at once, without asking.
    Q_INVOKABLE void RunAutoDetect() { m_startPrompt->OnOption1Press(); }
    Q_INVOKABLE void OnDetectionSliderChange(float value);
    void ShowResultPrompt(Controllers::Quality result, const Controllers::QualityController::FramesPerSecond& measured);

signals:
    void OnAutoDetectStart();
    /// Also when the first prompt is cancelled.
    void OnResultsConfirm();
    void resultTextChanged();
    void detectionTimeChanged();

protected:
    void OnCreate() override;
    void OnShow() override { emit detectionTimeChanged(); }

private:
    static float DetectionTime();
    static QString SliderText();
    void StartDetection();
    void Confirm();

    GenericConfirmationPrompt* m_startPrompt = nullptr;
    GenericConfirmationPrompt* m_resultsPrompt = nullptr;
    QQuickItem* m_loadingPanel = nullptr;
    QString m_resultText;
    QMetaObject::Connection m_finishedHook;
};

} // namespace Helvard::UI

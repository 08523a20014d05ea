#pragma once

#include "app/diagnostics/Quality.h"
#include "platform/core/ControllerBehaviour.h"
#include "platform/core/JsonRecord.h"

#include <map>
#include <memory>

namespace Helvard::Controllers {

class QualityTestScene;

/// The section "quality" of the settings.
struct QualitySettings {
    /// Whether the settings screen offers the choice.
    bool qualityControlEnabled = true;
    bool anisotropyEnabled = true;
    /// Whether the 3D view warns of a low frame rate.
    bool throwErrorOnLowFPS = false;
    Quality defaultQuality = Quality::High;

    HELVARD_JSON_RECORD(QualitySettings, qualityControlEnabled, anisotropyEnabled, throwErrorOnLowFPS, defaultQuality)
};

/// Sets the graphics quality, and can measure which level the device draws fast enough. Needs the `Graphics::Stage`.
class QualityController final : public ControllerBehaviour<QualityController> {
    Q_OBJECT

public:
    using Quality = Controllers::Quality;
    using FramesPerSecond = std::map<Quality, float>;

    QualityController();
    ~QualityController() override;

    Quality CurrentQuality() const { return m_currentQuality; }
    void SetCurrentQuality(Quality quality);
    Quality DefaultQuality() const { return m_settings.defaultQuality; }

    bool QualityControlEnabled() const { return m_settings.qualityControlEnabled; }
    void SetQualityControlEnabled(bool on) { m_settings.qualityControlEnabled = on; }
    bool AnisotropyEnabled() const { return m_settings.anisotropyEnabled; }
    void SetAnisotropyEnabled(bool on) { m_settings.anisotropyEnabled = on; }
    bool ThrowErrorOnLowFPS() const { return m_settings.throwErrorOnLowFPS; }
    void SetThrowErrorOnLowFPS(bool on) { m_settings.throwErrorOnLowFPS = on; }

    bool Anisotropy() const { return m_currentQuality != Quality::VeryLow && AnisotropyEnabled(); }
    /// These four change what the shaders do, but not the current level.
    void SetAnisotropyQuality(Quality quality) const;
    void SetAnisotropyQuality(int samples) const;
    static void ToggleAnisotropyEffect(bool on);
    static void SetAnisotropyStrength(float strength);

    /// Starts a measurement, which ends by setting the level; false when one is running already.
    bool AutodetectQuality();
    bool AutodetectDone() const { return m_autodetectDone; }
    /// Seconds spent on each level.
    float DetectionTime() const { return m_detectionTime; }
    void SetDetectionTime(float seconds);
    /// Whether the test scene is being drawn, off screen.
    bool CameraOn() const { return m_testScene != nullptr; }
    void SetCameraOn(bool on);

    /// The highest level that is fast enough, provided that another one is too; else the lowest.
    static Quality ChooseQuality(const FramesPerSecond& measured, int targetFrameRate);

signals:
    /// The car is to be hidden from here until `OnAutodetectFinished`.
    void AutodetectStarted();
    void OnAutodetectFinished(Helvard::Controllers::Quality result,
                              const Helvard::Controllers::QualityController::FramesPerSecond& measured);

private:
    Routine Autodetect();

    QualitySettings m_settings;
    Quality m_currentQuality = Quality::Low;
    float m_detectionTime = 1;
    bool m_autodetectDone = false;
    std::unique_ptr<QualityTestScene> m_testScene;
    RoutineHandle m_autodetectRoutine;
};

} // namespace Helvard::Controllers

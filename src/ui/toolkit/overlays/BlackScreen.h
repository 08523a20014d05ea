#pragma once

#include "platform/ui/Widget.h"

#include <functional>

namespace Helvard::UI {

/// Fades what lies behind it to black and back, and keeps it from being touched meanwhile.
class BlackScreen : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlackScreenBase)
    /// Seconds.
    Q_PROPERTY(float fadeToSceneDuration MEMBER m_fadeToSceneDuration)
    Q_PROPERTY(float fadeToBlackDuration MEMBER m_fadeToBlackDuration)
    Q_PROPERTY(qreal darkness MEMBER m_darkness NOTIFY changed)
    Q_PROPERTY(bool fading MEMBER m_fading NOTIFY changed)
    /// From the start of a fade to black until the scene is back.
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY changed)

public:
    /// Both are ignored while a fade runs. `callback` may be empty.
    void FadeToBlack(std::function<void()> callback);
    void FadeToScene(std::function<void()> callback);

signals:
    void changed();

protected:
    void OnHide() override { setProperty("fading", false); }

private:
    Routine Fade(qreal target, float duration, std::function<void()> callback);

    float m_fadeToSceneDuration = 0.5f;
    float m_fadeToBlackDuration = 0.2f;
    qreal m_darkness = 0;
    bool m_fading = false;
    bool m_busy = false;
};

} // namespace Helvard::UI

#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// Hides itself a while after each showing.
class NotificationHandler : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds.
    Q_PROPERTY(float duration MEMBER m_duration)

protected:
    void OnShow() override { StartRoutine(HideLater()); }

private:
    Routine HideLater()
    {
        co_await Seconds(m_duration);
        SetActive(false);
    }

    float m_duration = 5;
};

} // namespace Helvard::UI

#pragma once

#include "platform/ui/Widget.h"
#include "ui/toolkit/buttons/Pressable.h"
#include "ui/toolkit/toggles/PlainToggle.h"

namespace Helvard::UI {

/// The instructions for AR, shown once for each installation. They go away by hiding the layer's parent.
class InstructionsLayer : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Until then the layer is transparent and lets touches through.
    Q_INVOKABLE void ShowInstructions();

protected:
    void OnCreate() override;
    void OnClick(QPointF position) override;

private:
    bool m_shownOnce = false;
};

/// A legal notice that can be continued from only while its box is ticked.
class LegalNoticeHandler : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Helvard::UI::PlainToggle* agreeToggle MEMBER m_agreeToggle)
    Q_PROPERTY(Helvard::UI::Pressable* continueButton MEMBER m_continueButton)
    Q_PROPERTY(Helvard::UI::Pressable* closeButton MEMBER m_closeButton)

protected:
    void OnCreate() override;

private:
    PlainToggle* m_agreeToggle = nullptr;
    Pressable* m_continueButton = nullptr;
    Pressable* m_closeButton = nullptr;
};

} // namespace Helvard::UI

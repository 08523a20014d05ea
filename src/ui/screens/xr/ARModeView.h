#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/screens/sharing/ShareSheet.h"

namespace Helvard::UI {

/// Asks, over the running camera, whether the car goes on a table or into the room at full size. Its instructions
/// offer the marker that they ask the customer to print.
class ARModeView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ARModeViewBase)
    Q_PROPERTY(Helvard::UI::ShareSheet* shareSheet MEMBER m_shareSheet)

public:
    /// The printed marker's drawing, at its actual size.
    static inline const QString MarkerFile = u":/packaged/ar-marker.svg"_s;

    using ViewBehaviour::ViewBehaviour;

    Q_INVOKABLE void SetTabletopMode();
    Q_INVOKABLE void SetFullsizeMode();
    /// Lets the user copy the marker into a folder of their choice.
    Q_INVOKABLE void SaveMarker();
    /// Closes the marker's sheet first. Otherwise it keeps the mode, and a placed car, as they are.
    void BackButtonPressed() override;

private:
    ShareSheet* m_shareSheet = nullptr;
};

} // namespace Helvard::UI

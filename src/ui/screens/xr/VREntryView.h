#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/screens/design/LeaveDesignViewPrompt.h"
#include "ui/toolkit/buttons/Pressable.h"

namespace Helvard::UI {

/// Explains the stereo viewer, and starts it.
class VREntryView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(VREntryViewBase)
    Q_PROPERTY(Helvard::UI::Pressable* arButton MEMBER m_arButton)
    Q_PROPERTY(Helvard::UI::LeaveDesignViewPrompt* savingPrompt MEMBER m_savingPrompt)
    Q_PROPERTY(QString headerText MEMBER m_headerText NOTIFY headerTextChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    /// Closes the prompt, or else goes to AR; to the 3D view on a device without AR.
    void BackButtonPressed() override;

    /// Hides this screen. The application stays in `VrEntry`.
    Q_INVOKABLE void StartButtonPress();
    Q_INVOKABLE void ShowSavingPrompt() { m_savingPrompt->ShowPrompt(); }

signals:
    void headerTextChanged();

protected:
    void OnCreate() override;

private:
    Pressable* m_arButton = nullptr;
    LeaveDesignViewPrompt* m_savingPrompt = nullptr;
    QString m_headerText;
    Data::IDataContext* m_dataContext = nullptr;
};

} // namespace Helvard::UI

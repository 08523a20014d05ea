#pragma once

#include "app/states/StateType.h"
#include "app/views/ViewBehaviour.h"
#include "platform/device/ar/ArSessionState.h"
#include "ui/screens/design/LeaveDesignViewPrompt.h"
#include "ui/toolkit/buttons/Pressable.h"

#include <functional>

namespace Helvard::UI {

/// The frame around the 3D car: its title, the ways on to the editors, AR and stereo, and the way out.
class DesignView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(DesignViewBase)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(Helvard::UI::LeaveDesignViewPrompt* leavePrompt MEMBER m_leavePrompt)
    Q_PROPERTY(Helvard::UI::Widget* editButton MEMBER m_editButton)
    Q_PROPERTY(Helvard::UI::Pressable* arButton MEMBER m_arButton)
    Q_PROPERTY(Helvard::UI::Pressable* vrButton MEMBER m_vrButton)
    /// The AR screen lies over this one, and leaves it only its edit button.
    Q_PROPERTY(bool inAr MEMBER m_inAr NOTIFY inArChanged)
    /// An editor lies over this screen, and has the car to itself.
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY coveredChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    /// The screen of the state `Design`. Throws `Failure` when that is not one of these.
    static DesignView& Registered();

    /// Marks the design unsaved. A failure sends the user back to the products, and is passed on.
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    Q_INVOKABLE void ShowSavePrompt();
    /// While the user works on a design, in an editor, in AR or at the stereo viewer's start, brings them back to this
    /// screen and asks with the leave prompt: `leave` takes the place of its way home, and any other choice drops it.
    /// Otherwise `leave` runs at once.
    void AskBeforeLeaving(std::function<void()> leave);
    Q_INVOKABLE void ShareButtonPressed();
    void SetEditButtonActive(bool active) { m_editButton->SetActive(active); }

    /// Photographs the car for the current design, opens the design's page and releases the car. A car that is still
    /// being built is waited for behind the loading overlay; leaving it meanwhile drops the save. Throws `Failure`
    /// when the state `Design` has no screen of this kind.
    static void ChangeToDesignSave(Data::IDataContext& context);

signals:
    void titleChanged();
    void coveredChanged();
    void inArChanged();

protected:
    void OnCreate() override;

private:
    void Show(Data::IDataContext& dataContext);
    void FollowState();
    void FollowAr();
    void ArSupportChanged(Device::ArSessionState state);
    static void LeaveFor(StateType state);
    static Routine SaveOnceBuilt(Data::IDataContext* context);

    QString m_title;
    LeaveDesignViewPrompt* m_leavePrompt = nullptr;
    Widget* m_editButton = nullptr;
    Pressable* m_arButton = nullptr;
    Pressable* m_vrButton = nullptr;
    Data::IDataContext* m_dataContext = nullptr;
    RoutineHandle m_pendingSave;
    /// Taken by the next way home of the prompt that AskBeforeLeaving showed; any other showing of it drops it.
    std::function<void()> m_leave;
    bool m_covered = false;
    bool m_inAr = false;
};

} // namespace Helvard::UI

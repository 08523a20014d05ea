#pragma once

#include "app/states/StateType.h"
#include "app/views/ViewBehaviour.h"
#include "ui/screens/design/LeaveDesignViewPrompt.h"

namespace Helvard::UI {

/// The frame around the 3D car: its title, the ways on to the editors, AR and stereo, and the way out.
class DesignView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(DesignViewBase)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(Helvard::UI::LeaveDesignViewPrompt* leavePrompt MEMBER m_leavePrompt)
    Q_PROPERTY(Helvard::UI::Widget* editButton MEMBER m_editButton)
    /// An editor lies over this screen, and has the car to itself.
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY coveredChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    /// Marks the design unsaved. A failure sends the user back to the products, and is passed on.
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    Q_INVOKABLE void ShowSavePrompt() { m_leavePrompt->ShowPrompt(); }
    Q_INVOKABLE void ShareButtonPressed();
    void SetEditButtonActive(bool active) { m_editButton->SetActive(active); }

    /// Photographs the car for the current design, opens the design's page and releases the car.
    static void ChangeToDesignSave(Data::IDataContext& context);

signals:
    void titleChanged();
    void coveredChanged();

protected:
    void OnCreate() override;

private:
    void Show(Data::IDataContext& dataContext);
    void FollowState();
    static void LeaveFor(StateType state);

    QString m_title;
    LeaveDesignViewPrompt* m_leavePrompt = nullptr;
    Widget* m_editButton = nullptr;
    Data::IDataContext* m_dataContext = nullptr;
    bool m_covered = false;
};

} // namespace Helvard::UI

#pragma once

#include "app/states/StateType.h"
#include "app/views/ViewBehaviour.h"
#include "ui/screens/design/LeaveDesignViewPrompt.h"
#include "ui/toolkit/buttons/Pressable.h"

namespace Helvard::UI {

/// The frame around the camera's picture: it guides the search for a surface and places the car. The edit button is
/// that of the design screen, which lies below.
class ARView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ARViewBase)
    Q_PROPERTY(Helvard::UI::Widget* centerTooltip MEMBER m_centerTooltip)
    Q_PROPERTY(Helvard::UI::Widget* bottomBar MEMBER m_bottomBar)
    Q_PROPERTY(Helvard::UI::Pressable* startButton MEMBER m_startButton)
    /// Turns the car for as long as it is held. It is shown only with a car on the table.
    Q_PROPERTY(Helvard::UI::Pressable* rotateButton MEMBER m_rotateButton)
    Q_PROPERTY(Helvard::UI::Pressable* vrButton MEMBER m_vrButton)
    Q_PROPERTY(Helvard::UI::LeaveDesignViewPrompt* savingPrompt MEMBER m_savingPrompt)
    Q_PROPERTY(QString searchingKey MEMBER m_searchingKey)
    Q_PROPERTY(QString foundKey MEMBER m_foundKey)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY textsChanged)
    Q_PROPERTY(QString tooltipText MEMBER m_tooltipText NOTIFY textsChanged)
    /// An editor lies over this screen, and has the car to itself.
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY coveredChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Initialize(Data::IDataContext& dataContext) override;
    void Enable(Data::IDataContext& dataContext) override;
    /// Closes the prompt, or else goes back to the 3D view.
    void BackButtonPressed() override;

    /// Back to the car on the screen, in the same design.
    Q_INVOKABLE void LeaveAr();
    Q_INVOKABLE void StartButtonPress();
    Q_INVOKABLE void OnVrPress();
    Q_INVOKABLE void SharePressed();
    Q_INVOKABLE void ShowSavingPrompt() { m_savingPrompt->ShowPrompt(); }
    /// One frame's worth of turning.
    static void Rotate();

    void EnableStartARButton();
    void DisableStartARButton();
    void HideStartARButton();
    void ShowStartARButton();

signals:
    void textsChanged();
    void coveredChanged();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowSurface(bool found);
    void ShowPlacement(bool placed);
    static void LeaveFor(StateType state);

    Widget* m_centerTooltip = nullptr;
    Widget* m_bottomBar = nullptr;
    Pressable* m_startButton = nullptr;
    Pressable* m_rotateButton = nullptr;
    Pressable* m_vrButton = nullptr;
    LeaveDesignViewPrompt* m_savingPrompt = nullptr;
    QString m_searchingKey = u"searching"_s;
    QString m_foundKey = u"found"_s;
    QString m_title;
    QString m_tooltipText;
    Data::IDataContext* m_dataContext = nullptr;
    bool m_covered = false;
};

} // namespace Helvard::UI

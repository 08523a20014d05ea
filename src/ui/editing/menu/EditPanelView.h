#pragma once

#include "app/views/ViewBehaviour.h"

namespace Helvard::UI {

/// The edit menu, which slides up over the car and leads to the editors.
class EditPanelView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditPanelViewBase)
    /// Slides a second.
    Q_PROPERTY(float animationSpeed MEMBER m_animationSpeed)
    /// How much of the panel is above the window's edge, from 0 to 1.
    Q_PROPERTY(qreal risen MEMBER m_risen NOTIFY risenChanged)
    /// An editor stands in the menu's place.
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY coveredChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    /// The menu stays active until it has slid out.
    void Disable() override;
    void BackButtonPressed() override;

    Q_INVOKABLE void WallSelected();
    Q_INVOKABLE void SharePressed();

signals:
    void risenChanged();
    void coveredChanged();

protected:
    void OnCreate() override;
    void OnHide() override { SetRisen(0); }

private:
    Routine Slide(bool hiding);
    void SetRisen(qreal risen);
    void FollowState();

    Data::IDataContext* m_dataContext = nullptr;
    float m_animationSpeed = 3;
    qreal m_risen = 0;
    bool m_covered = false;
};

} // namespace Helvard::UI

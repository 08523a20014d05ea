#pragma once

#include "data/Forward.h"
#include "ui/editing/common/DesignEditView.h"
#include "ui/toolkit/finishes/FinishContainer.h"

namespace Helvard::UI {

/// The finishes of the doors and of their frame, which is the front wall.
class DoorEditPanelView : public DesignEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(DoorEditPanelViewBase)
    Q_PROPERTY(Helvard::UI::FinishContainer* doorFinishContainer MEMBER m_doorFinishContainer)
    Q_PROPERTY(Helvard::UI::FinishContainer* doorFrameFinishContainer MEMBER m_doorFrameFinishContainer)
    /// The frame's finish is the user's to choose.
    Q_PROPERTY(bool frameOffered MEMBER m_frameOffered NOTIFY frameOfferedChanged)

public:
    using DesignEditView::DesignEditView;
    using DesignEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;

    /// Puts the finish on every door, and on the frame when the rules lock it to them, and rebuilds the car.
    void SelectDoorFinish(const QString& finishId);
    void SelectFrameDoorFinish(const QString& finishId);
    /// Changes the design only; a design without a front wall is logged and left as it is.
    void ChangeDoorFrameFinish(const QString& finishId);

signals:
    void frameOfferedChanged();

protected:
    void OnCreate() override;

private:
    FinishContainer::Finishes DoorFinishes() const;
    FinishContainer::Finishes FreeFrameFinishes() const;
    FinishContainer::Finishes LockedFrameFinishes(const QString& currentFinish) const;

    FinishContainer* m_doorFinishContainer = nullptr;
    FinishContainer* m_doorFrameFinishContainer = nullptr;
    ZelvorToggleGroup m_doorFinishToggleGroup;
    ZelvorToggleGroup m_doorFrameFinishToggleGroup;
    bool m_frameAndDoorLinked = false;
    bool m_frameOffered = false;
};

} // namespace Helvard::UI

#pragma once

#include "app/views/ViewBehaviour.h"
#include "data/Forward.h"
#include "ui/toolkit/finishes/FinishContainer.h"

namespace Helvard::UI {

/// The finishes of the doors and of their frame, which is the front wall.
class DoorEditPanelView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(DoorEditPanelViewBase)
    Q_PROPERTY(Helvard::UI::FinishContainer* doorFinishContainer MEMBER m_doorFinishContainer)
    Q_PROPERTY(Helvard::UI::FinishContainer* doorFrameFinishContainer MEMBER m_doorFrameFinishContainer)
    /// The frame's finish is the user's to choose.
    Q_PROPERTY(bool frameOffered MEMBER m_frameOffered NOTIFY frameOfferedChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    /// Puts the finish on every door, and on the frame when the rules lock it to them, and rebuilds the car.
    void SelectDoorFinish(const QString& finishId);
    void SelectFrameDoorFinish(const QString& finishId);
    /// Changes the design only.
    void ChangeDoorFrameFinish(const QString& finishId);

signals:
    void frameOfferedChanged();

protected:
    void OnCreate() override;

private:
    FinishContainer::Finishes DoorFinishes() const;
    FinishContainer::Finishes FreeFrameFinishes() const;
    FinishContainer::Finishes LockedFrameFinishes(const QString& currentFinish) const;
    Data::Design& CurrentDesign() const;
    const Data::Product& SelectedProduct() const;

    FinishContainer* m_doorFinishContainer = nullptr;
    FinishContainer* m_doorFrameFinishContainer = nullptr;
    ZelvorToggleGroup m_doorFinishToggleGroup;
    ZelvorToggleGroup m_doorFrameFinishToggleGroup;
    Data::IDataContext* m_dataContext = nullptr;
    bool m_frameAndDoorLinked = false;
    bool m_frameOffered = false;
};

} // namespace Helvard::UI

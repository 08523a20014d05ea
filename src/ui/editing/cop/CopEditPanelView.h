#pragma once

#include "ui/editing/cop/CopEditView.h"
#include "ui/editing/cop/CopFamilySheet.h"
#include "ui/toolkit/finishes/FinishContainer.h"

namespace Helvard::UI {

/// The classic COP editor: one row of variants, one of finishes, and a prompt for the family. It offers the swing
/// panels in the shape WIDE only.
class CopEditPanelView : public CopEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CopEditPanelViewBase)
    Q_PROPERTY(Helvard::UI::FinishContainer* finishContainer MEMBER m_finishContainer)
    Q_PROPERTY(Helvard::UI::CopFamilySheet* familyPrompt MEMBER m_familyPrompt)
    /// Seconds.
    Q_PROPERTY(float promptAnimationTime MEMBER m_promptAnimationTime)

public:
    using CopEditView::CopEditView;
    using CopEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;
    /// Closes the family prompt while that is open.
    void BackButtonPressed() override;

    Q_INVOKABLE void ShowComponentFamilySelector();
    Q_INVOKABLE void HideComponentFamilySelector();
    Q_INVOKABLE void FamilyConfirmed();

protected:
    void ChangeCop(const Data::GenericComponent& variant) override;

private:
    void PopulateCopFamilySelector();
    void PopulateCopVariantSelector();
    void PopulateFinishes();
    void SelectCurrentCopFamily();
    void ChangeFamily(const Data::CopModel& family);
    void ChangeFinish(const QString& finishId);

    /// From wherever it is, so it can turn round on its way.
    void MoveFamilyPrompt(bool show);
    Routine SlidePrompt(qreal end);

    FinishContainer* m_finishContainer = nullptr;
    CopFamilySheet* m_familyPrompt = nullptr;
    float m_promptAnimationTime = 1;
    RoutineHandle m_promptRoutine;
    /// The family that is marked in the prompt.
    std::optional<Data::CopModel> m_targetCopModel;
    bool m_promptOpen = false;
};

} // namespace Helvard::UI

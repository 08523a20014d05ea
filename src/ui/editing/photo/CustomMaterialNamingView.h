#pragma once

#include "ui/editing/photo/PhotoStepView.h"
#include "ui/toolkit/input/UserInputField.h"

namespace Helvard::UI {

/// The last step: names the finish, stores it for good and returns to the editor.
class CustomMaterialNamingView : public PhotoStepView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMaterialNamingViewBase)
    Q_PROPERTY(Helvard::UI::UserInputField* namingField MEMBER m_namingField)
    Q_PROPERTY(int nameMinLength MEMBER m_nameMinLength)
    Q_PROPERTY(int nameMaxLength MEMBER m_nameMaxLength)
    Q_PROPERTY(bool nameIsValid MEMBER m_nameIsValid NOTIFY nameChanged)

public:
    using PhotoStepView::Enable;
    using PhotoStepView::PhotoStepView;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override { GoTo(StateType::CustomMaterialFinalizeState); }

    /// Does nothing while the name is too short.
    Q_INVOKABLE void FinishPressed();

signals:
    void nameChanged();

protected:
    void OnCreate() override;

private:
    void NamingFieldValueChanged(const QString& text);
    bool SaveAllToDisk();

    UserInputField* m_namingField = nullptr;
    int m_nameMinLength = 1;
    int m_nameMaxLength = 0;
    bool m_nameIsValid = false;
};

} // namespace Helvard::UI

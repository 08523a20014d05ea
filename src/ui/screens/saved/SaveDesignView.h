#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/toolkit/input/UserInputField.h"
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"

namespace Helvard::UI {

/// The form that saves the current design under a name, which also names its files, and into a collection.
class SaveDesignView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SaveDesignViewBase)
    Q_PROPERTY(Helvard::UI::UserInputField* fileNameText MEMBER m_fileNameText)
    Q_PROPERTY(Helvard::UI::UserInputField* collectionText MEMBER m_collectionText)
    Q_PROPERTY(Helvard::UI::UserInputField* projectText MEMBER m_projectText)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* replacementPrompt MEMBER m_replacementPrompt)
    /// A combo box, which gets its entries from here.
    Q_PROPERTY(QQuickItem* collectionDropdown MEMBER m_collectionDropdown)
    Q_PROPERTY(bool hasCollections READ HasCollections NOTIFY formChanged)
    Q_PROPERTY(bool canSave MEMBER m_canSave NOTIFY formChanged)
    /// The last attempt could not be written.
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY formChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    /// Entry 0 is not a collection: it lets the user name a new one.
    Q_INVOKABLE void CollectionDropdownValueChange(int index);
    Q_INVOKABLE void ValidateInput();
    /// Asks first when a saved design has the name.
    Q_INVOKABLE void SavePress();
    Q_INVOKABLE void ReplacePress();
    Q_INVOKABLE void CancelPress() { m_replacementPrompt->HidePrompt(); }

signals:
    void formChanged();

protected:
    void OnCreate() override;

private:
    bool HasCollections() const { return !m_collections.isEmpty(); }
    void UpdateCollectionDropdown();
    /// A design that is saved already brings its name, collection and project.
    void FillInSavedDesign();
    /// A failure changes nothing but `failed`.
    void SaveDesign();

    UserInputField* m_fileNameText = nullptr;
    UserInputField* m_collectionText = nullptr;
    UserInputField* m_projectText = nullptr;
    GenericConfirmationPrompt* m_replacementPrompt = nullptr;
    QQuickItem* m_collectionDropdown = nullptr;
    QStringList m_collections;
    Data::IDataContext* m_dataContext = nullptr;
    bool m_canSave = false;
    bool m_failed = false;
};

} // namespace Helvard::UI

/*
 * Takes a name, a collection and a project for the current design and writes it as a local design.
 * Enable builds the dropdown and empties the fields before it fills in a saved design, because
 * each of these steps overwrites the collection field. SavePress goes to SaveDesign directly, or
 * by way of the replacement prompt and ReplacePress. SaveDesign works on a clone, which becomes
 * the current design only after it has been written.
 */
#include "ui/screens/saved/SaveDesignView.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/screenshots/ShareImageGenerator.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

using Controllers::SaveController;

// The name also names the files, where a slash would separate folders and a null character could
// end the path.
bool HasIllegalCharacters(const QString& fileName)
{
    return fileName.contains(u'/') || fileName.contains(QChar::Null);
}

} // namespace

void SaveDesignView::OnCreate()
{
    // Only the name is watched, as the collection and the project have no rules to meet.
    Connect(m_fileNameText, &UserInputField::OnInputChange, this, [this] { ValidateInput(); });
}

void SaveDesignView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;
    m_replacementPrompt->HidePrompt();
    UpdateCollectionDropdown();
    for (UserInputField* field : {m_fileNameText, m_collectionText, m_projectText})
        field->SetText({});
    FillInSavedDesign();
    ValidateInput();
}

void SaveDesignView::FillInSavedDesign()
{
    const Data::DesignPtr design = m_dataContext->CurrentDesign();
    const auto isSaved = [&](const Data::DesignPtr& saved) { return saved->id == design->id; };
    // The null test has to stay in front, because isSaved dereferences the design.
    if (!design || !std::ranges::any_of(m_dataContext->LocalDesigns(), isSaved))
        return;

    // Saving it again keeps what it was saved with unless the user changes it.
    m_fileNameText->SetText(design->name);
    m_projectText->SetText(design->project);
    const qsizetype collection = m_collections.indexOf(design->customer);
    // A collection that is not in the list is put in as free text, and the dropdown stays at entry
    // 0.
    if (collection < 0)
        return m_collectionText->SetText(design->customer);
    // Entry 0 is the prompt to select, so the collection at index 2 is entry 3.
    const int entry = static_cast<int>(collection) + 1;
    m_collectionDropdown->setProperty("currentIndex", entry);
    // Called directly, so that the text and the lock of the field do not depend on the combo box
    // reporting the change.
    CollectionDropdownValueChange(entry);
}

void SaveDesignView::BackButtonPressed()
{
    AppController::Instance().SetPreviousUserState();
}

void SaveDesignView::UpdateCollectionDropdown()
{
    m_collections.clear();
    for (const Data::DesignPtr& design : SaveController::LoadAllLocalDesigns(m_dataContext->LocalDesigns())) {
        // Each name is kept once, in the order of loading. The empty name counts as a collection
        // too, and gets a label of its own below.
        if (!m_collections.contains(design->customer))
            m_collections.append(design->customer);
    }

    QStringList entries{Translate(u"ui-mobile-save-design-collection-select"_s)};
    for (const QString& name : std::as_const(m_collections))
        entries.append(name.isEmpty() ? Translate(u"ui-save-unnamed-collection"_s) : name);
    m_collectionDropdown->setProperty("model", entries);
    m_collectionDropdown->setProperty("currentIndex", 0);
    CollectionDropdownValueChange(0);
}

void SaveDesignView::CollectionDropdownValueChange(int index)
{
    const bool existing = index > 0;
    m_collectionText->SetLock(existing);
    // Entry 2 gives the collection at index 1. For entry 0 the index is -1, for which value()
    // returns an empty string, so the field is cleared for a new name.
    m_collectionText->SetText(m_collections.value(index - 1));
    m_collectionText->SetActive(!existing);
    ValidateInput();
}

void SaveDesignView::ValidateInput()
{
    using enum UserInputField::UserInputColorState;
    const QString name = m_fileNameText->Text();
    const bool refused = HasIllegalCharacters(name);
    if (refused)
        Log::Info(u"Illegal characters in filename"_s);
    m_fileNameText->SetColors(refused ? illegal : normal);
    m_fileNameText->ShowError(refused);
    // An empty name blocks saving but is not marked as an error, so a fresh form shows none.
    m_canSave = !refused && !name.isEmpty();
    // Any new input takes back the report of a failed attempt.
    m_failed = false;
    emit formChanged();
}

void SaveDesignView::SavePress()
{
    const QString name = m_fileNameText->Text();
    // A name that equals the id of a saved design counts as well. Saving a design again under its
    // own name therefore also asks first.
    const auto wouldReplace = [&](const Data::DesignPtr& saved) { return saved->name == name || saved->id == name; };
    if (std::ranges::any_of(m_dataContext->LocalDesigns(), wouldReplace))
        m_replacementPrompt->ShowPrompt();
    else
        SaveDesign();
}

void SaveDesignView::ReplacePress()
{
    m_replacementPrompt->HidePrompt();
    SaveDesign();
}

void SaveDesignView::SaveDesign()
{
    // The clone takes all the changes, so a failed write leaves the current design with its old
    // name and project.
    const Data::DesignPtr design = Require(m_dataContext->CurrentDesign(), "current design").Clone();
    design->SetProduct(Require(m_dataContext->SelectedProduct(), "selected product").id);
    design->SetNameAndProject(m_fileNameText->Text(), m_collectionText->Text(), m_projectText->Text());
    // The card was drawn with the pictures, before the design had the name that it is saved under and was the user's.
    design->SetAsLocalDesign();
    // The card is built around the front picture; when that is not cached, the design keeps the
    // card it has.
    if (const auto front = design->CachedScreenshots().find(Data::ScreenshotType::Front);
        front != design->CachedScreenshots().end())
        design->AddScreenshot(Data::ScreenshotType::Specification,
                              ShareImageGenerator::GenerateSpecificationImage(front->second, *design));

    m_failed = !SaveController::SaveLocalDesign(*design);
    // Sent on success as well, so that the screen drops an earlier failure.
    emit formChanged();
    if (m_failed)
        return;

    design->unsaved = false;
    // Only now does the clone take over, already marked as saved, so that its page will check it
    // like any other saved design.
    m_dataContext->SetCurrentDesign(design);
    // The collection then reads the new file in place of the design that it replaced.
    std::erase_if(m_dataContext->LocalDesigns(), [&](const Data::DesignPtr& saved) { return saved->id == design->id; });
    AppController::Instance().SetState(StateType::Collection);
}

} // namespace Helvard::UI

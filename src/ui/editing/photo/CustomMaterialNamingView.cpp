/*
 * Checks the typed name on each input change and, on finishing, writes it into the cached finish,
 * stores the draft and leaves for an editor. OnCreate has to find the name field, since the later
 * methods use it without a check.
 */
#include "ui/editing/photo/CustomMaterialNamingView.h"

#include "app/AppController.h"
#include "data/catalogue/Finish.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "ui/editing/common/FinishDraft.h"

namespace Helvard::UI {

void CustomMaterialNamingView::OnCreate()
{
    Require(m_namingField, "name field").SetCharacterLimit(m_nameMaxLength);
    Connect(m_namingField, &UserInputField::OnInputChange, this, &CustomMaterialNamingView::NamingFieldValueChanged);
}

void CustomMaterialNamingView::Enable(Data::IDataContext& dataContext)
{
    PhotoStepView::Enable(dataContext);
    m_namingField->SetText({});
}

void CustomMaterialNamingView::NamingFieldValueChanged(const QString& text)
{
    // Spaces at the ends do not count: with a minimum of 1, three spaces are refused and " a "
    // passes.
    m_nameIsValid = text.trimmed().size() >= m_nameMinLength;
    emit nameChanged();
}

void CustomMaterialNamingView::FinishPressed()
{
    if (!m_nameIsValid || !SaveAllToDisk())
        return;

    const std::optional<StateType> editor = Editor();
    if (!editor)
        Log::Info(
            u"Return state not set for %1 falling back to wall view?"_s.arg(DataContext().SelectedComponentType()));
    AppController::Instance().ReturnTo(editor.value_or(StateType::EditWall));
}

bool CustomMaterialNamingView::SaveAllToDisk()
{
    Data::Finish& finish = Require(DataContext().CachedCustomFinish(), "finish to name");
    finish.name = m_namingField->Text().trimmed();
    // The same file name that PhotoFinish gave the texture.
    finish.image.url = finish.id + u".png"_s;
    return FinishDraft::Instance().Store();
}

} // namespace Helvard::UI

/*
 * Turns the steps of a journey into taps, keys and waits on named items of the screen. Larger
 * steps are built from smaller ones: saving opens the design's page, fills three fields and ends
 * at the collection.
 */
#include "support/DesignSteps.h"

#include "app/AppController.h"

namespace Helvard::Testing {

void OpenFromEditMenu(UiDriver& ui, const QString& part)
{
    ui.Tap(u"designView/editButton"_s);
    ui.Settle();
    ui.Tap(u"editMenu/%1Button"_s.arg(part));
}

void OpenAccessory(UiDriver& ui, const QString& accessory)
{
    OpenFromEditMenu(ui, u"accessories"_s);
    ui.Tap(u"accessoryMenu/%1Button"_s.arg(accessory));
}

void CloseEditors(UiDriver& ui)
{
    // The bound keeps the loop from running forever if the back key does not leave the editor.
    // Outside the edit panel no key is pressed.
    constexpr int DeepestEditor = 8;
    for (int depth = 0; depth < DeepestEditor && AppController::Instance().IsStateEntered(StateType::EditPanel);
         ++depth)
        ui.PressBack();
    ui.Settle();
}

void OpenDesignPage(UiDriver& ui)
{
    ui.Tap(u"designView/shareButton"_s);
    ui.WaitFor(u"designPage"_s);
}

void FillIn(UiDriver& ui, const QString& field, const QString& text)
{
    ui.Tap(field);
    ui.PressKey(Qt::Key_A, Qt::ControlModifier);
    // Clears the field even when `text` is empty and nothing gets typed over the selection.
    ui.PressKey(Qt::Key_Backspace);
    ui.Type(text);
}

void SaveDesignAs(UiDriver& ui, const QString& name, const QString& collection, const QString& project)
{
    OpenDesignPage(ui);
    ui.Tap(u"designPage/saveButton"_s);
    FillIn(ui, u"nameField"_s, name);
    // Left at their empty defaults, `project` and `collection` clear whatever their fields held.
    FillIn(ui, u"projectField"_s, project);
    FillIn(ui, u"collectionField"_s, collection);
    ui.Tap(u"saveForm/saveButton"_s);
    ui.WaitFor(u"collectionView"_s);
}

void OpenSavedDesign(UiDriver& ui, const QString& name)
{
    if (!ui.Shows(u"collectionView"_s))
        ui.Tap(u"savedDesignsButton"_s);
    ui.Tap(u"collectionView/%1 button"_s.arg(name));
    ui.WaitFor(u"designPage"_s);
}

} // namespace Helvard::Testing

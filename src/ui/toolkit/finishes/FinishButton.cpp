/*
 * Fills a swatch from a finish entry and reports presses and delete wishes to the actions it was
 * given. FinishButton's Initialize keeps a fixed order: Show copies the entry into m_finish,
 * ResolveMix looks up the parts of a mix in the selected product, ShowMix replaces the picture and
 * code, and only then does the button join its group. A mix without a frame therefore returns
 * false before the button has joined.
 */
#include "ui/toolkit/finishes/FinishButton.h"

#include "data/catalogue/Product.h"
#include "data/store/DataStore.h"

namespace Helvard::UI {

namespace {

using Data::ComponentDataFinish;

// Null both when no product is selected and when the product lacks the finish; callers can't tell
// which.
std::shared_ptr<ComponentDataFinish> EntryOfSelectedProduct(const QString& finishId)
{
    const Data::ProductPtr product = Data::DataStore::Instance().SelectedProduct();
    const Data::FinishPtr finish = product ? product->FindFinish(finishId) : nullptr;
    return finish ? std::make_shared<ComponentDataFinish>(ComponentDataFinish::FromFinish(*finish)) : nullptr;
}

/// Looks up the frame and the list of an entry that names several finishes. False when there is no such frame.
bool ResolveMix(ComponentDataFinish& finish)
{
    if (finish.finishes.size() < 2)
        return true;
    // The ids have a fixed order: 0 is the base, 1 the frame, 2 the list.
    finish.frameFinish = EntryOfSelectedProduct(finish.finishes[1]);
    if (finish.finishes.size() > 2)
        finish.listFinish = EntryOfSelectedProduct(finish.finishes[2]);
    finish.mixed = true;
    // Only the frame is essential; a list that isn't found leaves listFinish null, and ShowMix
    // goes on without it.
    return finish.frameFinish != nullptr;
}

} // namespace

bool FinishButton::Initialize(const ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                              FinishAction changeAction, FinishAction removeAction, bool ignoreSapId)
{
    m_onDeletePressed = std::move(removeAction);
    // A virtual call, so a subclass's own version runs, with the delete action already stored.
    return Initialize(finish, toggleGroup, isOn, std::move(changeAction), ignoreSapId);
}

bool FinishButton::Initialize(const ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                              FinishAction changeAction, bool ignoreSapId)
{
    if (!toggleGroup) {
        Log::Error(u"Null togglegroup for "_s + objectName());
        return false;
    }
    Show(finish, std::move(changeAction));
    if (!ResolveMix(m_finish) || (m_finish.mixed && !ShowMix()))
        return false;

    setObjectName(m_finish.sapId + u" button"_s);
    Join(toggleGroup, isOn);
    ListenToPresses();
    m_deletable = m_finish.custom;
    // Narrows what Show or ShowMix decided: a plain custom finish shows no code, a custom mix does
    // unless ignoreSapId is set.
    m_sapShown = m_sapShown && !ignoreSapId && !(m_finish.custom && !m_finish.mixed);
    emit finishChanged();
    return true;
}

void FinishButton::Show(const ComponentDataFinish& finish, FinishAction changeAction)
{
    m_finish = finish;
    m_onActivated = std::move(changeAction);
    SetImage(Sprite(finish.image, finish.custom));
    SetLabel(finish.custom ? finish.name : TranslateIfSet(finish.name));
    m_sapText = finish.sapId;
    m_sapShown = finish.sapId != ComponentDataFinish::UNDEFINED_ID;
    m_descriptionShown = true;
    // Clears what an earlier mix may have left, in case Show runs again on the same button.
    m_stoneFrame = m_pvcFrame = false;
    m_frameSprite = m_listSprite = {};
}

bool FinishButton::ShowMix()
{
    const auto& frame = m_finish.frameFinish;
    if (!frame) {
        Log::Error(u"Unusable mixed finish %1. Finish for the frame not available."_s.arg(m_finish.id));
        return false;
    }

    SetImage(Sprite(m_finish.image));
    m_frameSprite = Sprite(frame->image);
    m_stoneFrame = m_finish.materials.contains(u"MIXED-STONE");
    m_pvcFrame = m_finish.materials.contains(u"MIXED-PVC");
    // With base id A1, a frame of code B2 and a list of code C3 the text becomes "A1 + B2 + C3".
    m_sapText = m_finish.finishes.value(0, m_finish.sapId) + u" + "_s + frame->sapId;
    m_sapShown = true;
    m_descriptionShown = false;

    QString images = u"Base image: %1 | Frame image: %2"_s.arg(m_finish.image, frame->image);
    if (const auto& list = m_finish.listFinish; list && list->id != u"none") {
        m_listSprite = Sprite(list->image);
        m_sapText += u" + "_s + list->sapId;
        images += u" | List image: "_s + list->image;
    }
    Log::Info(u"Creating mixed material button with: "_s + images + m_sapText);
    return true;
}

void FinishButton::OnToggle()
{
    // Copies, because the action may rebuild the list that the button is in.
    if (const FinishAction action = m_onActivated)
        action(QString(m_finish.id), this);
}

void FinishButton::OnDelete()
{
    if (!m_finish.custom)
        Log::Error(u"User tried to delete ZELVOR finish, this shouldn't happen"_s);
    else if (const FinishAction action = m_onDeletePressed)
        action(QString(m_finish.id), this);
}

void FinishButton::SetTextFields(bool ignoreDescription, bool nameToSapField)
{
    m_sapText = nameToSapField ? Label() : m_finish.sapId;
    m_descriptionShown = !ignoreDescription;
    emit finishChanged();
}

void FinishButton::RemovePartFromSap(const QString& part)
{
    // Takes out every occurrence, respecting case, and leaves the code in m_finish as it was.
    m_sapText.remove(part);
    emit finishChanged();
}

bool MixerFinishButton::Initialize(const ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                                   FinishAction changeAction, bool /*ignoreSapId*/)
{
    // No ResolveMix and no ListenToPresses here: an entry of several finishes shows just its own
    // picture and code.
    Show(finish, std::move(changeAction));
    Join(toggleGroup, isOn);
    setObjectName(finish.sapId + u" mixer button"_s);
    emit finishChanged();
    return true;
}

} // namespace Helvard::UI

/*
 * Sets up a picker button for one of three kinds of record and reports that record when a press
 * selects it. Each `Initialize` copies the record, sets picture and label, joins the group with
 * the given state and then listens to presses. `OnToggle` later finds the kind by looking for an
 * action that is set.
 */
#include "ui/toolkit/pickers/ComponentButton.h"

namespace Helvard::UI {

namespace {

/// Takes copies, because the action may rebuild the list that the button is in.
template <typename Record>
void Report(ComponentButton::Action<Record> action, Record record)
{
    action(record);
}

} // namespace

void ComponentButton::Initialize(const Data::GenericComponent& genericComponent, ZelvorToggleGroup* toggleGroup,
                                 bool isOn, Action<Data::GenericComponent> action, bool useLabelAsTranslationString,
                                 const QString& overrideSprite)
{
    m_component = genericComponent;
    if (overrideSprite.isEmpty())
        SetImage(Sprite(m_component.image));
    else
        SetDrawing(overrideSprite);
    SetLabelKey(useLabelAsTranslationString ? m_component.label : m_component.name);
    // The state is set without an event, so a button that starts selected does not call its
    // action.
    Join(toggleGroup, isOn);
    ListenToPresses();
    if (action)
        m_onPressGenericComponent = std::move(action);
    setObjectName(m_component.id + u" button"_s);
}

void ComponentButton::Initialize(const Data::CopModel& copModel, ZelvorToggleGroup* toggleGroup, bool isOn,
                                 Action<Data::CopModel> action)
{
    m_copModel = copModel;
    SetImage(Sprite(m_copModel.image));
    SetLabelKey(m_copModel.name);
    Join(toggleGroup, isOn);
    ListenToPresses();
    // Assigned without a check, unlike the action of a generic component: an empty one here
    // removes the action before it.
    m_onPressCopModel = std::move(action);
    setObjectName(m_copModel.id + u" button"_s);
}

void ComponentButton::Initialize(const Data::ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                                 const QString& imageUrl, Action<Data::ComponentDataFinish> action)
{
    m_finish = finish;
    // The picture comes from the caller, as the finish supplies only the label here.
    SetImage(Sprite(imageUrl));
    SetLabelKey(m_finish.name);
    Join(toggleGroup, isOn);
    ListenToPresses();
    m_onPressFinish = std::move(action);
}

void ComponentButton::OnToggle()
{
    // Accepted presses that switch the button off arrive here too, and are not reported.
    if (!IsOn())
        return;
    // The first action that is set wins, in this order, and `Initialize` leaves the actions of the
    // other kinds in place. One button should therefore serve one kind of record.
    if (m_onPressGenericComponent)
        Report(m_onPressGenericComponent, m_component);
    else if (m_onPressCopModel)
        Report(m_onPressCopModel, m_copModel);
    else if (m_onPressFinish)
        Report(m_onPressFinish, m_finish);
}

} // namespace Helvard::UI

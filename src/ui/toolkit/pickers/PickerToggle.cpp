/*
 * Gives picker buttons their shared label, picture, group membership and press handling. Picture
 * and drawing exclude each other: setting one clears the other.
 */
#include "ui/toolkit/pickers/PickerToggle.h"

#include "app/localization/LocalizationController.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

namespace Helvard::UI {

void PickerToggle::SetImage(Sprite image)
{
    m_image = std::move(image);
    m_drawing.clear();
    emit imageChanged();
}

void PickerToggle::SetDrawing(const QString& drawing)
{
    m_image = {};
    m_drawing = drawing;
    emit imageChanged();
}

QString PickerToggle::TranslateIfSet(const QString& key)
{
    return key.isEmpty() ? QString() : Translate(key);
}

void PickerToggle::SetLabel(const QString& label)
{
    if (std::exchange(m_label, label) != label)
        emit labelChanged();
}

void PickerToggle::Join(ZelvorToggleGroup* group, bool isOn)
{
    // Joining again is skipped for a member, so a button can be initialized repeatedly in its
    // group. A null group is passed on each time.
    if (!group || !group->HasToggle(this))
        SetToggleGroup(group);
    SetIsOn(isOn);
    SetActive(true);
}

void PickerToggle::ListenToPresses()
{
    // Drops the earlier connection, or one press would call `OnToggle` once per call made here.
    // Disconnecting an empty connection does nothing.
    disconnect(m_presses);
    m_presses = Connect(this, &ZelvorToggle::OnToggleStateChange, this, &PickerToggle::OnToggle);
}

} // namespace Helvard::UI

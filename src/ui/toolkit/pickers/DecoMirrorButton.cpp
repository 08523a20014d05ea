/*
 * Shows a mirror package as a picker button and raises `OnSelected` with its record when it is
 * switched on.
 */
#include "ui/toolkit/pickers/DecoMirrorButton.h"

namespace Helvard::UI {

void DecoMirrorButton::SetComponent(const Data::GenericComponent& component)
{
    m_component = component;
    setObjectName(component.id + u" button"_s);
    SetLabelKey(component.name);
    if (component.image.isEmpty())
        Log::Error(u"Empty image path for mirror button"_s);
    else
        SetImage(Sprite(component.image));
}

void DecoMirrorButton::OnTogglePressed(bool isOn)
{
    // Sends a copy, so a listener that calls `SetComponent` does not alter the record it is still
    // reading.
    if (isOn)
        emit OnSelected(Data::GenericComponent(m_component));
}

} // namespace Helvard::UI

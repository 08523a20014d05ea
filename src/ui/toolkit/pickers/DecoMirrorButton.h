#pragma once

#include "data/catalogue/GenericComponent.h"
#include "ui/toolkit/pickers/PickerToggle.h"

namespace Helvard::UI {

/// The option of a decorative mirror package.
class DecoMirrorButton : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(DecoMirrorButtonBase)

public:
    using PickerToggle::PickerToggle;

    const Data::GenericComponent& Component() const { return m_component; }
    /// A component without a picture is logged and leaves the picture as it is.
    void SetComponent(const Data::GenericComponent& component);
    /// At once, without the group and without an event.
    void SetSelected() { SetIsOn(true); }
    Q_INVOKABLE void OnTogglePressed(bool isOn);

signals:
    /// In a group a press raises it twice.
    void OnSelected(const Helvard::Data::GenericComponent& component);

private:
    Data::GenericComponent m_component;
};

} // namespace Helvard::UI

/*
 * Copies a light record and an icon colour into a picker toggle, and publishes the colour to QML
 * through a notifying property.
 */
#pragma once

#include "data/catalogue/GenericComponent.h"
#include "ui/toolkit/pickers/PickerToggle.h"

#include <QColor>

namespace Helvard::UI {

/// The option of a ceiling's light, shown by its colour.
class CeilingLightToggle : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(CeilingLightToggleBase)
    Q_PROPERTY(QColor lightColor MEMBER m_lightColor NOTIFY lightColorChanged)

public:
    using PickerToggle::PickerToggle;

    void Initialize(const Data::Lights& lights, const QColor& iconColor)
    {
        m_targetLight = lights;
        // Assigning the member does not notify QML, hence the signal below. It is raised even when
        // the colour stays the same.
        m_lightColor = iconColor;
        emit lightColorChanged();
        // Named by the id, which does not vary with the language as the translated label does.
        setObjectName(lights.id + u" toggle"_s);
        SetLabelKey(lights.name);
    }

    const Data::Lights& TargetLight() const { return m_targetLight; }

signals:
    void lightColorChanged();

private:
    Data::Lights m_targetLight;
    // White until `Initialize` supplies a colour.
    QColor m_lightColor = Qt::white;
};

} // namespace Helvard::UI

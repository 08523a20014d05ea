/*
 * A picker toggle that stands for one skirting finish: `Initialize` takes the picture from the URI
 * and the object name and label key from the finish, which it stores for `SkirtingFinish` to hand
 * back.
 */
#pragma once

#include "data/catalogue/ComponentDataFinish.h"
#include "ui/toolkit/pickers/PickerToggle.h"

namespace Helvard::UI {

class SkirtingToggle : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(SkirtingToggleBase)

public:
    using PickerToggle::PickerToggle;

    void Initialize(const Data::ComponentDataFinish& finish, const QString& imageUri)
    {
        m_skirtingFinish = finish;
        SetImage(Sprite(imageUri));
        setObjectName(finish.id + u" skirting"_s);
        SetLabelKey(finish.name);
    }

    const Data::ComponentDataFinish& SkirtingFinish() const { return m_skirtingFinish; }

private:
    Data::ComponentDataFinish m_skirtingFinish;
};

} // namespace Helvard::UI

#pragma once

#include "data/catalogue/ComponentsData.h"
#include "ui/toolkit/pickers/PickerToggle.h"

namespace Helvard::UI {

/// The option of a car shape. Its first image transition shows the two drawings, which are named as for `Icon`.
class CarShapeToggle : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(CarShapeToggleBase)

public:
    using PickerToggle::PickerToggle;

    /// `useNativeSize` shows the drawings at half the size that the file of `onSprite` states.
    void Initialize(const Data::Carshape& shape, const QString& onSprite, const QString& offSprite, bool useNativeSize);
    const Data::Carshape& Shape() const { return m_shape; }

private:
    Data::Carshape m_shape;
};

/// The option of a car type, drawn like a `CarShapeToggle`.
class CarTypeToggle : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(CarTypeToggleBase)

public:
    using PickerToggle::PickerToggle;

    void Initialize(const Data::CarType& type, const QString& onSprite, const QString& offSprite);
    const Data::CarType& Type() const { return m_type; }

private:
    Data::CarType m_type;
};

} // namespace Helvard::UI

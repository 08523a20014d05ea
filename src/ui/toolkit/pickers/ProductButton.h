#pragma once

#include "data/Forward.h"
#include "ui/toolkit/pickers/PickerToggle.h"

namespace Helvard::UI {

/// The card of a product: its name, its description and up to three figures.
class ProductButton : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProductButtonBase)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY productChanged)
    /// Each figure is empty when the product does not state it.
    Q_PROPERTY(QString maxTravel MEMBER m_maxTravel NOTIFY productChanged)
    Q_PROPERTY(QString maxLoad MEMBER m_maxLoad NOTIFY productChanged)
    Q_PROPERTY(QString maxSpeed MEMBER m_maxSpeed NOTIFY productChanged)

public:
    using PickerToggle::PickerToggle;

    void Initialize(Data::ProductPtr product);

    const Data::ProductPtr& Product() const { return m_product; }
    const QString& TitleText() const { return Label(); }
    QString ToString() const override { return TitleText(); }

signals:
    void productChanged();

private:
    Data::ProductPtr m_product;
    QString m_description;
    QString m_maxTravel;
    QString m_maxLoad;
    QString m_maxSpeed;
};

} // namespace Helvard::UI

#pragma once

#include "data/catalogue/ProductFamily.h"
#include "platform/ui/Widget.h"

#include <QQmlComponent>

namespace Helvard::UI {

class ZelvorToggleGroup;

/// One product family: its name and description over a card for each of its products.
class ProductFamilyContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProductFamilyContainerBase)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER m_buttonTemplate)
    Q_PROPERTY(QQuickItem* buttonContainer MEMBER m_buttonContainer)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY familyChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY familyChanged)

public:
    /// The product cards join `buttonGroup`, and are named after their product's id.
    void Initialize(const Data::ProductFamily& family, ZelvorToggleGroup* buttonGroup);

signals:
    void familyChanged();

private:
    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_buttonContainer = nullptr;
    QString m_titleText;
    QString m_description;
};

} // namespace Helvard::UI

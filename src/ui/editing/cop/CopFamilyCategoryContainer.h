#pragma once

#include "data/catalogue/Component.h"
#include "ui/toolkit/layout/GridScaler.h"
#include "ui/toolkit/pickers/ComponentButton.h"

#include <QQmlComponent>

namespace Helvard::UI {

/// The COP families of one category, as a grid under its name. Families are told apart by their ids.
class CopFamilyCategoryContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CopFamilyCategoryContainerBase)
    Q_PROPERTY(QString categoryHeader MEMBER m_categoryHeader NOTIFY contentChanged)
    /// On the left and on the right. It gives way where the buttons would not fit.
    Q_PROPERTY(qreal sidePadding MEMBER m_sidePadding NOTIFY contentChanged)
    Q_PROPERTY(QQmlComponent* familyButtonTemplate MEMBER m_familyButtonTemplate)
    Q_PROPERTY(Helvard::UI::GridScaler* scaler MEMBER m_scaler)

public:
    using Widget::Widget;

    void Initialize(const std::vector<Data::CopModel>& families, const Data::ComponentCategory& category,
                    ZelvorToggleGroup* group, const ComponentButton::Action<Data::CopModel>& onSelected);
    bool HasCopFamily(const Data::CopModel& family) const { return FindButton(family) != nullptr; }
    /// Turns the family's button on, and no other off. A family that is not here is logged as an error.
    void SelectCopFamily(const Data::CopModel& family);

signals:
    void contentChanged();

private:
    ComponentButton* FindButton(const Data::CopModel& family) const;
    void TrimPadding();

    QString m_categoryHeader;
    qreal m_sidePadding = 0;
    QQmlComponent* m_familyButtonTemplate = nullptr;
    GridScaler* m_scaler = nullptr;
    std::vector<ComponentButton*> m_buttons;
};

} // namespace Helvard::UI

#pragma once

#include "ui/toolkit/finishes/FinishCategoryPage.h"
#include "ui/toolkit/toggles/PlainToggle.h"

#include <QColor>

#include <functional>
#include <vector>

namespace Helvard::UI {

/// The tab of one material, which owns neither its page nor the choice: it reports to the panel, which selects.
class MaterialTypeTab : public PlainToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(MaterialTypeTabBase)
    Q_PROPERTY(QString tabText READ TabText NOTIFY lookChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY lookChanged)
    Q_PROPERTY(QColor selectedColor MEMBER m_selectedColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor unselectedColor MEMBER m_unselectedColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedTextColor MEMBER m_selectedTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor unselectedTextColor MEMBER m_unselectedTextColor NOTIFY colorsChanged)

public:
    using SelectAction = std::function<void(MaterialTypeTab* tab)>;
    using PlainToggle::PlainToggle;

    /// `name` is translated already. Until one of these has run, the tab ignores its toggle.
    void Initialize(const QString& name, PlainToggleGroup* group, SelectAction selectAction);
    /// A tab with one component for each category.
    void Initialize(const QString& name, std::vector<Data::GenericComponent> types, PlainToggleGroup* group,
                    SelectAction selectAction);
    /// A tab of one material.
    void Initialize(const QString& name, Data::GenericComponent type, PlainToggleGroup* group,
                    SelectAction selectAction);
    void Initialize(const QString& name, Data::GenericComponent type, PlainToggleGroup* group,
                    SelectAction selectAction, const QColor& tabSelectedColor, const QColor& tabUnselectedColor,
                    const QColor& textSelectedColor, const QColor& textUnselectedColor, FinishCategoryPage* page);

    const QString& TabText() const { return m_tabText; }
    FinishCategoryPage* AssociatedPage() const { return m_associatedPage; }
    void SetAssociatedPage(FinishCategoryPage* page) { m_associatedPage = page; }
    bool HasCategorizedComponents() const { return m_hasCategorizedComponents; }
    const Data::GenericComponent& AssociatedTypeComponent() const { return m_associatedTypeComponent; }
    const std::vector<Data::GenericComponent>& CategorizedTypeComponents() const { return m_categorizedTypeComponents; }

    bool IsSelected() const { return m_selected; }
    /// Changes the look. `setToggle` also switches the toggle on, which reports as a tap does.
    void SetSelected(bool on, bool setToggle);

    bool ContainsFinish(const QString& finishId) const;
    /// Null is logged as an error.
    bool ContainsFinish(const Data::Finish* finish) const;

signals:
    void lookChanged();
    void colorsChanged();

protected:
    void ValueChanged(bool on) override;

private:
    QString m_tabText;
    QColor m_selectedColor;
    QColor m_unselectedColor;
    QColor m_selectedTextColor;
    QColor m_unselectedTextColor;
    QPointer<FinishCategoryPage> m_associatedPage;
    Data::GenericComponent m_associatedTypeComponent;
    std::vector<Data::GenericComponent> m_categorizedTypeComponents;
    SelectAction m_selectionAction;
    bool m_hasCategorizedComponents = false;
    bool m_initializing = true;
    bool m_selected = false;
};

} // namespace Helvard::UI

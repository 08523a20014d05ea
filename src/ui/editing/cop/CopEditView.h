#pragma once

#include "ui/editing/common/DesignEditView.h"
#include "ui/editing/cop/CopOptions.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QQmlComponent>

#include <optional>

namespace Helvard::UI {

/// What both COP editors have: the families on offer, the one that the design's COP belongs to, and its variants.
class CopEditView : public DesignEditView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each COP editor has a class of its own")
    Q_PROPERTY(QQmlComponent* variantButtonTemplate MEMBER m_variantButtonTemplate)
    Q_PROPERTY(QQuickItem* variantButtonContainer MEMBER m_variantButtonContainer)
    /// 0, and the texts empty, while the design has no COP of a family on offer.
    Q_PROPERTY(int variantCount READ VariantCount NOTIFY selectionChanged)
    Q_PROPERTY(QString familyText READ FamilyText NOTIFY selectionChanged)
    Q_PROPERTY(QString variantText READ VariantText NOTIFY selectionChanged)

public:
    using DesignEditView::DesignEditView;

    int VariantCount() const { return m_family ? static_cast<int>(m_family->copTypes.size()) : 0; }
    QString FamilyText() const;
    QString VariantText() const;

signals:
    void selectionChanged();

protected:
    /// A variant of the selected family has been picked.
    virtual void ChangeCop(const Data::GenericComponent& variant) = 0;

    /// Keeps those of the families that the rules allow, and gives them by category.
    std::vector<CopOptions::Category> Offer(CopOptions::Families families);
    /// Finds the design's COP among the families on offer, and makes the buttons of its family's variants.
    void PopulateVariantButtons();
    /// The car is not rebuilt yet. For a variant that was not picked by its button, `PopulateVariantButtons` follows.
    void PutIntoDesign(const Data::GenericComponent& variant, const QString& finishId);

    const std::optional<Data::CopModel>& SelectedFamily() const { return m_family; }
    /// Null while there is no selected family.
    const Data::GenericComponent* SelectedVariant() const;
    QString CopFinish() const;

private:
    QQmlComponent* m_variantButtonTemplate = nullptr;
    QQuickItem* m_variantButtonContainer = nullptr;
    ZelvorToggleGroup m_variantToggleGroup;
    std::vector<QQuickItem*> m_variantButtons;
    CopOptions::Families m_filteredModels;
    std::optional<Data::CopModel> m_family;
    QString m_variantId;
};

} // namespace Helvard::UI

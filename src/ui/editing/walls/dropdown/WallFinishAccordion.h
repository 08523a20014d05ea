#pragma once

#include "data/Forward.h"
#include "platform/core/OrderedMap.h"
#include "ui/toolkit/accordion/DropdownGroupController.h"
#include "ui/toolkit/finishes/CategorizedFinishContainer.h"

#include <vector>

namespace Helvard::UI {

/// The finishes of a wall: a section for each material, and in it a row for each category. The section of the user's
/// own finishes is there even without any. It only reports: the editor changes the design.
class WallFinishAccordion : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(WallFinishAccordionBase)
    Q_PROPERTY(Helvard::UI::DropdownGroupController* dropdownGroup MEMBER m_dropdownGroup)
    Q_PROPERTY(QQmlComponent* dropdownExpanderTemplate MEMBER m_expanderTemplate)
    Q_PROPERTY(QQmlComponent* categorizedFinishContainerTemplate MEMBER m_rowTemplate)
    Q_PROPERTY(QQmlComponent* customImportTipTemplate MEMBER m_importTipTemplate)
    Q_PROPERTY(QQmlComponent* customMaterialImportButton MEMBER m_importButtonTemplate)

public:
    using Widget::Widget;

    /// Replaces all sections, which start closed. The product names the categories.
    void Populate(const std::vector<Data::GenericComponent>& materials, const Data::Product& product);
    void Clear();

    /// Where further rows of a material go; they end with the next `Populate` or `Clear`. Null without that section.
    QQuickItem* RowsOf(const QString& materialId) const;
    /// Null when the finish is not on offer. Good until the offer changes.
    const Data::ComponentDataFinish* Find(const QString& finishId) const;
    /// Empty when nothing is on offer.
    QString FirstFinish() const { return m_finishes.empty() ? QString() : m_finishes.begin()->first; }

    /// Opens the finish's section at once, scrolls to it and marks it. False, after an error line, without it.
    bool FocusOnFinish(const QString& finishId);
    /// Marks the finish, or nothing when it is not on offer, and leaves the sections as they are.
    void MarkFinish(const QString& finishId);
    /// Drops one of the user's own finishes, and shows their section.
    void RemoveCustomFinish(const QString& finishId);

signals:
    void FinishPicked(const QString& finishId);
    void RemovalRequested(const QString& finishId, Helvard::UI::FinishButton* button);
    void importPressed();

private:
    /// Where a finish is shown.
    struct FinishContext {
        Data::ComponentDataFinish finish;
        DropdownExpander* expander = nullptr;
        CategorizedFinishContainer* row = nullptr;
    };

    DropdownGroupController& Group() const;
    void AddSection(const Data::GenericComponent& material, const Data::Product& product);
    void CreateTypeCategory(const QString& nameKey, const FinishContainer::Finishes& finishes,
                            DropdownExpander& section);
    void Open(DropdownExpander& section, qreal offset);

    DropdownGroupController* m_dropdownGroup = nullptr;
    QQmlComponent* m_expanderTemplate = nullptr;
    QQmlComponent* m_rowTemplate = nullptr;
    QQmlComponent* m_importTipTemplate = nullptr;
    QQmlComponent* m_importButtonTemplate = nullptr;
    ZelvorToggleGroup m_finishToggleGroup;
    OrderedMap<QString, FinishContext> m_finishes;
    QQuickItem* m_customImportTip = nullptr;
};

} // namespace Helvard::UI

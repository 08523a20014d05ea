#pragma once

#include "ui/toolkit/finishes/FinishCategoryPage.h"

namespace Helvard::UI {

/// The page of the user's own finishes: it ends in a button that imports another, and shows a hint while it is empty.
class CustomFinishCategoryPage : public FinishCategoryPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomFinishCategoryPageBase)
    Q_PROPERTY(QQuickItem* tooltip MEMBER m_tooltip)
    Q_PROPERTY(QQuickItem* importButton MEMBER m_importButton)

public:
    using FinishCategoryPage::FinishCategoryPage;

    void Initialize(FinishAction onFinishSelected, FinishAction onRemoveSelected, std::function<void()> onImportPressed,
                    const QString& name) override;
    void PopulateFinishContainers(const Data::GenericComponent& materialTypeComponent,
                                  ZelvorToggleGroup* finishToggleGroup) override;
    void PopulateFinishContainers(const std::vector<Data::GenericComponent>& categorizedFinishes,
                                  ZelvorToggleGroup* finishToggleGroup) override;
    void RemoveFinish(const QString& finishId, FinishButton* button) override;
    void OnSelected() override { AdjustCustomUiElements(FinishCount() > 0); }

    Q_INVOKABLE void ImportPressed();
    /// Shows the hint unless `showFinishes`, puts the import button last and scrolls to the top.
    void AdjustCustomUiElements(bool showFinishes);

signals:
    /// The last finish has been removed.
    void OnContainerEmpty();

private:
    QQuickItem* m_tooltip = nullptr;
    QQuickItem* m_importButton = nullptr;
    std::function<void()> m_onImportPress;
};

} // namespace Helvard::UI

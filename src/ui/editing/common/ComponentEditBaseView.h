#pragma once

#include "data/Forward.h"
#include "ui/editing/common/DesignEditView.h"
#include "ui/toolkit/finishes/MaterialTypeTab.h"
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QPointer>
#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// The base of the panels that change the finish of one component from tabs of materials. Each time a panel is shown
/// it sets its component type, builds its tabs and their pages, and focuses the current finish.
///
/// Its QML file has a `MaterialTabs`, a `FinishRemovalPrompt` and an `ArExitPrompt`, and names them in the properties.
class ComponentEditBaseView : public DesignEditView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every panel has a class of its own")
    Q_PROPERTY(QString header READ Header NOTIFY headerChanged)
    Q_PROPERTY(QQmlComponent* materialTabTemplate MEMBER m_materialTabTemplate)
    Q_PROPERTY(QQmlComponent* categoryPageTemplate MEMBER m_categoryPageTemplate)
    Q_PROPERTY(QQmlComponent* customPageTemplate MEMBER m_customPageTemplate)
    Q_PROPERTY(QQuickItem* materialTabRoot MEMBER m_materialTabRoot)
    Q_PROPERTY(QQuickItem* categoryRoot MEMBER m_categoryRoot)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* finishRemovalPrompt MEMBER m_finishRemovalPrompt)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* customMaterialArExitPrompt MEMBER m_arExitPrompt)

public:
    using Tabs = std::vector<MaterialTypeTab*>;
    using DesignEditView::DesignEditView;
    using DesignEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;
    void Disable() override;

    const QString& Header() const { return m_header; }
    const QString& ComponentType() const { return m_componentType; }
    /// The button of the user's last pick since the panel was shown; null before it.
    FinishButton* CurrentButton() const { return m_currentButton; }
    /// The material tabs; a panel appends its others.
    virtual Tabs AllTabs() const { return m_currentNormalTabs; }

    // Picking and focusing. Focusing only changes what is shown, never the design.

    /// Puts the finish on the component and rebuilds the car, unless `button` is the current one.
    virtual void FinishSelected(const QString& finish, FinishButton* button);
    /// Shows the tab's page, scrolled to the last pick when that is on it.
    virtual void CategorySelected(MaterialTypeTab* tab);
    void CategorySelected(MaterialTypeTab* targetTab, const Tabs& allTabs);
    /// Both open the tab of the finish and mark it alone. False when no tab has it.
    virtual bool FocusOnCurrentFinish(const Tabs& allTabs);
    bool FocusOnFinish(const Tabs& allTabs, const QString& targetFinishId);
    /// From the last tab that has the finish. Null for "none" and, after an error line, when no tab has it.
    FinishButton* FindButton(const QString& finish) const;
    /// Picks, without a button, the finish that the component has in the design's baseline, and marks it.
    void SelectDesignDefaultFinish();

    // The user's own finishes.

    /// Starts the making of a finish from a photo, for this panel's component and `EditedParts`. In AR it asks first.
    virtual void ImportCustomMaterialPressed();
    void ShowRemovePrompt(const QString& finishId, FinishButton* targetButton);
    void RemoveCancel();
    /// Deletes the finish whose id is `data`. Whatever wore it goes back to its baseline's finish.
    void RemoveFinish(const QVariant& data, FinishButton* button);

signals:
    /// A material tab has been chosen, and its page is shown.
    void OnTabSelected(Helvard::UI::MaterialTypeTab* tab);
    void headerChanged();

protected:
    void OnCreate() override;

    void SetHeader(const QString& header);
    void SetComponentType(const QString& type) { m_componentType = type; }
    /// Unmarks the button before it.
    void SetCurrentButton(FinishButton* button);
    /// Whether the user's country is in Asia or Oceania.
    bool SocorRegion() const { return m_socorRegion; }
    ZelvorToggleGroup& FinishToggleGroup() { return m_finishToggleGroup; }
    PlainToggleGroup& MaterialTabToggleGroup() { return m_materialTabToggleGroup; }

    /// The finish of what a pick would change.
    virtual QString CurrentFinish() const;
    /// The types of the parts that a pick would change; none for the whole component.
    virtual QStringList EditedParts() const { return {}; }
    /// Hands the component and its parts to the photo flow, and enters that.
    virtual void StartCustomMaterialFlow();
    GenericConfirmationPrompt& ArExitPrompt() const;

    // Building. A `name` is a translation key, and `reference` is the field that keeps the new tab.

    /// Destroys `AllTabs` and their pages. A panel that keeps tabs of its own has to forget them.
    void DestroyTabs();
    /// Replaces the material tabs by one for each component that has finishes. They have no pages yet.
    void PopulateMaterialTabs(const std::vector<Data::GenericComponent>& materialComponents);
    const Tabs& MaterialTabs() const { return m_currentNormalTabs; }
    /// Replaces the page of each tab by a new material page.
    void CreateCategoryPages(const Tabs& materialTabs);
    void CreateCustomTab(const QString& name, QPointer<MaterialTypeTab>& reference, Data::GenericComponent content);
    void CreateCustomTab(const QString& name, QPointer<MaterialTypeTab>& reference,
                         std::vector<Data::GenericComponent> categorizedContent);
    /// Makes `CustomTab`, the tab of the user's own finishes.
    void CreateCustomTab(const QString& name = QStringLiteral("Custom"), Data::GenericComponent content = {});
    MaterialTypeTab* CustomTab() const { return m_customTab; }
    /// Both give the tab a hidden page of its finishes. A custom page also reports deletions and its import button.
    FinishCategoryPage* CreateMaterialPage(MaterialTypeTab* associatedTab);
    FinishCategoryPage* CreateCustomPage(MaterialTypeTab* customTab);
    /// Opens the tab and marks its first finish, without picking it.
    void ShowFirstFinishOf(MaterialTypeTab* tab);

private:
    template <typename Content>
    MaterialTypeTab* CreateTab(const QString& name, Content content, MaterialTypeTab::SelectAction selectAction);
    FinishCategoryPage* CreatePage(QQmlComponent* pageTemplate, MaterialTypeTab& tab, FinishAction removeAction);
    void CustomImportPopupAccepted();
    QString BaselineFinish() const;
    MaterialTypeTab* FirstTab() const;

    QQmlComponent* m_materialTabTemplate = nullptr;
    QQmlComponent* m_categoryPageTemplate = nullptr;
    QQmlComponent* m_customPageTemplate = nullptr;
    QQuickItem* m_materialTabRoot = nullptr;
    QQuickItem* m_categoryRoot = nullptr;
    GenericConfirmationPrompt* m_finishRemovalPrompt = nullptr;
    GenericConfirmationPrompt* m_arExitPrompt = nullptr;
    PlainToggleGroup m_materialTabToggleGroup;
    ZelvorToggleGroup m_finishToggleGroup;

    QString m_header;
    QString m_componentType = QStringLiteral("UNSET");
    Tabs m_currentNormalTabs;
    QPointer<MaterialTypeTab> m_customTab;
    QPointer<FinishButton> m_currentButton;
    bool m_socorRegion = false;
};

} // namespace Helvard::UI

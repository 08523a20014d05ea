#pragma once

#include "ui/editing/common/ComponentEditBaseView.h"
#include "ui/editing/walls/selectors/DecoPanelingButtonContainer.h"
#include "ui/editing/walls/selectors/WallExtraComponentContainer.h"
#include "ui/editing/walls/selectors/WallPanelingButtonContainer.h"

namespace Helvard::UI {

/// The wall editor that lists its finishes in tabs, below a bar with the wall's paneling or deco package. It edits
/// the selected component type; `WallTabContents` says what it offers and `TabbedWallRules` what a pick changes.
class WallEditPanelView : public ComponentEditBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(WallEditPanelViewBase)
    Q_PROPERTY(Helvard::UI::WallPanelingButtonContainer* panelingView MEMBER m_paneling)
    Q_PROPERTY(Helvard::UI::DecoPanelingButtonContainer* mirrorSelectionView MEMBER m_mirrors)
    Q_PROPERTY(QQmlComponent* wallListContainerTemplate MEMBER m_wallListContainerTemplate)

public:
    using ComponentEditBaseView::ComponentEditBaseView;
    using ComponentEditBaseView::Enable;

    /// On a back wall with deco packages, a design that has none gets the first.
    void Enable(Data::IDataContext& dataContext) override;

    Tabs AllTabs() const override;
    void FinishSelected(const QString& finish, FinishButton* button) override;
    /// Without a tab on show that has the finish, nothing is marked and the first tab is opened, unless one is open.
    bool FocusOnCurrentFinish(const Tabs& allTabs) override;

protected:
    void OnCreate() override;
    QString CurrentFinish() const override;
    QStringList EditedParts() const override;
    void StartCustomMaterialFlow() override;

private:
    enum class TopPanelContent { Hidden, Decomirrors, SidePaneling, BackPaneling, HomeLiftSide };

    bool EditsBackWall() const;
    void BuildTabs();
    void CreateGlassTab(const QString& name, QPointer<MaterialTypeTab>& reference, Data::GenericComponent glass);
    void ShowGlassTabs(bool decoGlass, bool fullMirrorGlass);

    TopPanelContent ChooseTopPanelContent() const;
    void ChangeTopPanelContent(TopPanelContent content);
    void ShowPaneling(const std::vector<WallPanelSelection>& targets, int panelCount);
    void ChangePanelCount(int count);
    void PanelTargetChanged(WallPanelSelection selection);
    void ShowDecoPackages();
    void MirrorSelected(const Data::GenericComponent& mirror);
    void ArrangeTabsFor(const QString& decoPackage);

    void CreateLaminateLists();
    void MarkLaminateList();
    void OnListChange(const Data::GenericComponent& newList);

    WallPanelingButtonContainer* m_paneling = nullptr;
    DecoPanelingButtonContainer* m_mirrors = nullptr;
    QQmlComponent* m_wallListContainerTemplate = nullptr;

    /// Without deco packages it is one of the material tabs.
    QPointer<MaterialTypeTab> m_decoGlassTab;
    QPointer<MaterialTypeTab> m_fullMirrorGlassTab;
    std::vector<WallExtraComponentContainer*> m_wallListContainers;
    WallPanelSelection m_wallPanelSelection = WallPanelSelection::Undivided;
    /// Since the editor was shown.
    bool m_hasPicked = false;
    bool m_useDecoPackage = false;
};

} // namespace Helvard::UI

#pragma once

#include "ui/editing/common/DesignEditView.h"
#include "ui/editing/walls/dropdown/WallExtraChoices.h"
#include "ui/editing/walls/dropdown/WallFinishAccordion.h"
#include "ui/editing/walls/selectors/DecoPanelingButtonContainer.h"
#include "ui/editing/walls/selectors/WallPanelingButtonContainer.h"
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"

namespace Helvard::UI {

/// The wall editor that lists its finishes in an accordion, beside the wall's paneling or deco package. It edits the
/// selected component type, and whatever it offers comes from `UiRules::Wall`.
class WallEditDropdownPanelView : public DesignEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(WallEditDropdownPanelViewBase)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY titleTextChanged)
    Q_PROPERTY(Helvard::UI::WallFinishAccordion* accordion MEMBER m_accordion)
    Q_PROPERTY(Helvard::UI::WallExtraChoices* extraChoices MEMBER m_extras)
    Q_PROPERTY(Helvard::UI::WallPanelingButtonContainer* panelingButtonContainer MEMBER m_paneling)
    Q_PROPERTY(Helvard::UI::DecoPanelingButtonContainer* decoPackageButtonContainer MEMBER m_decoPackages)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* finishRemovalPrompt MEMBER m_finishRemovalPrompt)

public:
    using DesignEditView::DesignEditView;
    using DesignEditView::Enable;

    /// A wall whose finish is not on offer gets the first that is.
    void Enable(Data::IDataContext& dataContext) override;
    void Disable() override;
    /// Starts the making of a finish from a photo, for the panels that are selected.
    Q_INVOKABLE void OnCustomImportPressed();

signals:
    void titleTextChanged();

protected:
    void OnCreate() override;

private:
    const QString& Wall() const;
    /// The part types that a pick goes to; none for the whole wall.
    QStringList SelectedPanels() const;
    QString SelectedFinish() const;

    void PopulateDropdownElementContainer();
    void ShowExtraFeature();
    void InitializePanelingOptionContainer();
    /// True when the finish had to be replaced. The caller rebuilds the car.
    bool FocusOnCurrentFinish();

    void OnRegularFinishSelected(const QString& finishId);
    void ApplyFinish(const QString& finishId);
    void ApplyFinishToPanels(WallPanelSelection selection, const QString& finishId);
    void OnPanelingStatusChange(bool on);
    void OnPanelSelectionChange(WallPanelSelection selection);
    void OnDecoPackageSelectionChange(const Data::GenericComponent& package);

    void ShowRemovePrompt(const QString& finishId, FinishButton* targetButton);
    void RemoveCancel();
    void RemoveFinish(const QVariant& data);

    WallFinishAccordion* m_accordion = nullptr;
    WallExtraChoices* m_extras = nullptr;
    WallPanelingButtonContainer* m_paneling = nullptr;
    DecoPanelingButtonContainer* m_decoPackages = nullptr;
    GenericConfirmationPrompt* m_finishRemovalPrompt = nullptr;
    QString m_titleText;
};

} // namespace Helvard::UI

#pragma once

#include "ui/editing/common/ComponentEditBaseView.h"
#include "ui/editing/floor/MaterialMixerPage.h"

namespace Helvard::UI {

/// Composes a floor of a base, a frame and, in stone, a list strip. The car shows each change as a `FinishDraft`:
/// saving makes it one of the user's own finishes, and leaving any other way brings the old floor back.
class FloorMixerView : public ComponentEditBaseView {
    Q_OBJECT
    QML_NAMED_ELEMENT(FloorMixerViewBase)
    Q_PROPERTY(Helvard::UI::MaterialTypeTab* pvcTab MEMBER m_pvcTab)
    Q_PROPERTY(Helvard::UI::MaterialMixerPage* pvcPage MEMBER m_pvcPage)
    Q_PROPERTY(Helvard::UI::MaterialTypeTab* stoneTab MEMBER m_stoneTab)
    Q_PROPERTY(Helvard::UI::MaterialMixerPage* stonePage MEMBER m_stonePage)
    /// False for a product with neither PVC nor stone floors.
    Q_PROPERTY(bool hasMix READ HasMix NOTIFY mixChanged)

public:
    using ComponentEditBaseView::ComponentEditBaseView;
    using ComponentEditBaseView::Enable;

    void Enable(Data::IDataContext& dataContext) override;
    void Disable() override;
    Tabs AllTabs() const override { return {m_pvcTab, m_stoneTab}; }

    bool HasMix() const { return m_currentMixedFinish != nullptr; }
    Q_INVOKABLE void SavePressed();

signals:
    void mixChanged();

protected:
    void OnCreate() override;

private:
    void PopulatePages();
    /// Starts over with the first entries of the tab's page.
    void TabSelection(MaterialTypeTab* tab);
    void UpdateNewMix();
    void SetMix(Data::FinishPtr mix);

    MaterialTypeTab* m_pvcTab = nullptr;
    MaterialMixerPage* m_pvcPage = nullptr;
    MaterialTypeTab* m_stoneTab = nullptr;
    MaterialMixerPage* m_stonePage = nullptr;
    MixChoice m_choice;
    bool m_pvcSelected = true;
    Data::FinishPtr m_currentMixedFinish;
};

} // namespace Helvard::UI

#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"

namespace Helvard::UI {

/// Where the app settles: the ways into the user's market, and the prompt for a newer version of the app.
/// Its web addresses are in the section "links" of the settings.
class HomeView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeViewBase)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* versionPrompt MEMBER m_versionPrompt)
    Q_PROPERTY(int updatePromptFrequencyInDays MEMBER m_updatePromptFrequencyInDays)
    Q_PROPERTY(bool modernization MEMBER m_modernization NOTIFY contentTypeChanged)
    Q_PROPERTY(bool tabletDevice MEMBER m_tabletDevice NOTIFY contentTypeChanged)
    Q_PROPERTY(bool marine MEMBER m_marine NOTIFY contentTypeChanged)

public:
    using ViewBehaviour::Enable;
    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    void SetContentType(bool modernization, bool tabletDevice, bool marine);

    /// Also the way into the marine market.
    Q_INVOKABLE void NewBuildingDesignPressed();
    Q_INVOKABLE void ExistingBuildingDesignPressed();
    Q_INVOKABLE void PrivacyPolicyPressed();
    Q_INVOKABLE void LegalPressed();
    Q_INVOKABLE void UpdatePressed();

signals:
    void contentTypeChanged();

private:
    void PromptForUpdate(Data::IDataContext& dataContext);

    GenericConfirmationPrompt* m_versionPrompt = nullptr;
    int m_updatePromptFrequencyInDays = 3;
    bool m_modernization = false;
    bool m_tabletDevice = false;
    bool m_marine = false;
};

/// Whether `latest` is later than `installed`, compared number by number. A part that is no number, or that one of
/// them lacks, counts as 0: 2.3.1 is later than 2.3, and 2.3.0 is 2.3.
bool IsNewerVersion(const QString& latest, const QString& installed);

} // namespace Helvard::UI

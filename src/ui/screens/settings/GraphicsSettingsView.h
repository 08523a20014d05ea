/*
 * Connects two QML toggles and their group to the choice of graphics quality, with one entry for
 * saving it and one for going back.
 */
#pragma once

#include "app/diagnostics/Quality.h"
#include "app/views/ViewBehaviour.h"
#include "ui/toolkit/toggles/ZelvorToggle.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

namespace Helvard::UI {

/// Offers two of the graphics quality levels. A choice takes effect when it is saved.
class GraphicsSettingsView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphicsSettingsViewBase)
    Q_PROPERTY(Helvard::UI::ZelvorToggle* highButton MEMBER m_highButton)
    Q_PROPERTY(Helvard::UI::ZelvorToggle* normalButton MEMBER m_normalButton)
    Q_PROPERTY(Helvard::UI::ZelvorToggleGroup* toggleGroup MEMBER m_toggleGroup)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    Q_INVOKABLE void SavePressed();

protected:
    void OnCreate() override;

private:
    void OnButtonPressed(const ZelvorToggle* button);

    // The QML properties fill these pointers, which are null until then. They must be set before
    // Enable, which dereferences them.
    ZelvorToggle* m_highButton = nullptr;
    ZelvorToggle* m_normalButton = nullptr;
    ZelvorToggleGroup* m_toggleGroup = nullptr;
    // The choice not yet saved. Enable replaces it with the quality in force.
    Controllers::Quality m_currentSelection = Controllers::Quality::Medium;
};

} // namespace Helvard::UI

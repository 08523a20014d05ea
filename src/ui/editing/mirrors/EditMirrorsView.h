#pragma once

#include "data/Forward.h"
#include "ui/editing/common/DesignEditView.h"
#include "ui/toolkit/pickers/ComponentButton.h"
#include "ui/toolkit/toggles/GenericToggleButton.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// Switches the mirror on the back wall on and off, and chooses its type.
class EditMirrorsView : public DesignEditView {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditMirrorsViewBase)
    Q_PROPERTY(Helvard::UI::GenericToggleButton* mirrorToggle MEMBER m_mirrorToggle)
    Q_PROPERTY(QQuickItem* buttonContainer MEMBER m_buttonContainer)
    Q_PROPERTY(QQmlComponent* mirrorButtonTemplate MEMBER m_mirrorButtonTemplate)

public:
    using DesignEditView::DesignEditView;
    using DesignEditView::Enable;

    void Enable(Data::IDataContext& dataContext) override;

    /// Switching on brings back the type last chosen since the panel was shown, else the product's first.
    Q_INVOKABLE void OnMirrorToggle();
    /// Does nothing while the switch is off.
    void ChangeMirror(const Data::GenericComponent& mirror);

private:
    void InitializeButtons();
    void RestoreMirror();
    void RemoveMirror();

    GenericToggleButton* m_mirrorToggle = nullptr;
    QQuickItem* m_buttonContainer = nullptr;
    QQmlComponent* m_mirrorButtonTemplate = nullptr;
    ZelvorToggleGroup m_mirrorToggleGroup;
    std::vector<ComponentButton*> m_mirrorButtons;
    QString m_selectedMirror;
};

} // namespace Helvard::UI

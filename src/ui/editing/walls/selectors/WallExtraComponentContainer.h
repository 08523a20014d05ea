#pragma once

#include "platform/core/OrderedMap.h"
#include "ui/toolkit/pickers/ComponentButton.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QQmlComponent>

#include <optional>
#include <vector>

namespace Helvard::UI {

/// A row of components under a header, of which one is chosen: the laminate lists. It only reports a press.
class WallExtraComponentContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(WallExtraComponentContainerBase)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER m_buttonTemplate)
    Q_PROPERTY(QQuickItem* content MEMBER m_content)
    Q_PROPERTY(QString headerText READ HeaderText WRITE SetHeaderText NOTIFY headerTextChanged)

public:
    using Widget::Widget;

    /// Replaces the buttons; none of the new ones is on.
    void PopulateLists(const std::vector<Data::GenericComponent>& components);
    bool HasComponent(const QString& id) const { return m_buttons.Contains(id); }
    /// Marks the button without reporting it. An id that has none is logged as an error.
    void SetTrimSelected(const QString& id);
    void ClearSelection() { m_toggleGroup.SetAllTogglesOff(false); }
    /// Empty, after an error line, when no button is on.
    std::optional<Data::GenericComponent> GetCurrentSelection() const;

    const QString& HeaderText() const { return m_headerText; }
    void SetHeaderText(const QString& text);
    /// A row that is not interactable is dimmed.
    bool Interactable() const { return isEnabled(); }
    void SetInteractable(bool interactable) { setEnabled(interactable); }

signals:
    void OnComponentPress(const Helvard::Data::GenericComponent& component);
    void headerTextChanged();

private:
    void ComponentPressed(const Data::GenericComponent& component) { emit OnComponentPress(component); }

    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_content = nullptr;
    ZelvorToggleGroup m_toggleGroup;
    OrderedMap<QString, ComponentButton*> m_buttons;
    QString m_headerText;
};

} // namespace Helvard::UI

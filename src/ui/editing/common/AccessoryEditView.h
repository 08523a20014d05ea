#pragma once

#include "platform/ui/Items.h"
#include "ui/editing/common/DesignEditView.h"
#include "ui/toolkit/toggles/GenericToggleButton.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QQmlComponent>

namespace Helvard::UI {

/// The base of a panel whose switch adds and removes one accessory, over a row of its options. Its look is
/// AccessoryPanel.qml, which blocks the options while the switch is off.
class AccessoryEditView : public DesignEditView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every accessory has a class of its own")
    Q_PROPERTY(Helvard::UI::GenericToggleButton* accessorySwitch MEMBER m_accessorySwitch)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER m_buttonTemplate)
    /// The parent of the options.
    Q_PROPERTY(QQuickItem* optionRow MEMBER m_optionRow)
    Q_PROPERTY(bool hasOptions MEMBER m_hasOptions NOTIFY hasOptionsChanged)

public:
    using DesignEditView::DesignEditView;

signals:
    void hasOptionsChanged();

protected:
    /// The user has moved the switch. It is never switched on while there is no option.
    virtual void OnSwitched(bool isOn) = 0;

    void OnCreate() override;

    GenericToggleButton& Switch() const;
    /// Sets the switch, without an event.
    void ShowAccessory(bool isInDesign, bool hasOptions);

    ZelvorToggleGroup& OptionGroup() { return m_optionGroup; }
    void ClearOptions();
    /// Appends an option, which has yet to join the group.
    template <typename Toggle>
    Toggle* AddOption()
    {
        auto* option = Instantiate<Toggle>(m_buttonTemplate, m_optionRow);
        m_options.push_back(option);
        return option;
    }
    /// Turns the option on, without an event, and scrolls it into view.
    void MarkOption(ZelvorToggle& option);

private:
    void FollowSwitch(bool isOn);

    GenericToggleButton* m_accessorySwitch = nullptr;
    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_optionRow = nullptr;
    ZelvorToggleGroup m_optionGroup;
    std::vector<QQuickItem*> m_options;
    bool m_hasOptions = true;
};

} // namespace Helvard::UI

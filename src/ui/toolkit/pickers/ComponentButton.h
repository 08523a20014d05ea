#pragma once

#include "data/catalogue/CopModel.h"
#include "data/catalogue/GenericComponent.h"
#include "ui/toolkit/pickers/PickerToggle.h"

#include <functional>

namespace Helvard::UI {

/// The option of a component, a COP family or a finish. It keeps a copy of its record, and hands that to its action
/// when a press leaves it on.
class ComponentButton : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(ComponentButtonBase)

public:
    template <typename Record>
    using Action = std::function<void(const Record&)>;

    using PickerToggle::PickerToggle;

    /// An empty `action` keeps the one before. `overrideSprite` names a drawing to show instead of the picture.
    virtual void Initialize(const Data::GenericComponent& genericComponent, ZelvorToggleGroup* toggleGroup, bool isOn,
                            Action<Data::GenericComponent> action, bool useLabelAsTranslationString,
                            const QString& overrideSprite = {});
    void Initialize(const Data::CopModel& copModel, ZelvorToggleGroup* toggleGroup, bool isOn,
                    Action<Data::CopModel> action);
    void Initialize(const Data::ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                    const QString& imageUrl, Action<Data::ComponentDataFinish> action);

    const Data::GenericComponent& Component() const { return m_component; }
    const Data::CopModel& CopModel() const { return m_copModel; }

protected:
    void OnToggle() override;

private:
    Data::GenericComponent m_component;
    Data::CopModel m_copModel;
    Data::ComponentDataFinish m_finish;
    Action<Data::GenericComponent> m_onPressGenericComponent;
    Action<Data::CopModel> m_onPressCopModel;
    Action<Data::ComponentDataFinish> m_onPressFinish;
};

} // namespace Helvard::UI

#pragma once

#include "data/catalogue/GenericComponent.h"
#include "platform/ui/Widget.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

#include <QQmlComponent>
#include <QVariantMap>

namespace Helvard::UI {

/// The lights of a ceiling, one of which is on.
class CeilingLightPicker : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CeilingLightPickerBase)
    Q_PROPERTY(QQmlComponent* ledTemplate MEMBER m_ledTemplate)
    Q_PROPERTY(QQuickItem* content MEMBER m_content)
    /// The colour of the icon by the id of the light. Any other light is white.
    Q_PROPERTY(QVariantMap ledColors MEMBER m_ledColors)

public:
    using Widget::Widget;

    /// Raises no event.
    void Show(const std::vector<Data::Lights>& lights, const QString& selectedId);

signals:
    void LightPicked(const QString& lightId);

protected:
    void OnCreate() override;

private:
    void LedToggleChanged(ZelvorToggle* toggle);

    QQmlComponent* m_ledTemplate = nullptr;
    QQuickItem* m_content = nullptr;
    QVariantMap m_ledColors;
    ZelvorToggleGroup m_ledToggleGroup;
    std::vector<QQuickItem*> m_ledToggles;
};

} // namespace Helvard::UI

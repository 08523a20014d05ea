#pragma once

#include "platform/ui/Widget.h"

#include <QQmlComponent>

namespace Helvard::UI {

/// Where the toasts appear: it gives the `ToastController` its cards, and reports back what happens to them.
class ToastLayer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastLayerBase)
    Q_PROPERTY(QQmlComponent* toastPrefab MEMBER m_toastPrefab)
    Q_PROPERTY(QPointF toastSpawnPoint MEMBER m_toastSpawnPoint)
    Q_PROPERTY(QPointF toastFirstPoint MEMBER m_toastFirstPoint)

protected:
    void OnCreate() override;

private:
    QQmlComponent* m_toastPrefab = nullptr;
    QPointF m_toastSpawnPoint;
    QPointF m_toastFirstPoint;
};

} // namespace Helvard::UI

#pragma once

#include "platform/core/SoleInstance.h"
#include "platform/graphics/Node.h"
#include "platform/ui/Widget.h"
#include "ui/toolkit/pickers/MeshVisibilityToggle.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::DevelopmentUtilities {

/// An overlay with a switch for each mesh of the car. It starts hidden, and a second one destroys itself.
class MeshVisibilityDebugger : public UI::Widget, public SoleInstance<MeshVisibilityDebugger> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MeshVisibilityDebuggerBase)
    /// Makes a `MeshVisibilityToggle`.
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER m_rowTemplate)
    Q_PROPERTY(QQuickItem* rowContainer MEMBER m_rowContainer)

public:
    using Widget::Widget;

    /// Lists the active meshes from `root` down, depth first. Those that were switched off show again.
    static void UpdateMeshTable(Graphics::Node& root);
    static void Show() { Instance().SetActive(true); }

    Q_INVOKABLE void HideOverlay() { SetActive(false); }
    Q_INVOKABLE void ResetAll();
    Q_INVOKABLE void RecaptureReflections();

protected:
    void OnCreate() override;

private:
    void AddRows(Graphics::Node& node);

    QQmlComponent* m_rowTemplate = nullptr;
    QQuickItem* m_rowContainer = nullptr;
    std::vector<UI::MeshVisibilityToggle*> m_rows;
};

} // namespace Helvard::DevelopmentUtilities

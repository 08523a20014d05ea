#pragma once

#include "platform/graphics/Node.h"
#include "ui/toolkit/pickers/PickerToggle.h"

namespace Helvard::UI {

/// A developer's switch for the mesh of one object of the car. The objects below that one are not affected.
class MeshVisibilityToggle : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(MeshVisibilityToggleBase)

public:
    using PickerToggle::PickerToggle;

    void SetMeshRenderer(const Graphics::NodePtr& renderer);
    /// Shows the mesh again.
    void ResetSetting();
    void Pressed(bool silent) override;

private:
    void Apply() const;

    std::weak_ptr<Graphics::Node> m_meshRenderer;
    Graphics::MeshPtr m_mesh;
};

} // namespace Helvard::UI

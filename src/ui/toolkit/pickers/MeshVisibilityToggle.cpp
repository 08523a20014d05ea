/*
 * Hides one object by taking its mesh away and shows it by putting the kept mesh back. The object
 * is held weakly, so once it is gone a press changes only the toggle.
 */
#include "ui/toolkit/pickers/MeshVisibilityToggle.h"

#include "platform/core/Failure.h"

namespace Helvard::UI {

void MeshVisibilityToggle::SetMeshRenderer(const Graphics::NodePtr& renderer)
{
    // Call this while the object still has its mesh: what is read here is what `Apply` restores.
    m_mesh = Require(renderer.get(), "mesh renderer").SharedMesh();
    m_meshRenderer = renderer;
    SetLabel(renderer->Name());
    setObjectName(renderer->Name());
    SetIsOn(true);
}

void MeshVisibilityToggle::ResetSetting()
{
    SetIsOn(true);
    Apply();
}

void MeshVisibilityToggle::Pressed(bool silent)
{
    // Listeners to the press may destroy this toggle, so `Apply` runs only if it survives.
    const QPointer<MeshVisibilityToggle> self(this);
    PickerToggle::Pressed(silent);
    if (self)
        Apply();
}

void MeshVisibilityToggle::Apply() const
{
    if (const Graphics::NodePtr renderer = m_meshRenderer.lock())
        renderer->SetMesh(IsOn() ? m_mesh : nullptr);
}

} // namespace Helvard::UI

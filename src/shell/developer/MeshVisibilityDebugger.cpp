/*
 * Keeps a row of the overlay for each mesh in a node tree. A rebuild resets the rows that are off,
 * destroys the old rows and then walks the new tree, in that order.
 */
#include "shell/developer/MeshVisibilityDebugger.h"

#include "platform/ui/Items.h"
#include "scene/SceneManager.h"

namespace Helvard::DevelopmentUtilities {

void MeshVisibilityDebugger::OnCreate()
{
    if (Find() == this)
        HideOverlay();
    else
        UI::Destroy(this);
}

void MeshVisibilityDebugger::UpdateMeshTable(Graphics::Node& root)
{
    MeshVisibilityDebugger& debugger = Instance();
    // A row that is off holds its object's mesh, which would be lost with it.
    debugger.ResetAll();
    UI::DestroyAll(debugger.m_rows);
    debugger.AddRows(root);
}

void MeshVisibilityDebugger::ResetAll()
{
    for (UI::MeshVisibilityToggle* row : m_rows) {
        if (!row->IsOn())
            row->ResetSetting();
    }
}

void MeshVisibilityDebugger::RecaptureReflections()
{
    SceneManager::Instance().UpdateReflections();
}

void MeshVisibilityDebugger::AddRows(Graphics::Node& node)
{
    // An inactive node ends the walk of its branch: its children get no rows, even if they are
    // active themselves.
    if (!node.IsActive())
        return;
    if (node.SharedMesh()) {
        m_rows.push_back(UI::Instantiate<UI::MeshVisibilityToggle>(m_rowTemplate, m_rowContainer));
        // `shared_from_this` needs a node that a shared pointer already owns, which goes for a
        // root with a mesh as well.
        m_rows.back()->SetMeshRenderer(node.shared_from_this());
    }
    for (const Graphics::NodePtr& child : node.Children())
        AddRows(*child);
}

} // namespace Helvard::DevelopmentUtilities

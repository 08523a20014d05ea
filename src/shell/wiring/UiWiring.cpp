/*
 * Fills the window: it instantiates the main QML item, gives the ViewController its container and
 * the screens, and sets the question asked before a link leaves the design. In a development setup
 * it also reports rebuilds of the car to the developer tools. It uses services from all the
 * earlier wiring steps.
 */
#include "shell/wiring/Wiring.h"

#include "app/AppController.h"
#include "content/links/DeepLinkingController.h"
#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "scene/SceneManager.h"
#include "shell/developer/MeshVisibilityDebugger.h"
#include "shell/developer/VisualizationUpdateCounter.h"
#include "shell/states/ScreenRegistry.h"
#include "ui/editing/common/FinishDraft.h"
#include "ui/screens/design/DesignView.h"

namespace Helvard::Shell {
namespace {

// Needs the finished item tree, because the counter is looked up in it.
void ReportRebuildsToDeveloperTools(QQuickItem& root)
{
    using namespace DevelopmentUtilities;
    SceneManager* scene = &SceneManager::Instance();
    auto* counter = &UI::FindItem<VisualizationUpdateCounter>(root);
    Connect(scene, &SceneManager::OnVisualizationUpdated, counter, &VisualizationUpdateCounter::UpdateTime);
    // The root item is the receiver of this connection, as the mesh table is updated through a
    // static function that has no object of its own.
    Connect(scene, &SceneManager::OnVisualizationUpdated, &root,
            [scene] { MeshVisibilityDebugger::UpdateMeshTable(scene->MeshRoot()); });
}

} // namespace

void WireUi(Services& services)
{
    services.Add<UI::FinishDraft>(Data::DataStore::Instance());

    UI::Window& window = UI::Window::Instance();
    QQmlComponent* main = window.LoadTemplate(u"Helvard.Shell"_s, u"Main"_s);
    // The content item is passed as parent for display, while the services take ownership through
    // the unique_ptr. The item must exist before the lookup of "screens" below.
    QQuickItem& root = services.Adopt(std::unique_ptr<QQuickItem>(UI::Instantiate(main, window.contentItem())));

    services.Add<UI::ViewController>(UI::FindItem(root, u"screens"_s), Data::DataStore::Instance(),
                                     LoadScreens(window));
    // The design view is looked up when the question is asked, not now. It receives the leave
    // action and decides when to run it.
    Controllers::DeepLinkingController::Instance().SetLeaveQuestion(
        [](std::function<void()> leave) { UI::DesignView::Registered().AskBeforeLeaving(std::move(leave)); });
    if (AppController::Instance().DevelopmentSetup())
        ReportRebuildsToDeveloperTools(root);
}

} // namespace Helvard::Shell

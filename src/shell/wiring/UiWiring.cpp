#include "shell/wiring/Wiring.h"

#include "data/store/DataStore.h"
#include "platform/ui/Items.h"
#include "shell/states/ScreenRegistry.h"

namespace Helvard::Shell {

void WireUi(Services& services)
{
    UI::Window& window = UI::Window::Instance();
    QQmlComponent* main = window.LoadTemplate(u"Helvard.Shell"_s, u"Main"_s);
    QQuickItem& root = services.Adopt(std::unique_ptr<QQuickItem>(UI::Instantiate(main, window.contentItem())));

    services.Add<UI::ViewController>(UI::FindItem(root, u"screens"_s), Data::DataStore::Instance(),
                                     LoadScreens(window));
}

} // namespace Helvard::Shell

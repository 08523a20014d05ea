/*
 * Compiles QML source held in memory and shows the resulting item, sized to fill the window.
 */
#include "support/TestWindow.h"

#include "platform/ui/Items.h"

#include <QQmlComponent>

namespace Helvard::Testing {

QQmlComponent* TestWindow::Compile(const QByteArray& qml, const QString& name)
{
    auto* component = new QQmlComponent(&window.Engine(), &window.Engine());
    // The made-up address gives warnings about this source a .qml name, which is one of the marks
    // that `QmlWarningWatch` looks for.
    component->setData(qml, QUrl(u"qrc:/%1.qml"_s.arg(name)));
    if (!component->isReady())
        throw Failure(component->errorString());
    return component;
}

std::unique_ptr<QQuickItem> TestWindow::Show(const QByteArray& qml)
{
    const QVariantMap size{{u"width"_s, window.width()}, {u"height"_s, window.height()}};
    std::unique_ptr<QQuickItem> item(UI::Instantiate(Compile(qml), window.contentItem(), size));
    ui.Open();
    return item;
}

} // namespace Helvard::Testing

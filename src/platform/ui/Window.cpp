/*
 * Sets up the QML engine behind the app's window, builds templates from the resources and hands an
 * unused Escape or Back key press to the input object.
 */
#include "platform/ui/Window.h"

#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>

namespace Helvard::UI {

Window::Window(QSize size)
{
    m_engine.addImportPath(u":/qml"_s);
    m_engine.setIncubationController(incubationController());
    resize(size);
    contentItem()->setSize(size);
}

void Window::KeepCompiledQmlIn(const QString& cacheFolder)
{
    qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(cacheFolder + u"/qmlcache"_s));
}

Window::~Window()
{
    // The items go while the engine that made them is still there.
    qDeleteAll(contentItem()->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

QQmlComponent* Window::LoadTemplate(const QString& module, const QString& name)
{
    // The dots of the module become folders: ("Helvard.Screens", "HomeView") reads
    // Helvard/Screens/HomeView.qml below the qml folder.
    const QUrl url(u"qrc:/qml/%1/%2.qml"_s.arg(QString(module).replace(u'.', u'/'), name));
    auto* component = new QQmlComponent(&m_engine, url, &m_engine);
    if (!component->isReady())
        throw Failure(component->errorString().trimmed());
    return component;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // A key event starts out accepted. Ignoring it first means that an accepted event below was
    // taken by the focused item, such as a text field.
    event->ignore();
    if (activeFocusItem())
        QQuickWindow::keyPressEvent(event);

    const bool isBackKey = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    // Without the auto-repeat check, holding the key down would go back again and again.
    if (isBackKey && !event->isAccepted() && !event->isAutoRepeat()) {
        m_input.PressBackKey();
        event->accept();
    }
}

} // namespace Helvard::UI

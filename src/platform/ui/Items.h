#pragma once

// Making, finding and removing the items of the UI.

#include "platform/core/Failure.h"

#include <QQuickItem>

#include <vector>

class QQmlComponent;

namespace Helvard::UI {

/// Makes an item from a template as the last child of `parent`, which owns it. `properties` are set before its
/// bindings are first evaluated. Throws `Failure` when the template is missing or faulty.
QQuickItem& InstantiateItem(QQmlComponent* itemTemplate, QQuickItem* parent, const QVariantMap& properties = {});

/// Whether `InstantiateItem` made this very item, rather than a QML file around it.
bool IsFromTemplate(const QQuickItem& item);

/// Hides the item at once and deletes it when control is back in the event loop, so an item may destroy itself.
/// From now on the searches below pass it over. Null is ignored.
void Destroy(QQuickItem* item);

/// `Destroy`s the items of a list and empties it.
template <typename List>
void DestroyAll(List& items)
{
    for (const auto& item : std::exchange(items, {}))
        Destroy(item);
}

/// `InstantiateItem` for a template whose root is a `T`.
template <typename T = QQuickItem>
T* Instantiate(QQmlComponent* itemTemplate, QQuickItem* parent, const QVariantMap& properties = {})
{
    QQuickItem& item = InstantiateItem(itemTemplate, parent, properties);
    if (T* typed = qobject_cast<T*>(&item))
        return typed;
    Destroy(&item);
    throw Failure(u"The template does not make a "_s + QLatin1StringView(T::staticMetaObject.className()));
}

/// `root` and every item below it, hidden ones too, parents before their children.
std::vector<QQuickItem*> ItemTree(QQuickItem& root);

/// The items of type `T` in `ItemTree`.
template <typename T>
std::vector<T*> Descendants(QQuickItem& root)
{
    std::vector<T*> found;
    for (QQuickItem* item : ItemTree(root)) {
        if (T* typed = qobject_cast<T*>(item))
            found.push_back(typed);
    }
    return found;
}

/// The first `T` in `ItemTree`, with that `objectName` when one is given. Throws `Failure` when there is none.
template <typename T = QQuickItem>
T& FindItem(QQuickItem& root, const QString& name = {})
{
    for (T* item : Descendants<T>(root)) {
        if (name.isEmpty() || item->objectName() == name)
            return *item;
    }
    throw Failure(u"Missing %1 %2"_s.arg(QLatin1StringView(T::staticMetaObject.className()), name));
}

/// The nearest `T` above the item; null when there is none.
template <typename T>
T* Ancestor(const QQuickItem& item)
{
    for (QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (T* typed = qobject_cast<T*>(parent))
            return typed;
    }
    return nullptr;
}

/// Lays out the positioners and layouts below `root` now, so that their sizes can be measured.
void LayOutNow(QQuickItem& root);

/// The topmost item below `root` that would take a press at this point of the window; null when none would.
QQuickItem* PressTargetAt(QQuickItem& root, QPointF scenePosition);

} // namespace Helvard::UI

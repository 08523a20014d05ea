/*
 * Makes items from QML templates and walks the item tree to collect, lay out or hit-test it. Two
 * dynamic properties carry state between the functions: creation sets one for `IsFromTemplate` to
 * read, and `Destroy` sets the other, which makes `CollectTree` skip the item with everything
 * below it.
 */
#include "platform/ui/Items.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace Helvard::UI {
namespace {

constexpr const char* FromTemplateMark = "helvardFromTemplate";
constexpr const char* DestroyedMark = "helvardDestroyed";

void CollectTree(QQuickItem& item, std::vector<QQuickItem*>& items)
{
    if (item.property(DestroyedMark).isValid())
        return;
    items.push_back(&item);
    for (QQuickItem* child : item.childItems())
        CollectTree(*child, items);
}

bool TakesPresses(const QQuickItem& item)
{
    // These listen to every press and hand on nearly all: a text for its links, the overlay for its popups.
    if (item.inherits("QQuickText") || item.inherits("QQuickOverlay"))
        return false;
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) || item.acceptTouchEvents();
}

} // namespace

QQuickItem& InstantiateItem(QQmlComponent* itemTemplate, QQuickItem* parent, const QVariantMap& properties)
{
    QQmlComponent& component = Require(itemTemplate, "template");
    Require(parent, "parent for a template");
    QQmlContext* context =
        component.creationContext() ? component.creationContext() : component.engine()->rootContext();

    // Creation is split in two so that the parent is already in place when `completeCreate` runs
    // the bindings.
    QObject* object = component.beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (object) {
        object->setParent(parent);
        object->setProperty(FromTemplateMark, true);
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        if (item)
            item->setParentItem(parent);
        component.setInitialProperties(object, properties);
        component.completeCreate();
    }
    if (!item) {
        // A root that is no item has been completed by now and is deleted here; if creation gave
        // nothing, `object` is null and the delete does nothing.
        delete object;
        throw Failure(u"%1 makes no item: %2"_s.arg(component.url().toString(), component.errorString()));
    }
    return *item;
}

bool IsFromTemplate(const QQuickItem& item)
{
    return item.property(FromTemplateMark).isValid();
}

void Destroy(QQuickItem* item)
{
    if (!item)
        return;
    item->setProperty(DestroyedMark, true);
    item->setVisible(false);
    item->deleteLater();
}

std::vector<QQuickItem*> ItemTree(QQuickItem& root)
{
    std::vector<QQuickItem*> items;
    CollectTree(root, items);
    return items;
}

void LayOutNow(QQuickItem& root)
{
    // Widths flow down the tree and heights flow back up.
    root.ensurePolished();
    // Below a hidden root every child reports itself hidden, so visibility cannot tell there which
    // to skip, and all are laid out.
    for (QQuickItem* child : root.childItems()) {
        if (child->isVisible() || !root.isVisible())
            LayOutNow(*child);
    }
    root.ensurePolished();
}

QQuickItem* PressTargetAt(QQuickItem& root, QPointF scenePosition)
{
    if (!root.isVisible() || !root.isEnabled())
        return nullptr;
    // Children may reach outside a root that does not clip, so a miss ends the search only when it
    // clips.
    const bool inside = root.contains(root.mapFromScene(scenePosition));
    if (root.clip() && !inside)
        return nullptr;

    // The stable sort keeps siblings of equal z in child order, and the walk starts at the back:
    // A, B, C with z 0, 1, 0 become A, C, B and are tried as B, C, A.
    QList<QQuickItem*> children = root.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* target = PressTargetAt(**child, scenePosition))
            return target;
    }
    return inside && TakesPresses(root) ? &root : nullptr;
}

} // namespace Helvard::UI

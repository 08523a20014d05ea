#include "platform/ui/QmlGuard.h"

#include "platform/core/Guard.h"

// Qt has no public hook around calls by name, and this is the one that QML itself chains onto.
#include <private/qobject_p.h>

namespace Helvard::UI {
namespace {

/// Stands in for an object's meta-object. The object owns it.
class GuardedMetaObject final : public QDynamicMetaObjectData {
public:
    explicit GuardedMetaObject(const QMetaObject* real) : m_real(real) {}

    QMetaObject* toDynamicMetaObject(QObject*) override { return const_cast<QMetaObject*>(m_real); }

    int metaCall(QObject* object, QMetaObject::Call call, int index, void** arguments) override
    {
        int result = -1;
        Guard([&] { result = object->qt_metacall(call, index, arguments); });
        return result;
    }

private:
    const QMetaObject* m_real;
};

} // namespace

void GuardCallsFromQml(QObject& object)
{
    QObjectPrivate* data = QObjectPrivate::get(&object);
    if (!data->metaObject)
        data->metaObject = new GuardedMetaObject(object.metaObject());
}

} // namespace Helvard::UI

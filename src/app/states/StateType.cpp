/*
 * Looks the name up in Qt's meta-object data, which Q_ENUM_NS in the header provides.
 */
#include "app/states/StateType.h"

#include <QMetaEnum>

namespace Helvard::States {

QString ToString(StateType type)
{
    const char* name = QMetaEnum::fromType<StateType>().valueToKey(static_cast<int>(type));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(type));
}

} // namespace Helvard::States

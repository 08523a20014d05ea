/*
 * Builds parts, hashes them over all five fields and formats them for reading.
 */
#include "data/design/Part.h"

#include "data/IHelvardHashable.h"
#include "platform/core/Text.h"

#include <utility>

namespace Helvard::Data {

Part::Part(QString type, QString finish) : type(std::move(type)), finish(std::move(finish)) {}

Part::Part(QString component, QString componentType, QString finish)
    : finish(std::move(finish)), component(std::move(component)), componentType(std::move(componentType))
{
}

std::int32_t Part::Hash() const
{
    constexpr std::int32_t Seed = -1862922882;
    // A new field has to be added here too, or parts that operator== tells apart by it would hash
    // alike.
    return HashFold(Seed)
        .AddAsStored(type)
        .AddAsStored(finish)
        .AddAsStored(component)
        .AddAsStored(componentType)
        .Add(finishingTypes)
        .Value();
}

QString Part::ToString() const
{
    // `type` is not shown, so Part("BUTTON_COLS", "2") reads " -  - 2".
    return u"%1 - %2 - %3"_s.arg(componentType, component, finish);
}

} // namespace Helvard::Data

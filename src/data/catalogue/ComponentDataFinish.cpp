/*
 * Builds the entries that finish buttons show: one for no finish, one from a finish record, and a
 * reduced copy of an existing entry.
 */
#include "data/catalogue/ComponentDataFinish.h"

#include "data/catalogue/Finish.h"
#include "platform/core/Text.h"

#include <utility>

namespace Helvard::Data {

ComponentDataFinish ComponentDataFinish::Placeholder()
{
    ComponentDataFinish entry;
    entry.id = UNDEFINED_ID;
    entry.sapId = UNDEFINED_ID;
    entry.name = u"-"_s;
    return entry;
}

ComponentDataFinish ComponentDataFinish::FromFinish(const Finish& finish, std::shared_ptr<ComponentDataFinish> frame,
                                                    std::shared_ptr<ComponentDataFinish> list)
{
    // The record has no separate article code here, so its id fills both fields. The parts of a
    // mixed finish come from the caller, except the base, which stays null.
    return {.id = finish.id,
            .sapId = finish.id,
            .name = finish.name,
            .image = finish.image.url,
            .premium = finish.premium,
            .finishes = finish.finishes,
            .categories = finish.types,
            .materials = finish.materials,
            .baseFinish = nullptr,
            .frameFinish = std::move(frame),
            .listFinish = std::move(list),
            .custom = finish.custom,
            .mixed = finish.mixed};
}

ComponentDataFinish ComponentDataFinish::CreateCopy() const
{
    // The copy is shallow: `frameFinish` and `listFinish` still point to the same entries as the
    // original, so a change made through one shows in the other.
    ComponentDataFinish copy = *this;
    copy.finishes.clear();
    copy.materials.clear();
    copy.baseFinish.reset();
    return copy;
}

} // namespace Helvard::Data

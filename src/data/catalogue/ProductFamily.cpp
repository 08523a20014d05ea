/*
 * Builds two fixed families on request; each takes its own list of the data store's products as it
 * stands at the call.
 */
#include "data/catalogue/ProductFamily.h"

#include "data/store/DataStore.h"
#include "platform/core/Text.h"

namespace Helvard::Data {

ProductFamily ProductFamily::Marine()
{
    return {u"marine"_s, u"marine"_s, u"family-marine-desc"_s, 0, DataStore::Instance().Products()};
}

ProductFamily ProductFamily::Undefined()
{
    return {u"undefined"_s, u"undefined"_s, u"undefined"_s, 0, DataStore::Instance().Products()};
}

} // namespace Helvard::Data

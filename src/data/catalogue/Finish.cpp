/*
 * Makes the placeholder finish once, on the first call, and hands the same shared record to every
 * caller.
 */
#include "data/catalogue/Finish.h"

#include "platform/core/Text.h"

namespace Helvard::Data {

const FinishPtr& Finish::NoFinish()
{
    static const FinishPtr noFinish = [] {
        auto finish = std::make_shared<Finish>();
        finish->id = u"none"_s;
        finish->name = finish->id;
        return finish;
    }();
    return noFinish;
}

} // namespace Helvard::Data

/*
 * Counts operations while armed and singles out one of them to fail or to end the process.
 */
#include "platform/io/FaultPoint.h"

#include "platform/core/Log.h"

#include <cstdlib>

namespace Helvard::Files {
namespace {

std::atomic<int> counted = 0;
std::atomic<int> target = 0;
std::atomic<FaultPoint::Effect> effect = FaultPoint::Effect::Fail;

} // namespace

void FaultPoint::Arm(int operation, Effect chosen)
{
    counted = 0;
    target = operation;
    effect = chosen;
    s_armed = true;
}

void FaultPoint::Disarm()
{
    s_armed = false;
}

int FaultPoint::Count()
{
    return counted;
}

bool FaultPoint::PassArmed(const char* operation)
{
    // With a target of 3, calls 1 and 2 pass, the third gets the effect and later ones pass again.
    if (++counted != target)
        return true;
    if (effect == Effect::Exit)
        std::_Exit(ExitStatus);
    Log::Warning(u"Made the %1 of operation %2 fail"_s.arg(QLatin1StringView(operation)).arg(counted.load()));
    return false;
}

} // namespace Helvard::Files

/*
 * Makes the faults: `Delay` sets only the waiting time, the others a function that changes the
 * finished answer. Cutting short, padding and trickling are only marked here, for the sender to
 * carry out.
 */
#include "server/Fault.h"

namespace Helvard::Server {

Fault Fault::Delay(std::chrono::milliseconds duration)
{
    return {.delay = duration};
}

Fault Fault::Fail(int status)
{
    return {.spoil = [status](Answer& answer) { answer = {status, "<html>Error</html>", "text/html"}; }};
}

Fault Fault::CutShort()
{
    return {.spoil = [](Answer& answer) {
        // There must be a body to break off in.
        if (answer.body.isEmpty())
            answer = {Ok, "{}"};
        answer.isCutShort = true;
    }};
}

Fault Fault::Corrupt()
{
    return {.spoil = [](Answer& answer) {
        // Flipping all bits always changes the byte; of four bytes it is the third.
        if (!answer.body.isEmpty())
            answer.body[answer.body.size() / 2] ^= '\xff';
    }};
}

Fault Fault::Replace(const QByteArray& body)
{
    return {.spoil = [body](Answer& answer) { answer = {Ok, body}; }};
}

Fault Fault::Oversize(qint64 size)
{
    return {.spoil = [size](Answer& answer) {
        if (!answer.body.isEmpty())
            answer.paddedSize = size;
    }};
}

Fault Fault::Trickle()
{
    return {.spoil = [](Answer& answer) { answer.isTrickled = true; }};
}

} // namespace Helvard::Server

#pragma once

#include "platform/core/Log.h"

#include <QObject>

#include <functional>
#include <tuple>
#include <utility>

namespace Helvard {

/// Runs `action` and logs whatever it throws; false when it threw. Every way in from Qt passes through here.
template <typename Action>
bool Guard(Action&& action) noexcept
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception());
        return false;
    }
}

namespace Detail {

/// Calls `slot` with as many of the first `Count` arguments as it takes.
template <std::size_t Count, typename Slot, typename Arguments>
void CallWithLeading(Slot& slot, const Arguments& arguments)
{
    [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        if constexpr (Count == 0 || std::is_invocable_v<Slot&, std::tuple_element_t<Index, Arguments>...>)
            slot(std::get<Index>(arguments)...);
        else
            CallWithLeading<Count - 1>(slot, arguments);
    }
    (std::make_index_sequence<Count>{});
}

} // namespace Detail

/// `QObject::connect` behind the guard: a slot that throws is logged, and the other listeners still run.
/// `slot` is a member function of `receiver` or any callable, and may leave out trailing arguments.
/// The connection ends with the sender or the receiver.
template <typename Sender, typename... Arguments, typename Receiver, typename Slot>
QMetaObject::Connection Connect(const std::type_identity_t<Sender>* sender, void (Sender::*signal)(Arguments...),
                                Receiver* receiver, Slot slot, Qt::ConnectionType type = Qt::AutoConnection)
{
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        return Connect(sender, signal, receiver, std::bind_front(slot, receiver), type);
    } else {
        const auto guarded = [slot = std::move(slot)](Arguments... arguments) mutable {
            Guard([&] { Detail::CallWithLeading<sizeof...(Arguments)>(slot, std::tie(arguments...)); });
        };
        return QObject::connect(sender, signal, receiver, guarded, type);
    }
}

} // namespace Helvard

#pragma once

#include "platform/core/Failure.h"

#include <typeinfo>

namespace Helvard {

/// Makes the first living object of the derived class `T` findable. Whoever built it still owns it.
template <typename T>
class SoleInstance {
public:
    /// Throws `Failure` when there is none.
    static T& Instance() { return Require(Find(), typeid(T).name()); }
    /// Null when there is none.
    static T* Find() { return static_cast<T*>(s_instance); }

    Q_DISABLE_COPY_MOVE(SoleInstance)

protected:
    SoleInstance()
    {
        if (!s_instance)
            s_instance = this;
    }

    ~SoleInstance()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static inline SoleInstance* s_instance = nullptr;
};

} // namespace Helvard

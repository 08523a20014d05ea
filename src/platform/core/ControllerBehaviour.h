#pragma once

#include "platform/core/FrameLoop.h"
#include "platform/core/Guard.h"
#include "platform/core/Routine.h"
#include "platform/core/SoleInstance.h"

#include <QObject>

namespace Helvard {

/// A service of the app. The composition root builds and destroys it, after and before the frame loop.
class Controller : public QObject {
    Q_OBJECT

public:
    /// Called by whoever drives the start-up order.
    virtual void Initialize() {}
    virtual void Enable() {}
    virtual void Disable() {}

protected:
    Controller();

    /// Runs once, at the beginning of the first frame: by then every other controller exists.
    virtual void Start() {}

    /// The routine ends with this controller.
    RoutineHandle StartRoutine(Routine routine) const { return Helvard::StartRoutine(this, std::move(routine)); }
};

/// A controller that the rest of the app finds through `T::Instance()`.
template <typename T>
class ControllerBehaviour : public Controller, public SoleInstance<T> {
};

/// A controller that holds state for the whole process. Asking it for a step that it does not define is a mistake.
template <typename T>
class SingletonBehaviour : public ControllerBehaviour<T> {
public:
    void Initialize() override { throw Failure(u"Initialize is not implemented"_s); }
    void Enable() override { throw Failure(u"Enable is not implemented"_s); }
    void Disable() override { throw Failure(u"Disable is not implemented"_s); }
};

} // namespace Helvard

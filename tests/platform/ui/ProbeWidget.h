/*
 * Records the order in which a widget's hooks are called and starts a long routine whenever it is
 * shown, so that tests can see what hiding stops.
 */
#pragma once

#include "platform/core/Failure.h"
#include "platform/ui/Widget.h"

namespace Helvard::Testing {

/// Notes the hooks that it gets.
class ProbeWidget : public UI::Widget {
    Q_OBJECT

public:
    Q_INVOKABLE void Fail() { throw Failure(u"in a press handler"_s); }

    QStringList hooks;
    RoutineHandle routine;

protected:
    void OnCreate() override { SetUpdating(true); }
    void OnStart() override { hooks << u"start"_s; }
    void OnUpdate() override { hooks << u"update"_s; }
    void OnHide() override { hooks << u"hide"_s; }

    void OnShow() override
    {
        hooks << u"show"_s;
        // Lasts far longer than a test, so if it has ended, something stopped it.
        routine = StartRoutine([]() -> Routine { co_await Seconds{100}; }());
    }
};

} // namespace Helvard::Testing

#pragma once

#include "platform/core/Text.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class QObject;

namespace Helvard {

class RoutineRun;

/// Work that is spread over frames, written as a coroutine.
///
/// Calling a routine function runs nothing yet: hand the result to `StartRoutine`, or `co_await` it from another
/// routine, which then also receives its exceptions. Take parameters by value, and never make a capturing lambda a
/// routine: the coroutine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming): the language names these.
    struct promise_type {
        RoutineRun* run = nullptr;
        Coroutine caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const;
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineRun;
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

/// Refers to a started routine. Dropping the handle does not stop it; an empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// Ends the routine at its wait and destroys its locals. A routine that is executing right now, because it
    /// stops itself or calls what stops it, goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// Runs `routine` at once, up to its first wait. It ends with `owner` at the latest. What it throws is logged.
RoutineHandle StartRoutine(const QObject* owner, Routine routine);
/// Stops every routine of `owner`.
void StopRoutines(const QObject* owner);

/// The base of what a routine can `co_await`.
class Wait {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language names these.
    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine) const;
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)

    /// Asked once a frame, from the frame after the wait began.
    virtual bool IsOver() const = 0;
    /// True for a wait that is looked at after rendering instead, in the frame in which it began too.
    virtual bool EndsWithFrame() const { return false; }

protected:
    Wait() = default;
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    bool IsOver() const override { return true; }
};

/// Resumes once the current frame has been rendered.
class EndOfFrame final : public Wait {
public:
    bool IsOver() const override { return true; }
    bool EndsWithFrame() const override { return true; }
};

/// Resumes in the first frame that is at least so much later on the frame loop's clock.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() const override;

private:
    double m_end;
};

/// Resumes in the first frame in which the condition holds; does not wait when it holds already.
/// Write the condition as `[&] { ... }`: GCC 12 destroys by-value captures inside a `co_await` twice.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool await_ready() const { return m_condition(); } // NOLINT(readability-identifier-naming)
    bool IsOver() const override { return m_condition(); }

private:
    std::function<bool()> m_condition;
};

} // namespace Helvard

/*
 * Checks coroutine routines on the frame loop: when they resume, how they end, and what becomes of
 * failures and worker tasks. The fixture is itself a TestPlatform, so its clock, loop and log are
 * at hand. Outer awaits Inner, and both note their steps through Reach, which can end them from
 * within at a chosen step. The scope guards count how many of the two coroutine bodies were
 * cleaned up.
 */
#include "platform/core/ControllerBehaviour.h"
#include "platform/core/WaitForThreadedTask.h"
#include "support/TestPlatform.h"

#include <QScopeGuard>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

namespace Helvard {
namespace {

class RoutineTest : public testing::Test, protected Testing::TestPlatform {
protected:
    /// Notes the step, and ends the routine the way the test asks when it is the chosen one.
    void Reach(const QString& step)
    {
        steps << step;
        // This calls end() from inside the running routine, so ending it must not destroy the
        // coroutine before it next suspends.
        if (step == endAt)
            end();
    }

    Routine Inner()
    {
        const auto cleanUp = qScopeGuard([this] { ++cleanUps; });
        Reach(u"inner"_s);
        // The condition notes its own calls and holds at the second one, so the routine has to
        // wait here once.
        co_await Until([&] {
            Reach(u"asked"_s);
            return steps.count(u"asked"_s) == 2;
        });
        Reach(u"inner end"_s);
    }

    Routine Outer()
    {
        const auto cleanUp = qScopeGuard([this] { ++cleanUps; });
        co_await NextFrame{};
        Reach(u"outer"_s);
        co_await Inner();
        Reach(u"outer end"_s);
    }

    // The action is taken by value, as the coroutine needs its own copy after the caller's
    // temporary is gone.
    Routine After(double seconds, std::function<void()> action)
    {
        co_await Seconds{seconds};
        action();
    }

    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QStringList steps;
    int cleanUps = 0;
    QString endAt;
    std::function<void()> end;
};

TEST_F(RoutineTest, FrameRunsItsStagesInOrder)
{
    // Connected in the reverse of the expected order, so that the order seen is the loop's and not
    // that of the connections.
    for (const auto& [signal, name] : {std::pair{&FrameLoop::Render, u"render"_s},
                                       {&FrameLoop::LateUpdate, u"late"_s},
                                       {&FrameLoop::Update, u"update"_s},
                                       {&FrameLoop::FixedUpdate, u"fixed"_s}})
        Connect(&loop, signal, owner.get(), [this, step = name] { steps << step; });
    // The lambda captures nothing, because the lambda object is gone when the routine resumes; the
    // parameter is copied into the coroutine.
    StartRoutine(owner.get(), [](QStringList* log) -> Routine {
        *log << u"started"_s;
        co_await NextFrame{};
        *log << u"routine"_s;
        co_await EndOfFrame{};
        *log << u"end"_s;
    }(&steps));

    time.Step();
    // A routine runs at once up to its first wait, so "started" comes before any stage. NextFrame
    // resumes between update and late update, EndOfFrame after rendering.
    EXPECT_EQ(steps.join(u' '), u"started fixed update routine late render end"_s);
    time.Step(29);
    // Thirty frames give about 50 fixed updates, as these keep a pace of their own; one more or
    // less is rounding.
    EXPECT_NEAR(steps.count(u"fixed"_s), 50, 1);
}

TEST_F(RoutineTest, EndsCleanlyAtEveryPointOfItsLife)
{
    // Each case has the step to end at, the last step noted and the number of clean-ups. Ended at
    // "inner", the routine still runs on to its wait, which asks once, so "asked" is last. Ended
    // at "outer", it never begins Inner, so there is one clean-up.
    const std::tuple<QString, QString, int> cases[] = {
        {u"never"_s, u"outer end"_s, 2}, {u"outer"_s, u"outer"_s, 1},         {u"inner"_s, u"asked"_s, 2},
        {u"asked"_s, u"asked"_s, 2},     {u"inner end"_s, u"inner end"_s, 2}, {u"outer end"_s, u"outer end"_s, 2},
    };
    for (const bool destroyOwner : {false, true}) {
        for (const auto& [point, lastStep, expectedCleanUps] : cases) {
            SCOPED_TRACE(point.toStdString());
            steps.clear();
            cleanUps = 0;
            endAt = point;
            owner = std::make_unique<QObject>();
            RoutineHandle handle = StartRoutine(owner.get(), Outer());
            // Set anew in each round, as it refers to that round's handle.
            end = [&] { destroyOwner ? owner.reset() : handle.Stop(); };

            time.Step(5);
            EXPECT_EQ(steps.last(), lastStep);
            EXPECT_EQ(cleanUps, expectedCleanUps);
            EXPECT_FALSE(handle.IsRunning());
        }
    }
}

TEST_F(RoutineTest, EndsWithItsOwnerWhileWaiting)
{
    const RoutineHandle handle = StartRoutine(owner.get(), Outer());
    time.Step();
    EXPECT_TRUE(handle.IsRunning());
    owner.reset();
    // After one frame Outer is waiting inside Inner, so losing the owner cleans up both, without
    // another frame.
    EXPECT_EQ(cleanUps, 2);
    time.Step(3);
    EXPECT_FALSE(steps.contains(u"inner end"_s));
}

TEST_F(RoutineTest, FailuresAreLoggedAndTheFrameGoesOn)
{
    int updates = 0;
    // Throws in the first frame only. The counter connected after it still reaches 3, so the
    // failure did not keep later hooks from running.
    Connect(
        &loop, &FrameLoop::Update, owner.get(), [] { throw Failure(u"in a hook"_s); }, Qt::SingleShotConnection);
    Connect(&loop, &FrameLoop::Update, owner.get(), [&] { ++updates; });
    // 0.09 seconds end after the second frame and by the third, so this failure is logged one step
    // later.
    StartRoutine(owner.get(), After(0.09, [] { throw std::runtime_error("in a routine"); }));

    time.Step(2);
    EXPECT_EQ(log.Problems(), QStringList{u"in a hook"_s});
    time.Step();
    EXPECT_EQ(log.Problems(), (QStringList{u"in a hook"_s, u"in a routine"_s}));
    EXPECT_EQ(updates, 3);
}

TEST_F(RoutineTest, WorkerTaskHandsItsResultOrFailureToTheRoutine)
{
    const RoutineHandle handle = StartRoutine(owner.get(), [](QStringList* results) -> Routine {
        QThread* worker = nullptr;
        WaitForThreadedTask task([&] { worker = QThread::currentThread(); });
        co_await task;
        *results << (worker && worker != QThread::currentThread() ? u"elsewhere"_s : u"here"_s);
        // The failure is rethrown where the task is awaited, so the line after it is not reached
        // and the log gets it like any other failure of a routine.
        WaitForThreadedTask failing([] { throw Failure(u"in a task"_s); });
        co_await failing;
        *results << u"unreachable"_s;
    }(&steps));

    ASSERT_TRUE(time.StepUntil([&] { return !handle.IsRunning(); }));
    EXPECT_EQ(steps, QStringList{u"elsewhere"_s});
    EXPECT_EQ(log.Problems(), QStringList{u"in a task"_s});
}

TEST_F(RoutineTest, AWorkerTaskKeepsTheAppUnsettledAndAStreamDoesNot)
{
    for (const auto kind : {BackgroundWork::Kind::Task, BackgroundWork::Kind::Stream}) {
        std::atomic<bool> release = false;
        {
            const WaitForThreadedTask task([&] { release.wait(false); }, kind);
            EXPECT_TRUE(BackgroundWork::IsPending());
            EXPECT_EQ(BackgroundWork::IsSettled(), kind == BackgroundWork::Kind::Stream);
            // Has to happen before the scope ends: the task's destructor waits for the worker,
            // which is blocked until this value changes.
            release = true;
            release.notify_all();
        }
        EXPECT_FALSE(BackgroundWork::IsPending());
        EXPECT_TRUE(BackgroundWork::IsSettled());
    }
}

TEST_F(RoutineTest, FirstControllerIsTheInstanceAndStartsOnce)
{
    struct Counter : ControllerBehaviour<Counter> {
        void Start() override { ++starts; }
        int starts = 0;
    };
    {
        // Both objects live through two frames, but the instance stays the first one, and its
        // Start runs once.
        const Counter first;
        const Counter second;
        time.Step(2);
        EXPECT_EQ(&Counter::Instance(), &first);
        EXPECT_EQ(first.starts, 1);
    }
    // With both gone, asking for the instance throws instead of returning a dangling reference.
    EXPECT_THROW(Counter::Instance(), Failure);
}

} // namespace
} // namespace Helvard

/*
 * Owns the app's state machine, advances it with the frame loop and announces state changes by
 * signal. Changes asked for here go to the machine first and are announced afterwards, even when
 * the machine throws. The machine has to be created before a state is set or read, while the two
 * yes-or-no queries also work earlier.
 */
#include "app/AppController.h"

#include "app/states/StateManager.h"
#include "platform/core/Settings.h"

namespace Helvard {
namespace {

struct AppSettings {
    int targetFrameRate = 30;
    bool runEditorAsDebugBuild = true;
    HELVARD_JSON_RECORD(AppSettings, targetFrameRate, runEditorAsDebugBuild)
};

} // namespace

AppController::AppController(Setup setup) : m_setup(setup)
{
    const auto settings = Settings::Instance().Section<AppSettings>("app");
    m_runEditorAsDebugBuild = settings.runEditorAsDebugBuild;
    FrameLoop::Instance().SetTargetFrameRate(settings.targetFrameRate);
}

// Defaulted here, where the state manager is a complete type, which destroying the unique_ptr
// requires.
AppController::~AppController() = default;

// Call it once: a second call would add another pair of connections and tick the machine twice per
// update. The start state is set on the machine directly, so OnStateChange is not emitted for it.
void AppController::CreateStateManager(std::unique_ptr<States::State> root, StateType startState)
{
    m_stateManager = std::make_unique<States::StateManager>(std::move(root));
    Connect(&FrameLoop::Instance(), &FrameLoop::Update, this, [this] { Machine().Tick(); });
    Connect(&FrameLoop::Instance(), &FrameLoop::FixedUpdate, this, [this] { Machine().FixedTick(); });
    Machine().SetState(startState, false, false);
}

void AppController::SetState(StateType stateType, bool forceEnter, bool userChoice)
{
    // Also when a state's step threw: the screens follow whichever state the machine is in then.
    try {
        Machine().SetState(stateType, forceEnter, userChoice);
    } catch (...) {
        emit OnStateChange(stateType);
        throw;
    }
    emit OnStateChange(stateType);
}

void AppController::SetStateDelayed(StateType stateType)
{
    // The caller's remaining code in this frame still runs in the old state.
    StartRoutine(SetStateAtEndOfFrame(stateType));
}

// The target is not known beforehand, so the signal carries the type the machine reports
// afterwards, whereas SetState sends the requested one.
void AppController::SetPreviousUserState()
{
    try {
        Machine().SetPreviousState();
    } catch (...) {
        emit OnStateChange(CurrentState().Type());
        throw;
    }
    emit OnStateChange(CurrentState().Type());
}

// Goes back through the machine's history only if the previous user state is the wanted one. If
// Home is wanted and the previous state was Home, it steps back; with another previous state, or
// none, it makes an ordinary change that is not marked as the user's choice.
void AppController::ReturnTo(StateType state)
{
    if (const States::State* previous = PreviousState(); previous && previous->Type() == state)
        SetPreviousUserState();
    else
        SetState(state, false, false);
}

bool AppController::IsEnabledState(StateType stateType) const
{
    // Before the machine exists the answer is false, so this can be asked during startup.
    return m_stateManager && m_stateManager->IsEnabledState(stateType);
}

bool AppController::IsStateEntered(StateType stateType) const
{
    return m_stateManager && m_stateManager->IsEnteredInHierarchy(stateType);
}

States::State& AppController::CurrentState() const
{
    return Machine().EnabledState();
}

States::State* AppController::PreviousState() const
{
    return Machine().PreviousUserState();
}

States::StateManager& AppController::Machine() const
{
    return Require(m_stateManager, "state machine");
}

// The type is taken by value, so the suspended coroutine keeps its own copy until the frame ends.
Routine AppController::SetStateAtEndOfFrame(StateType stateType)
{
    co_await EndOfFrame{};
    SetState(stateType);
}

} // namespace Helvard

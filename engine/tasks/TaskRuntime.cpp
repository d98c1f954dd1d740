/*
 * Keeps the waits of suspended tasks in lists and resumes the tasks from the frame hooks. A wait
 * pairs a control with the suspendSeq it was made in, so an entry whose task has moved on or ended
 * is dropped instead of resumed. Ending tasks do not resume their awaiter directly but put it in
 * `ready`, and frames that cannot be destroyed yet go to `destroyLater`; Pump drains both. The
 * functions share one RuntimeState without a lock, so they must run on one thread.
 */
#include "engine/tasks/TaskRuntime.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tasks/TaskCancelled.h"

namespace engine::detail {
namespace {

// Float frame deltas summed to a round duration can fall short by rounding only.
constexpr double kTimeTolerance = 1e-6;

struct FrameWait {
    TaskRuntime::ControlPtr control;
    uint64_t seq = 0;
    int64_t frame = 0;  // frame count when the wait began
};

enum class TimedKind : uint8_t { Seconds, Frames, Condition };

// A wait tested once per frame. `kind` selects the fields in use: clock, elapsed and duration for
// Seconds, framesLeft for Frames, condition for Condition.
struct TimedWait {
    TaskRuntime::ControlPtr control;
    uint64_t seq = 0;
    TimedKind kind = TimedKind::Seconds;
    DelayKind clock = DelayKind::Scaled;
    int64_t startFrame = 0;
    int64_t framesLeft = 0;
    double elapsed = 0.0;
    double duration = 0.0;
    // Not owned; read only after WaitingIn has confirmed that the task still sits in this wait.
    PolledCondition* condition = nullptr;
};

struct ReadyResume {
    TaskRuntime::ControlPtr control;
    uint64_t seq = 0;
};

struct RuntimeState {
    std::vector<FrameWait> nextFrame;
    std::vector<FrameWait> endOfFrame;
    std::vector<TimedWait> timed;
    // The live lists are swapped into these before a run, so waits begun by a resumed task do not
    // disturb the loop.
    std::vector<FrameWait> frameScratch;
    std::vector<TimedWait> timedScratch;
    std::vector<TaskRuntime::ControlPtr> destroyLater;
    std::vector<ReadyResume> ready;
    // Raw pointers, so DestroyFrame must erase a detached control before its frame goes.
    std::unordered_set<TaskControl*> forgotten;
    size_t boundTasks = 0;  // frames bound to an owner; while none are, no owner walk is needed
    int resumeDepth = 0;
    bool pumping = false;
    bool hooksAdded = false;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// The outermost task of the awaiting chain whose owner has died, or null.
TaskControl* TopmostDeadOwner(TaskControl* control) {
    if (State().boundTasks == 0)
        return nullptr;
    TaskControl* dead = nullptr;
    // Each step goes to the task that awaits this one, and later finds replace earlier ones. With
    // A awaited by B and B by C, and the owners of A and B dead, the result is B.
    for (TaskControl* node = control; node != nullptr; node = node->continuation.control) {
        if (node->hasOwner && !node->owner.Alive())
            dead = node;
    }
    return dead;
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        // Cancellation is not a fault.
    } catch (const std::exception& e) {
        Log::Error(std::string("Unobserved exception in a forgotten task: ") + e.what());
    } catch (...) {
        Log::Error("Unobserved exception in a forgotten task: unknown exception");
    }
}

void DestroyFrame(TaskControl& control) {
    if (!control.frame)
        return;
    RuntimeState& state = State();
    auto keep = control.shared_from_this();
    // Cleared before destroy(), because destructors of the coroutine's locals may come back to
    // this control; they then find no frame and return. `keep` holds the control alive meanwhile.
    std::coroutine_handle<> frame = std::exchange(control.frame, nullptr);
    if (control.status == TaskStatus::Running)
        control.status = TaskStatus::Cancelled;
    Continuation continuation = std::exchange(control.continuation, {});
    TaskRuntime::ControlPtr awaiter = continuation ? continuation.control->shared_from_this() : nullptr;
    if (control.detached)
        state.forgotten.erase(&control);
    if (control.hasOwner)
        --state.boundTasks;
    frame.destroy();
    // OnFinished has already taken the continuation of a task that ran to its end, so this serves
    // tasks cancelled midway. WaitingIn is asked after destroy(), since the destructors may have
    // ended the awaiter too.
    if (awaiter && control.status == TaskStatus::Cancelled && awaiter->WaitingIn(continuation.suspendSeq)) {
        state.ready.push_back({std::move(awaiter), continuation.suspendSeq});
    }
}

// Advances the wait by one frame as well as testing it, so call it at most once per frame.
bool Due(TimedWait& wait, int64_t now) {
    switch (wait.kind) {
        case TimedKind::Frames:
            // The start frame does not count. With framesLeft 3 begun in frame 10, frames 11, 12
            // and 13 leave 2, 1 and 0, so it ends in frame 13.
            return now != wait.startFrame && --wait.framesLeft <= 0;
        case TimedKind::Seconds:
            // The current delta covers time before the wait began, so adding starts with the next
            // frame.
            if (now == wait.startFrame)
                return false;
            wait.elapsed += wait.clock == DelayKind::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
            return wait.elapsed + kTimeTolerance >= wait.duration;
        case TimedKind::Condition:
            try {
                return wait.condition->predicate();
            } catch (...) {
                // Stored for the waiting side instead of thrown on, which would break off the loop
                // over the other waits.
                wait.condition->error = std::current_exception();
                return true;
            }
    }
    return false;
}

void RunNextFrameWaits() {
    RuntimeState& state = State();
    int64_t now = Time::FrameCount();
    state.frameScratch.swap(state.nextFrame);
    // Waits begun in this frame stay for the next one; keep them before resuming anything.
    size_t dueCount = 0;
    // Packs due waits to the front in their order. In frame 8, waits begun in frames 7, 8 and 7
    // give dueCount 2, and the middle one returns to nextFrame.
    for (FrameWait& wait : state.frameScratch) {
        if (wait.frame != now) {
            state.frameScratch[dueCount++] = std::move(wait);
        } else {
            state.nextFrame.push_back(std::move(wait));
        }
    }
    for (size_t i = 0; i < dueCount; ++i)
        TaskRuntime::Resume(state.frameScratch[i].control, state.frameScratch[i].seq);
    state.frameScratch.clear();
}

void RunTimedWaits() {
    RuntimeState& state = State();
    int64_t now = Time::FrameCount();
    state.timedScratch.swap(state.timed);
    for (TimedWait& wait : state.timedScratch) {
        TaskControl& control = *wait.control;
        // Drops leftovers, such as the timeout of a race that a task has won.
        if (!control.WaitingIn(wait.seq))
            continue;
        // Checked before the wait is due, so a dead owner's task does not linger until a long
        // delay ends.
        if (TaskControl* dead = TopmostDeadOwner(&control)) {
            TaskRuntime::Cancel(*dead, true);
            continue;
        }
        if (Due(wait, now)) {
            TaskRuntime::Resume(wait.control, wait.seq);
        } else {
            state.timed.push_back(std::move(wait));
        }
    }
    state.timedScratch.clear();
}

void RunEndOfFrameWaits() {
    RuntimeState& state = State();
    // A resumed task that waits for the end of frame again lands in the live list and runs one
    // frame later.
    state.frameScratch.swap(state.endOfFrame);
    for (FrameWait& wait : state.frameScratch)
        TaskRuntime::Resume(wait.control, wait.seq);
    state.frameScratch.clear();
}

void AddTimed(TimedWait wait) {
    TaskRuntime::EnsureHooks();
    State().timed.push_back(std::move(wait));
}

}  // namespace

void TaskRuntime::EnsureHooks() {
    RuntimeState& state = State();
    if (state.hooksAdded)
        return;
    state.hooksAdded = true;
    // Room for the waits of a busy screen, so that a wait rarely grows the lists.
    for (auto* list : {&state.nextFrame, &state.frameScratch, &state.endOfFrame})
        list->reserve(64);
    // The first Pump settles what was queued since the last phase, before the waits are looked at;
    // the second handles what they left behind.
    FrameHooks::Add(FramePhase::Tasks, [] {
        Pump();
        RunNextFrameWaits();
        RunTimedWaits();
        Pump();
    });
    FrameHooks::Add(FramePhase::EndOfFrame, [] {
        Pump();
        RunEndOfFrameWaits();
        Pump();
    });
    FrameHooks::AddResetHook([] { Reset(); });
}

void TaskRuntime::WaitNextFrame(const ControlPtr& control) {
    EnsureHooks();
    State().nextFrame.push_back({control, control->suspendSeq, Time::FrameCount()});
}

void TaskRuntime::WaitEndOfFrame(const ControlPtr& control) {
    EnsureHooks();
    State().endOfFrame.push_back({control, control->suspendSeq, Time::FrameCount()});
}

// Zero or negative seconds still wait for the next frame, through the start frame check in Due.
void TaskRuntime::WaitSeconds(const ControlPtr& control, double seconds, DelayKind clock) {
    TimedWait wait;
    wait.control = control;
    wait.seq = control->suspendSeq;
    wait.kind = TimedKind::Seconds;
    wait.clock = clock;
    wait.startFrame = Time::FrameCount();
    wait.duration = seconds;
    AddTimed(std::move(wait));
}

void TaskRuntime::WaitFrames(const ControlPtr& control, int64_t frames) {
    TimedWait wait;
    wait.control = control;
    wait.seq = control->suspendSeq;
    wait.kind = TimedKind::Frames;
    wait.startFrame = Time::FrameCount();
    wait.framesLeft = frames;
    AddTimed(std::move(wait));
}

// No start frame is set: the condition may be polled in the very frame in which the wait began.
void TaskRuntime::WaitUntil(const ControlPtr& control, PolledCondition* condition) {
    TimedWait wait;
    wait.control = control;
    wait.seq = control->suspendSeq;
    wait.kind = TimedKind::Condition;
    wait.condition = condition;
    AddTimed(std::move(wait));
}

void TaskRuntime::Resume(const ControlPtr& control, uint64_t suspendSeq) {
    if (!control->WaitingIn(suspendSeq))
        return;
    RuntimeState& state = State();
    if (TaskControl* dead = TopmostDeadOwner(control.get())) {
        // Inside another resumption the destruction is queued, so the dead task's destructors do
        // not run beneath the coroutine on the stack.
        Cancel(*dead, state.resumeDepth == 0);
    } else {
        ++state.resumeDepth;
        control->frame.resume();
        --state.resumeDepth;
    }
    // Only the outermost resumption pumps, so awaiters queued inside it run from a flat loop. If
    // Pump made this call, its guard returns at once and its own loop continues.
    if (state.resumeDepth == 0)
        Pump();
}

void TaskRuntime::Cancel(TaskControl& control, bool immediate) {
    if (!control.frame || control.Finished())
        return;
    // Set before any destruction, so that WaitingIn is false and no destructor can get the task
    // resumed.
    control.cancelRequested = true;
    control.status = TaskStatus::Cancelled;
    // Only a suspended frame may be destroyed; a task that cancels itself is therefore queued.
    if (immediate && control.suspended) {
        DestroyFrame(control);
    } else {
        DestroyLater(control);
    }
}

void TaskRuntime::DestroyLater(TaskControl& control) {
    EnsureHooks();
    State().destroyLater.push_back(control.shared_from_this());
}

void TaskRuntime::Release(TaskControl& control) {
    if (!control.frame)
        return;
    if (control.cancelRequested)
        return;  // already queued for destruction
    // OnFinished leaves the frame of a finished task in place unless it is detached; it is
    // destroyed here.
    if (control.Finished()) {
        DestroyFrame(control);
    } else {
        Cancel(control, true);
    }
}

void TaskRuntime::Forget(TaskControl& control) {
    if (!control.frame || control.cancelRequested)
        return;
    if (control.Finished()) {
        // Nobody can await a forgotten task, so its fault is logged: here if it has already
        // finished, otherwise in OnFinished.
        if (control.status == TaskStatus::Faulted)
            LogUnobserved(control.exception);
        DestroyFrame(control);
        return;
    }
    EnsureHooks();
    control.detached = true;
    State().forgotten.insert(&control);
}

void TaskRuntime::Bind(TaskControl& control, LifetimeRef owner) {
    if (!control.frame)
        return;
    // Counted once per frame, however often it is bound, to match the single decrement in
    // DestroyFrame.
    if (!control.hasOwner)
        ++State().boundTasks;
    control.hasOwner = true;
    control.owner = std::move(owner);
}

std::coroutine_handle<> TaskRuntime::OnFinished(TaskControl& control) noexcept {
    control.suspended = true;
    // Cancel may have queued this control already; a second entry does nothing, as DestroyFrame
    // returns on a null frame.
    if (control.cancelRequested) {
        DestroyLater(control);
        return std::noop_coroutine();
    }
    control.status = !control.exception                  ? TaskStatus::Succeeded
                     : IsCancellation(control.exception) ? TaskStatus::Cancelled
                                                         : TaskStatus::Faulted;
    if (control.detached) {
        if (control.status == TaskStatus::Faulted)
            LogUnobserved(control.exception);
        DestroyFrame(control);  // the frame is suspended; nothing touches it afterwards
        return std::noop_coroutine();
    }
    // The awaiter resumes from the runtime's loop rather than by a direct transfer, so that a long
    // chain of finishing tasks does not grow the stack in any build (sanitizers and -O0
    // included).
    Continuation continuation = std::exchange(control.continuation, {});
    if (continuation && continuation.control->WaitingIn(continuation.suspendSeq)) {
        State().ready.push_back({continuation.control->shared_from_this(), continuation.suspendSeq});
    }
    return std::noop_coroutine();
}

void TaskRuntime::Pump() {
    RuntimeState& state = State();
    if (state.pumping)
        return;
    state.pumping = true;
    // A frame whose code is still running is destroyed once it has suspended.
    std::vector<ControlPtr> stillRunning;
    size_t nextReady = 0;
    while (true) {
        // Destruction comes first and is checked again after each resumption, so a task cancelled
        // by one resumed task is gone before the next one runs.
        if (!state.destroyLater.empty()) {
            std::vector<ControlPtr> doomed;
            doomed.swap(state.destroyLater);
            for (auto& control : doomed) {
                if (control->frame && !control->suspended) {
                    // Kept aside until the loop is over; put straight back into destroyLater, it
                    // would keep the loop from ending.
                    stillRunning.push_back(std::move(control));
                } else {
                    DestroyFrame(*control);
                }
            }
            continue;
        }
        if (nextReady < state.ready.size()) {
            // Moved out because the resumed task may push to `ready` and reallocate it.
            ReadyResume entry = std::move(state.ready[nextReady++]);
            Resume(entry.control, entry.seq);
            continue;
        }
        break;
    }
    state.ready.clear();
    for (auto& control : stillRunning)
        state.destroyLater.push_back(std::move(control));
    state.pumping = false;
}

void TaskRuntime::Reset() {
    RuntimeState& state = State();
    std::vector<FrameWait> nextFrame = std::move(state.nextFrame);
    std::vector<FrameWait> endOfFrame = std::move(state.endOfFrame);
    std::vector<TimedWait> timed = std::move(state.timed);
    state.nextFrame.clear();
    state.endOfFrame.clear();
    state.timed.clear();
    // Destructors may forget or queue more tasks, so this repeats until both are empty. References
    // are collected first, as DestroyFrame erases from `forgotten` and would break a loop over it.
    while (!state.forgotten.empty() || !state.destroyLater.empty()) {
        std::vector<ControlPtr> doomed;
        doomed.swap(state.destroyLater);
        for (TaskControl* control : state.forgotten)
            doomed.push_back(control->shared_from_this());
        for (auto& control : doomed) {
            control->cancelRequested = true;
            DestroyFrame(*control);
        }
    }
    // Waits dropped here that belong to tasks whose objects still live simply never resume.
    state.ready.clear();
}

// Includes waits whose task has gone, until the next run of their list drops them.
size_t TaskRuntime::PendingWaitCount() {
    const RuntimeState& state = State();
    return state.nextFrame.size() + state.endOfFrame.size() + state.timed.size();
}

size_t TaskRuntime::ForgottenTaskCount() {
    return State().forgotten.size();
}

}  // namespace engine::detail

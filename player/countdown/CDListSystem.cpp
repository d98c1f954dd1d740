/*
 * Drives a queue of end times through the Idle, CoolDown and Finish phases. SetState creates a
 * phase object and hands it to the context; the phases raise the queue's events and request the
 * next switch themselves. CoolDown polls the first entry every frame, and Finish picks what
 * follows from the entries left. Handlers may switch the phase during an event, so CoolDown checks
 * that it is still current before it starts its routine.
 */
#include "player/countdown/CDListSystem.h"

#include "engine/tasks/Timers.h"
#include "player/countdown/ICDListState.h"

namespace {

engine::DateTime Now() {
    return engine::DateTime::UtcNow();
}

int WholeSeconds(engine::TimeSpan span) {
    return static_cast<int>(span.Ticks() / engine::TimeSpan::TicksPerSecond);
}

}  // namespace

eCDState CDListStateContext::GetState() const {
    const auto* state = dynamic_cast<const ICDListState*>(State());
    return state != nullptr ? state->State() : eCDState::None;
}

CDListSystem::~CDListSystem() {
    // Stops the frame routine, whose callback would otherwise go on using a phase that refers to
    // this queue.
    if (auto* cooling = dynamic_cast<CDListState_CoolDown*>(CDListStateContext_.State()))
        cooling->StateEnd();
}

void CDListSystem::Init() {
    SetState(eCDState::Idle);
}

void CDListSystem::AddCD(engine::DateTime end) {
    const bool wasEmpty = CDEndTimes.empty();
    CDEndTimes.push_back(end);
    // Only a queue that was empty changes phase; a running countdown reaches the new entry after
    // those before it.
    if (wasEmpty)
        SetState(eCDState::CoolDown);
}

void CDListSystem::AddCDList(const std::vector<engine::DateTime>& ends) {
    const bool wasEmpty = CDEndTimes.empty();
    CDEndTimes.insert(CDEndTimes.end(), ends.begin(), ends.end());
    // The second test keeps an empty list from starting a countdown with nothing to count.
    if (wasEmpty && !CDEndTimes.empty())
        SetState(eCDState::CoolDown);
}

void CDListSystem::ResetCDList(const std::vector<engine::DateTime>& ends) {
    // Leaves the countdown before the entries go. With an empty new list, a CoolDown still running
    // would otherwise find the queue empty and move on to Finish.
    SetState(eCDState::Idle);
    CDEndTimes.clear();
    AddCDList(ends);
}

void CDListSystem::SetState(eCDState state) {
    std::shared_ptr<IState> next;
    switch (state) {
        case eCDState::Idle:
            next = std::make_shared<CDListState_Idle>(*this);
            break;
        case eCDState::CoolDown:
            next = std::make_shared<CDListState_CoolDown>(*this);
            break;
        case eCDState::Finish:
            next = std::make_shared<CDListState_Finish>(*this);
            break;
        default:
            return;
    }
    CDListStateContext_.SetState(next);
}

void CDListSystem::SkipFirstCD() {
    if (CDEndTimes.empty())
        return;
    // Entries ending in 30 s and 90 s end now and in 60 s afterwards, because all of them move by
    // the same amount and the gaps stay.
    SkipFirstCD((CDEndTimes.front() - Now()).Ticks());
}

void CDListSystem::SkipFirstCD(int64_t ticks) {
    for (engine::DateTime& end : CDEndTimes)
        end = end.AddTicks(-ticks);
}

void CDListSystem::RemoveLastCD() {
    if (CDEndTimes.empty())
        return;
    CDEndTimes.pop_back();
    if (CDEndTimes.empty())
        SetState(eCDState::Idle);
}

void CDListSystem::ClearAllCD() {
    CDEndTimes.clear();
    SetState(eCDState::Finish);
}

int CDListSystem::FirstRemainSecond() const {
    return CDEndTimes.empty() ? 0 : WholeSeconds(CDEndTimes.front() - Now());
}

int CDListSystem::TotalRemainSecond() const {
    // Takes the last entry as the end of the whole queue, so entries have to be added in rising
    // order; nothing here sorts them.
    return CDEndTimes.empty() ? 0 : WholeSeconds(CDEndTimes.back() - Now());
}

int64_t CDListSystem::FirstRemainTick() const {
    return CDEndTimes.empty() ? 0 : (CDEndTimes.front() - Now()).Ticks();
}

void CDListState_Idle::StateStart() {
    CDListSystem_().OnCDListStateChange.Invoke(CDListSystem_());
}

void CDListState_CoolDown::StateStart() {
    CDListSystem& queue = CDListSystem_();
    queue.OnCDListStateChange.Invoke(queue);
    if (queue.CDListStateContext_.State() != this)
        return;
    Step();
    // The first step can raise OnCDListTimeChange, whose handler may switch the phase. Starting
    // the routine after that would leave it running for a phase already ended.
    if (queue.CDListStateContext_.State() != this)
        return;
    routine_ = engine::Timers::EveryFrame([this] { Step(); });
}

void CDListState_CoolDown::Step() {
    CDListSystem& queue = CDListSystem_();
    if (removed_) {
        queue.SetState(eCDState::Finish);
        return;
    }
    if (!queue.CDEndTimes.empty() && Now() < queue.CDEndTimes.front()) {
        queue.OnCDListTimeChange.Invoke(queue);
        return;
    }
    // Only the first entry is removed, even if later ones have passed too; each gets its own
    // CoolDown and Finish. The check covers a queue emptied during the countdown.
    if (!queue.CDEndTimes.empty())
        queue.CDEndTimes.erase(queue.CDEndTimes.begin());
    // Finish one frame later.
    removed_ = true;
}

void CDListState_CoolDown::StateEnd() {
    routine_.Dispose();
}

void CDListState_Finish::StateStart() {
    CDListSystem& queue = CDListSystem_();
    queue.OnCDListStateChange.Invoke(queue);
    queue.OnCDListFinish.Invoke(queue);
    // Two entries therefore lead to two OnCDListFinish calls, while a queue emptied by ClearAllCD
    // raises one and goes to Idle.
    queue.SetState(queue.CDEndTimes.empty() ? eCDState::Idle : eCDState::CoolDown);
}

/*
 * Counts down to a single UTC end time, going from CoolDown through Finish to Idle and raising
 * OnCDStateChange in each phase. SetCD chooses the starting phase. UpdateCD and SkipCD move only
 * the end time, which a running CoolDown reads again on its next frame.
 */
#include "player/countdown/CDSystem.h"

#include "engine/tasks/Timers.h"
#include "player/countdown/ICDState.h"

namespace {

engine::DateTime Now() {
    return engine::DateTime::UtcNow();
}

}  // namespace

eCDState CDStateContext::GetState() const {
    const auto* state = dynamic_cast<const ICDState*>(State());
    return state != nullptr ? state->State() : eCDState::None;
}

CDSystem::~CDSystem() {
    // Ends the running routine without raising anything.
    if (auto* cooling = dynamic_cast<CDState_CoolDown*>(CDStateContext_.State()))
        cooling->StateEnd();
}

void CDSystem::SetCD(engine::DateTime end) {
    CDEndTime = end;
    // An end that has already passed goes straight to Idle, so OnCDFinish is not raised for it.
    SetState(Now() < CDEndTime ? eCDState::CoolDown : eCDState::Idle);
}

void CDSystem::UpdateCD(engine::DateTime end) {
    CDEndTime = end;
}

void CDSystem::SkipCD() {
    // Does not finish inside the call: a running CoolDown sees the passed end at its next step and
    // enters Finish then.
    CDEndTime = Now();
}

void CDSystem::SkipCD(int64_t ticks) {
    CDEndTime = CDEndTime.AddTicks(-ticks);
}

void CDSystem::SetState(eCDState state) {
    std::shared_ptr<IState> next;
    switch (state) {
        case eCDState::Idle:
            next = std::make_shared<CDState_Idle>(*this);
            break;
        case eCDState::CoolDown:
            next = std::make_shared<CDState_CoolDown>(*this);
            break;
        case eCDState::Finish:
            next = std::make_shared<CDState_Finish>(*this);
            break;
        default:
            return;
    }
    // The local reference keeps the phase alive while its own start switches again.
    CDStateContext_.SetState(next);
}

int CDSystem::RemainSecond() const {
    // Cut toward zero, so 1.9 s left reads as 1; the result turns negative once the end is more
    // than a second past.
    return static_cast<int>((CDEndTime - Now()).Ticks() / engine::TimeSpan::TicksPerSecond);
}

void CDState_Idle::StateStart() {
    CDSystem_().OnCDStateChange.Invoke(CDSystem_());
}

void CDState_CoolDown::StateStart() {
    CDSystem& countdown = CDSystem_();
    countdown.OnCDStateChange.Invoke(countdown);
    if (countdown.CDStateContext_.State() != this)
        return;
    // False means the phase has already been switched away, and a routine started now would
    // outlive it.
    if (!Step())
        return;
    // From the next frame on; a step that switches away disposes the routine from inside it.
    routine_ = engine::Timers::EveryFrame([this] { Step(); });
}

bool CDState_CoolDown::Step() {
    CDSystem& countdown = CDSystem_();
    if (Now() < countdown.CDEndTime) {
        countdown.OnCDTimeChange.Invoke(countdown);
        // Checked after the event, because a handler may have replaced this phase.
        return countdown.CDStateContext_.State() == this;
    }
    countdown.SetState(eCDState::Finish);
    return false;
}

void CDState_CoolDown::StateEnd() {
    routine_.Dispose();
}

void CDState_Finish::StateStart() {
    CDSystem& countdown = CDSystem_();
    countdown.OnCDStateChange.Invoke(countdown);
    // Both events go out before the switch to Idle, which raises a further OnCDStateChange of its
    // own.
    countdown.OnCDFinish.Invoke(countdown);
    countdown.SetState(eCDState::Idle);
}

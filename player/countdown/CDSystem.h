#pragma once

#include <cstdint>
#include <memory>

#include "core/base/IStateContext.h"
#include "core/base/IStateObject.h"
#include "data/save/model/eCDState.h"
#include "engine/base/Event.h"
#include "engine/text/DateTime.h"

class CDSystem;

// The holder of a countdown's current phase.
class CDStateContext : public IStateContext {
public:
    // None while no phase is set.
    eCDState GetState() const;
};

// A countdown to an end time in UTC. It tells its listeners when its phase changes, on every frame while
// it runs, and when it reaches its end: state change (Finish), finish, state change (Idle), within one
// step. It holds a copy of the end time and never writes the save. Main thread only; the running phase
// advances itself once per frame (the first step at once).
class CDSystem : public IStateObject {
public:
    CDSystem() = default;
    CDSystem(const CDSystem&) = delete;
    CDSystem& operator=(const CDSystem&) = delete;
    ~CDSystem() override;

    engine::DateTime CDEndTime = engine::DateTime::MinValue();
    CDStateContext CDStateContext_;
    engine::Event<CDSystem&> OnCDStateChange;
    engine::Event<CDSystem&> OnCDTimeChange;
    engine::Event<CDSystem&> OnCDFinish;

    virtual void Init() {}
    // Stores the end, then CoolDown when now is before it, else Idle.
    virtual void SetCD(engine::DateTime end);
    // Stores the end only.
    virtual void UpdateCD(engine::DateTime end);
    // The end becomes now.
    virtual void SkipCD();
    // The end moves earlier by the ticks (100 ns).
    virtual void SkipCD(int64_t ticks);
    // A new phase object of that kind (also for the same phase); other values are ignored.
    virtual void SetState(eCDState state);

    eCDState State() const { return CDStateContext_.GetState(); }
    // Whole seconds to the end, cut toward zero.
    int RemainSecond() const;
};

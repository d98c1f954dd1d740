#pragma once

#include <cstdint>
#include <vector>

#include "core/base/IStateContext.h"
#include "core/base/IStateObject.h"
#include "data/save/model/eCDState.h"
#include "engine/base/Event.h"
#include "engine/text/DateTime.h"

// The holder of a countdown queue's current phase.
class CDListStateContext : public IStateContext {
public:
    eCDState GetState() const;
};

// A queue of end times in UTC that counts down to the first one; when it passes it is removed and,
// one frame later, the queue finishes it and goes on with the next. Main thread only.
class CDListSystem : public IStateObject {
public:
    CDListSystem() = default;
    CDListSystem(const CDListSystem&) = delete;
    CDListSystem& operator=(const CDListSystem&) = delete;
    ~CDListSystem() override;

    std::vector<engine::DateTime> CDEndTimes;
    CDListStateContext CDListStateContext_;
    engine::Event<CDListSystem&> OnCDListStateChange;
    engine::Event<CDListSystem&> OnCDListTimeChange;
    engine::Event<CDListSystem&> OnCDListFinish;

    // Enters Idle.
    virtual void Init();
    // Appends; an empty queue starts counting down.
    virtual void AddCD(engine::DateTime end);
    virtual void AddCDList(const std::vector<engine::DateTime>& ends);
    // Idle, empties the queue, then AddCDList.
    virtual void ResetCDList(const std::vector<engine::DateTime>& ends);
    virtual void SetState(eCDState state);

    // Every entry moves earlier so that the first ends now.
    void SkipFirstCD();
    void SkipFirstCD(int64_t ticks);
    // Removes the last entry; an emptied queue enters Idle.
    void RemoveLastCD();
    // Empties the queue and enters Finish.
    void ClearAllCD();

    eCDState State() const { return CDListStateContext_.GetState(); }
    int FirstRemainSecond() const;
    int TotalRemainSecond() const;
    int64_t FirstRemainTick() const;
};

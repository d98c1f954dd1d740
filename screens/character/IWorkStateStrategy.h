#pragma once

#include <memory>
#include <optional>

#include "data/save/model/MissionValueStateData.h"
#include "data/save/model/WorkValueStateData.h"
#include "engine/core/ObjRef.h"
#include "ui/popup/PopupUIBase.h"

// One tap on a work-state row: a chain of small strategies decides what the tap leads to. A running
// work opens the progress popup of its character; a finished work on the island shown is collected by a
// simulated tap on its map object. Works on another island are left alone. Each strategy lives for one
// tap and keeps the overview popup and copies of the two records.
class IWorkStateStrategy {
public:
    // Which map objects a finished work is collected through.
    enum class MapTarget { None, Area, Building, MeetingPlace, HuntArea, MissionPoint, GameTask };

    IWorkStateStrategy(engine::ObjRef<PopupUIBase> popup, WorkValueStateData work,
                       std::optional<MissionValueStateData> mission);
    virtual ~IWorkStateStrategy() = default;

    virtual void ClickEvent() = 0;
    // The work's island is not the one shown.
    bool IsOtherIsland() const;

    const engine::ObjRef<PopupUIBase>& Popup() const { return popup_; }
    const WorkValueStateData& Work() const { return work_; }
    const std::optional<MissionValueStateData>& Mission() const { return mission_; }

protected:
    template <class Next>
    void RunNext() {
        Next next(popup_, work_, mission_);
        next.ClickEvent();
    }
    void HidePopup();

private:
    engine::ObjRef<PopupUIBase> popup_;
    WorkValueStateData work_;
    std::optional<MissionValueStateData> mission_;
};

// First link: a running work or a finished one; nothing without a mission record.
class WorkStateStrategy_Start final : public IWorkStateStrategy {
public:
    using IWorkStateStrategy::IWorkStateStrategy;
    void ClickEvent() override;
};

// A running work: the progress popup of its character, then the overview hides.
class WorkStateStrategy_NotFinish final : public IWorkStateStrategy {
public:
    using IWorkStateStrategy::IWorkStateStrategy;
    void ClickEvent() override;
};

// A finished work: the strategy of its work type.
class WorkStateStrategy_Finish final : public IWorkStateStrategy {
public:
    using IWorkStateStrategy::IWorkStateStrategy;
    void ClickEvent() override;
};

// The finished works of each kind: the overview hides, then the first map object of the kind that
// matches the mission takes a simulated tap (on its speech bubble where it has one).
class WorkStateStrategy_FinishOnMap : public IWorkStateStrategy {
public:
    using IWorkStateStrategy::IWorkStateStrategy;
    void ClickEvent() final;
    virtual MapTarget Target() const = 0;
};

class WorkStateStrategy_Finish_Area final : public WorkStateStrategy_FinishOnMap {
public:
    using WorkStateStrategy_FinishOnMap::WorkStateStrategy_FinishOnMap;
    MapTarget Target() const override { return MapTarget::Area; }
};

class WorkStateStrategy_Finish_Building final : public WorkStateStrategy_FinishOnMap {
public:
    using WorkStateStrategy_FinishOnMap::WorkStateStrategy_FinishOnMap;
    MapTarget Target() const override { return MapTarget::Building; }
};

class WorkStateStrategy_Finish_Festival final : public WorkStateStrategy_FinishOnMap {
public:
    using WorkStateStrategy_FinishOnMap::WorkStateStrategy_FinishOnMap;
    MapTarget Target() const override { return MapTarget::MeetingPlace; }
};

class WorkStateStrategy_Finish_HuntArea final : public WorkStateStrategy_FinishOnMap {
public:
    using WorkStateStrategy_FinishOnMap::WorkStateStrategy_FinishOnMap;
    MapTarget Target() const override { return MapTarget::HuntArea; }
};

class WorkStateStrategy_Finish_MissionPoint final : public WorkStateStrategy_FinishOnMap {
public:
    using WorkStateStrategy_FinishOnMap::WorkStateStrategy_FinishOnMap;
    MapTarget Target() const override { return MapTarget::MissionPoint; }
};

class WorkStateStrategy_Finish_GameTask final : public WorkStateStrategy_FinishOnMap {
public:
    using WorkStateStrategy_FinishOnMap::WorkStateStrategy_FinishOnMap;
    MapTarget Target() const override { return MapTarget::GameTask; }
};

// Where the chain's decisions can be watched: the last finished-work target tried (and whether a map
// object took the tap), the last character whose progress was opened. Tests read it.
struct WorkStateTapLog {
    IWorkStateStrategy::MapTarget target = IWorkStateStrategy::MapTarget::None;
    bool tapped = false;
    int progressCharID = -1;
    static WorkStateTapLog& Last();
};

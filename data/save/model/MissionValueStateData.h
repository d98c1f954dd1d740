/*
 * Describes one mission in a shape shared by several kinds of work, with WorkType telling them
 * apart. Ordinary points sit in a list, while the special part is a song point or a choice event,
 * each an optional whose presence is itself the flag. The Have methods derive their answers from
 * these fields, and the same answers go into the JSON beside the stored fields.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "data/save/model/SPEventPointData.h"
#include "data/save/model/SaveTime.h"
#include "data/save/model/SearchPointWorkingData.h"
#include "data/save/model/eMissionPointState.h"
#include "data/save/model/eWorkType.h"
#include "engine/text/JsonField.h"

// One mission of any kind on an island.
struct MissionValueStateData {
    std::string ID;
    // Area point where the mission stands; -1 none.
    int AreaPID = -1;
    // 0 when no hunting area lies in the mission's area, as LocalMissionPointSystem fills it.
    int HuntID = 0;
    // Character doing it; -1 none.
    int CharID = -1;
    int PathID = 0;
    int MapID = 0;
    int TargetID = 0;
    // A fallback cost; LocalMissionPointSystem replaces it with the cost of the task row.
    int CostSta = 10;
    eWorkType WorkType = eWorkType::None;
    eMissionPointState State = eMissionPointState::Idle;
    // Order matters to the comparison; LocalMissionPointSystem fills it from the last point of the
    // row to the first.
    std::vector<SearchPointWorkingData> PointDatas;
    std::optional<SearchPointWorkingData> SPPointData;
    // 0 open, 1 all passed, -1 failed.
    int TasksFinish = 0;
    int Progress = 0;
    // 0 open, 1 cleared, -1 failed.
    int SPClear = 0;
    std::optional<SPEventPointData> SPEventData;
    engine::DateTime StartTime = SaveTime::Min();
    engine::DateTime EndTime = SaveTime::Min();
    // -1: none.
    int TotalSec = -1;
    int Attribute = -1;
    std::vector<ItemValueStateData> ExtraReward;
    std::vector<ItemValueStateData> Reward;

    MissionValueStateData() = default;
    explicit MissionValueStateData(std::string id) : ID(std::move(id)) {}

    // Looks at WorkType alone: a MissionPoint mission with no points still answers true, and a
    // HuntArea mission with points answers false.
    bool HaveChallenge() const {
        return WorkType == eWorkType::MissionPoint || WorkType == eWorkType::Festival;
    }
    // True for either special part, so it always equals HaveSPChallenge() || HaveSPEventPoint().
    bool HaveSPPoint() const { return SPPointData.has_value() || SPEventData.has_value(); }
    bool HaveSPChallenge() const { return SPPointData.has_value(); }
    bool HaveSPEventPoint() const { return SPEventData.has_value(); }

    bool operator==(const MissionValueStateData&) const = default;

    BRIM_JSON_FIELDS(MissionValueStateData, ID, AreaPID, HuntID, CharID, PathID, MapID, TargetID, CostSta,
                     WorkType, State, PointDatas, SPPointData, TasksFinish, Progress, SPClear, SPEventData,
                     StartTime, EndTime, TotalSec, Attribute, ExtraReward, Reward)
    static auto JsonWrittenFields() {
        using Self = MissionValueStateData;
        // These names have no data member behind them; each lambda computes its value from the
        // mission being written, so the JSON agrees with the fields at that moment.
        return std::make_tuple(
            engine::MakeJsonWrittenField<Self>("HaveChallenge",
                                               [](const Self& m) { return m.HaveChallenge(); }),
            engine::MakeJsonWrittenField<Self>("HaveSPPoint", [](const Self& m) { return m.HaveSPPoint(); }),
            engine::MakeJsonWrittenField<Self>("HaveSPChallenge",
                                               [](const Self& m) { return m.HaveSPChallenge(); }),
            engine::MakeJsonWrittenField<Self>("HaveSPEventPoint",
                                               [](const Self& m) { return m.HaveSPEventPoint(); }));
    }
};

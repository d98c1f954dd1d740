#pragma once

#include <optional>

#include "player/work/MissionProgressLocalData.h"

// The mission progress view's special point and reward list: whether the mission's special point (a
// special music challenge or choice event) is attached and shown on the mini-map, with a freshly drawn
// challenge when it is, and the rewards collected so far. Reads the tables and the profile's features,
// never the server: the view reads the save, which server mode has already merged.
class MissionProgressRules {
public:
    MissionProgressRules() = delete;

    // The shown share of a work's route lies strictly between these.
    static constexpr float SPPointFromRate = 0.4f;
    static constexpr float SPPointToRate = 0.95f;
    // A roll of 0..99 above this shows the point (89 of 100).
    static constexpr int SPPointRollAbove = 10;
    // The value every show roll gives from now on (a development script may fix it); unset, it is drawn.
    static void SetShowRollForTests(std::optional<int> roll);

    static void SPPointSet(MissionProgressLocalData& data, bool enable, int isClear);
    static void ShowSPPointSet(MissionProgressLocalData& data);

    static void SetRewardItems(MissionProgressLocalData& data);
    static void SetRewardItems_TimePush(MissionProgressLocalData& data);
    static void SetRewardItems_GameTasks(MissionProgressLocalData& data);
};

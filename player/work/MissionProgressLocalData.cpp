#include "player/work/MissionProgressLocalData.h"

#include <algorithm>

void MissionProgressLocalData::SPPointSet(bool enable, int isClear) {
    if (enable && missionValueStateData.HaveSPPoint()) {
        SPPointData = missionValueStateData.SPPointData;
        SPEventData = missionValueStateData.SPEventData;
        SPClear = missionValueStateData.SPClear != 0 ? missionValueStateData.SPClear : isClear;
        ShowSPPoint = true;
        return;
    }
    SPPointData.reset();
    SPEventData.reset();
    SPClear = 0;
    ShowSPPoint = false;
}

void MissionProgressLocalData::SetRewardItems() {
    RewardItems.clear();
    if (MissionMode == 1) {
        const size_t cleared =
            static_cast<size_t>(std::clamp(PreProgress, 0, static_cast<int>(HuntPoint.size())));
        for (size_t i = 0; i < cleared; ++i)
            RewardItems.insert(RewardItems.end(), HuntPoint[i].RewardItems.begin(),
                               HuntPoint[i].RewardItems.end());
        return;
    }
    RewardItems = missionValueStateData.Reward;
}

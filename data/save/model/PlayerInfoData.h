#pragma once

#include <string>
#include <vector>

#include "data/save/model/ItemInfoStateData.h"
#include "engine/text/JsonField.h"
#include "engine/text/OrderedDictionary.h"

// The player's profile: name, avatar, unlocks and the daily counters.
struct PlayerInfoData {
    std::string NickName;
    int PlayerHeadId = 0;
    std::vector<std::string> PurchasedIDList;
    std::vector<int> PlayerHeadList;
    std::vector<int> SongUnlockList;
    // Song ids whose chart of difficulty 2 (N), 3 (H), 4 (M) and 5 (SP) is unlocked.
    std::vector<int> ChartNUnlockList;
    std::vector<int> ChartHUnlockList;
    std::vector<int> ChartMUnlockList;
    std::vector<int> ChartSPUnlockList;
    std::vector<int> SearchPointUnlockList;
    std::vector<std::string> DialogueUnlcokList;
    std::vector<std::string> FinishGameTaskList;
    // Key: search-point id as decimal text.
    engine::OrderedDictionary<std::string, int> SearchPointFinishTimes;
    // Key: item id as decimal text.
    engine::OrderedDictionary<std::string, ItemInfoStateData> ItemInfoStateDatas;
    int MainProgress = 0;
    int DailyMusicCoin = 0;
    int DailyMusicCoinLv = 0;
    int Ads_CfSkip = 0;
    int Ads_MPSkip = 0;
    int Ads_DMCReset = 0;
    int M_DMCReset = 0;

    // The unlock list of the chart difficulty (2 to 5); null for any other.
    std::vector<int>* ChartUnlockList(int difficulty) {
        switch (difficulty) {
            case 2:
                return &ChartNUnlockList;
            case 3:
                return &ChartHUnlockList;
            case 4:
                return &ChartMUnlockList;
            case 5:
                return &ChartSPUnlockList;
            default:
                return nullptr;
        }
    }

    bool operator==(const PlayerInfoData&) const = default;

    BRIM_JSON_FIELDS(PlayerInfoData, NickName, PlayerHeadId, PurchasedIDList, PlayerHeadList, SongUnlockList,
                     ChartNUnlockList, ChartHUnlockList, ChartMUnlockList, ChartSPUnlockList,
                     SearchPointUnlockList, DialogueUnlcokList, FinishGameTaskList, SearchPointFinishTimes,
                     ItemInfoStateDatas, MainProgress, DailyMusicCoin, DailyMusicCoinLv, Ads_CfSkip,
                     Ads_MPSkip, Ads_DMCReset, M_DMCReset)
};

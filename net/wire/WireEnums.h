#pragma once

#include <cstdint>

namespace wire {

// Every enumeration of the server contract is a 32-bit integer on the wire. Values without a named
// member are carried unchanged (the game sends such values, e.g. 7 for a white-stone purchase).

enum class eAreaState : int32_t {
    None = 0,
    Lock = 1,
    ReadyExplore = 2,
    Exploring = 3,
    FinishExplore = 4,
    Unlocking = 5,
    Unlock = 6,
};

enum class eBuildingState : int32_t {
    None = 0,
    Idle = 1,
    Upgrading = 2,
    FinishUpgrade = 3,
};

enum class eBuilding_SubState : int32_t {
    None = 0,
    Making = 1,
    WaitChallenge = 2,
    Festivaling = 3,
};

enum class eCDState : int32_t {
    None = 0,
    Idle = 1,
    CoolDown = 2,
    Finish = 3,
};

enum class eWorkType : int32_t {
    None = 0,
    AreaExplore = 1,
    BuildingUpgrade = 2,
    Festival = 3,
    HuntArea = 4,
    MissionPoint = 5,
};

enum class eMissionPointState : int32_t {
    None = 0,
    Idle = 1,
    Working = 2,
    Finish = 3,
    Hide = 4,
};

enum class eBuildingMakeEventName : int32_t {
    MakeProduct = 0,
    ExpandSpace = 1,
    SkipGem = 2,
    SkipTicket = 3,
    FullItem = 4,
    GetReward = 5,
    SkipAds = 6,
};

enum class eCampfireEventName : int32_t {
    ExchangeQuest = 0,
    RefreshQuest = 1,
    SkipGem = 2,
    SkipTicket = 3,
    FullItem = 4,
    SkipAds = 5,
};

enum class eRewardCode_Reward_RType : int32_t {
    Money = 0,
    MusicCoin = 1,
    FreeGem = 2,
    Moonstone = 4,
    SongPack = 10,
    Song = 11,
    Char2 = 12,
    Char3 = 13,
    Char4 = 14,
    Char5 = 15,
};

}  // namespace wire

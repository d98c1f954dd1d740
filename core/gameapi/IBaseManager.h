#pragma once

#include <string>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"

struct ItemValueStateData;
struct PlayerInfoData;

// The base family's reads of the save.
class IBaseManager_Getter {
public:
    virtual ~IBaseManager_Getter() = default;
    // Makes the device's stored save of the user live (a new one when none is stored).
    virtual engine::Task<void> LoadData(std::string userID) = 0;
    virtual engine::DateTime GetLoginTime() = 0;
    // The ids of the islands the save holds, in their stored order.
    virtual std::vector<int> GetMapIDList() = 0;
    virtual PlayerInfoData& GetPlayerInfoData() = 0;
    virtual engine::DateTime GetRefreshPointTime() = 0;
};

// The base slot of the game-API set: the whole-save fetch, the daily refresh at 19:00 UTC and the point
// refresh at 04:00, 10:00, 16:00 and 22:00 UTC, buying missing items with gems or white stones, and the
// daily music-coin level. Implemented by island/base/ (BaseManager_Client, BaseManager_Server). The
// operations after the refreshes fail with "BaseManager.<operation> is not available" on a stand-in
// that lacks them.
class IBaseManager {
public:
    virtual ~IBaseManager() = default;

    // The accessor of the family's records; null on a stand-in without one.
    virtual IBaseManager_Getter* BaseManager_Getter() { return nullptr; }
    // The whole-save fetch. In local mode, or with an empty user id, it loads the local save.
    // A failure leaves the local save unchanged and shows no message.
    virtual engine::Task<ServerAPIResult> FetchAllData(std::string userID, bool showLoading,
                                                       bool isRepeatApi) = 0;
    // The daily reset of the player's state when it is due (isTest forces it).
    virtual engine::Task<ServerAPIResult> DailyRefresh(bool isTest, bool isRepeatApi) = 0;
    // The renewal of every island's mission points and random choice events when it is due (isTest
    // forces it).
    virtual engine::Task<ServerAPIResult> PointRefresh(bool isTest, bool isRepeatApi);
    // Buys what the island lacks of the needed items with gems (free ones first), or with white stones;
    // refused without change when the wallet cannot pay. costGem is the price the caller showed.
    // The list is read before the operation first waits.
    virtual engine::Task<ServerAPIResult> ExchangeNotEnoughItem(
        int mapID, const std::vector<ItemValueStateData>& needItems, int costGem, bool isRepeatApi);
    virtual engine::Task<ServerAPIResult> ExchangeNotEnoughItemWhiteGem(
        int mapID, const std::vector<ItemValueStateData>& needItems, int costGem, bool isRepeatApi);
    // One level more of the daily music-coin allowance for 20 gems times the next level.
    virtual engine::Task<ServerAPIResult> DailyMusicCoinLevelUp(bool isRepeatApi);
};

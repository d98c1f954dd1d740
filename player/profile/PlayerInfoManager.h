#pragma once

#include <string>

#include "data/save/model/PlayerInfoData.h"
#include "engine/base/Event.h"

// The rules over the player's profile record: its ownership lists (add once), the per-day counters of
// ad-paid skips and daily music-coin resets with their caps, the finish count of each search point,
// the reward count of each item, and the profile's change events. Each rule reads the live save's
// record; none writes the save file. Main thread only.
class PlayerInfoManager {
public:
    PlayerInfoManager() = delete;

    static constexpr int Ads_CampfireSkipTime_Max = 20;
    static constexpr int Ads_MakeProductSkipTime_Max = 20;
    static constexpr int Ads_DailyMusicCoinResetTime_Max = 3;
    static constexpr int Money_DailyMusicCoinResetTime_Max = 3;

    // Listeners are dropped by an engine reset.
    static engine::Event<PlayerInfoData&>& OnPlayerInfoChange();
    static engine::Event<int>& OnPlayerHeadAdd();
    static engine::Event<std::string>& OnSongPackAdd();

    static bool Have_PlayerHead(int headID);
    static void AddPlayerHead(int headID);
    static bool Have_PurchasedID(const std::string& productID);
    static void Add_PurchasedIDList(const std::string& productID);
    static bool HaveSongUnlock(int songID);
    static void AddSongUnlock(int songID);
    // Difficulty 1 asks the song list; 2 to 5 the chart lists; any other false.
    static bool HaveChartUnlock(int songID, int difficulty);
    // Difficulty 2 to 5 only.
    static void AddChartUnlock(int songID, int difficulty);
    static bool HaveSearchPointUnlock(int searchPointID);
    static void AddSearchPointUnlock(int searchPointID);
    static bool HaveDialogueUnlock(const std::string& dialogueID);
    static void AddDialogueUnlock(const std::string& dialogueID);
    static bool HaveFinishGameTaskList(const std::string& gameTaskID);

    static int Ads_CampfireSkipTimes();
    static void Add_Ads_CampfireSkipTimes();
    static int Ads_MakeProductSkipTimes();
    static void Add_Ads_MakeProductSkipTimes();
    static int Ads_DailyMusicCoinResetTimes();
    static void Add_Ads_DailyMusicCoinResetTimes();
    static int Money_DailyMusicCoinResetTimes();
    static void Add_Money_DailyMusicCoinResetTimes();

    static void AddSearchPointFinishTimes(int searchPointID);
    // Only for an item of the item table whose kind is not 0.
    static void AddItemInfoStateValue(int itemID, int rewardTimes);
    // What is held (items on every island and account-wide, pieces of equipment) and not yet met in
    // the gallery is met, with the count held as its times received; what is met stays as it is. For a
    // save from before received items were recorded. True when one was added.
    static bool MeetHeldItems();
};

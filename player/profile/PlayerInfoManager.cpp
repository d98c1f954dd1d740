/*
 * Answers and records what the player's profile holds: unlocks, purchases, daily counters and
 * gallery entries. Reads and edits go straight to the live profile through Profile(), and a change
 * is then passed on by StoreBack. The unlock lists share AddOnce, whose result tells callers
 * whether something new came in and an event is due. Additions to the gallery also have
 * PlayerMissionCounters count it again.
 */
#include "player/profile/PlayerInfoManager.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/services/ServiceSlots.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "player/profile/PlayerMissionCounters.h"

namespace {

struct Events {
    engine::Event<PlayerInfoData&> infoChange;
    engine::Event<int> headAdd;
    engine::Event<std::string> songPackAdd;
};

Events& TheEvents() {
    return ResettableSlots<Events>();
}

PlayerInfoData& Profile() {
    return SaveDataSystem::Instance().Get_PlayerInfoData();
}

// The edit is already made in place; this hands the same shared profile to the save system's
// setter, so call it after the edit, not before.
void StoreBack() {
    SaveDataSystem& save = SaveDataSystem::Instance();
    save.Set_PlayerInfoData(save.Get_PlayerInfoDataShared());
}

template <typename T>
bool Holds(const std::vector<T>& list, const T& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// True when the id was appended.
template <typename T>
bool AddOnce(std::vector<T>& list, const T& id) {
    // A repeated id is neither appended nor stored, which also keeps callers that test the result
    // from raising their event twice.
    if (Holds(list, id))
        return false;
    list.push_back(id);
    StoreBack();
    return true;
}

// With a cap of 3, the third call stores 3 and a fourth changes and stores nothing.
void CountUpTo(int& counter, int cap) {
    if (counter < cap) {
        ++counter;
        StoreBack();
    }
}

// Whether the gallery has an entry for the item: an item of the table that is not a wallet item.
bool MeetsInGallery(int itemID) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    return row != nullptr && row->Typeid != ItemTable::Type_Special;
}

}  // namespace

engine::Event<PlayerInfoData&>& PlayerInfoManager::OnPlayerInfoChange() {
    return TheEvents().infoChange;
}
engine::Event<int>& PlayerInfoManager::OnPlayerHeadAdd() {
    return TheEvents().headAdd;
}
engine::Event<std::string>& PlayerInfoManager::OnSongPackAdd() {
    return TheEvents().songPackAdd;
}

bool PlayerInfoManager::Have_PlayerHead(int headID) {
    return Holds(Profile().PlayerHeadList, headID);
}

void PlayerInfoManager::AddPlayerHead(int headID) {
    if (AddOnce(Profile().PlayerHeadList, headID))
        OnPlayerHeadAdd().Invoke(headID);
}

bool PlayerInfoManager::Have_PurchasedID(const std::string& productID) {
    return Holds(Profile().PurchasedIDList, productID);
}

void PlayerInfoManager::Add_PurchasedIDList(const std::string& productID) {
    if (!AddOnce(Profile().PurchasedIDList, productID))
        return;
    // A product recorded earlier has returned above. For a song pack, the profile event comes
    // first and the pack event second, and both listeners find the id in the list.
    OnPlayerInfoChange().Invoke(Profile());
    if (TableManager::IAP_SongPackTable.ContainsKey(productID))
        OnSongPackAdd().Invoke(productID);
}

bool PlayerInfoManager::HaveSongUnlock(int songID) {
    return Holds(Profile().SongUnlockList, songID);
}

void PlayerInfoManager::AddSongUnlock(int songID) {
    AddOnce(Profile().SongUnlockList, songID);
}

bool PlayerInfoManager::HaveChartUnlock(int songID, int difficulty) {
    // The first difficulty comes with the song itself, so the song's unlock answers for it.
    if (difficulty == 1)
        return HaveSongUnlock(songID);
    const std::vector<int>* list = Profile().ChartUnlockList(difficulty);
    return list != nullptr && Holds(*list, songID);
}

void PlayerInfoManager::AddChartUnlock(int songID, int difficulty) {
    std::vector<int>* list = Profile().ChartUnlockList(difficulty);
    // A difficulty without a list records no unlock, though the profile is still handed back.
    if (list == nullptr) {
        StoreBack();
        return;
    }
    AddOnce(*list, songID);
}

bool PlayerInfoManager::HaveSearchPointUnlock(int searchPointID) {
    return Holds(Profile().SearchPointUnlockList, searchPointID);
}

void PlayerInfoManager::AddSearchPointUnlock(int searchPointID) {
    AddOnce(Profile().SearchPointUnlockList, searchPointID);
    // Runs even when the point was already unlocked.
    PlayerMissionCounters::CountGallery();
}

bool PlayerInfoManager::HaveDialogueUnlock(const std::string& dialogueID) {
    return Holds(Profile().DialogueUnlcokList, dialogueID);
}

void PlayerInfoManager::AddDialogueUnlock(const std::string& dialogueID) {
    AddOnce(Profile().DialogueUnlcokList, dialogueID);
}

bool PlayerInfoManager::HaveFinishGameTaskList(const std::string& gameTaskID) {
    return Holds(Profile().FinishGameTaskList, gameTaskID);
}

int PlayerInfoManager::Ads_CampfireSkipTimes() {
    return Profile().Ads_CfSkip;
}
void PlayerInfoManager::Add_Ads_CampfireSkipTimes() {
    CountUpTo(Profile().Ads_CfSkip, Ads_CampfireSkipTime_Max);
}
int PlayerInfoManager::Ads_MakeProductSkipTimes() {
    return Profile().Ads_MPSkip;
}
void PlayerInfoManager::Add_Ads_MakeProductSkipTimes() {
    CountUpTo(Profile().Ads_MPSkip, Ads_MakeProductSkipTime_Max);
}
int PlayerInfoManager::Ads_DailyMusicCoinResetTimes() {
    return Profile().Ads_DMCReset;
}
void PlayerInfoManager::Add_Ads_DailyMusicCoinResetTimes() {
    CountUpTo(Profile().Ads_DMCReset, Ads_DailyMusicCoinResetTime_Max);
}
int PlayerInfoManager::Money_DailyMusicCoinResetTimes() {
    return Profile().M_DMCReset;
}
void PlayerInfoManager::Add_Money_DailyMusicCoinResetTimes() {
    CountUpTo(Profile().M_DMCReset, Money_DailyMusicCoinResetTime_Max);
}

void PlayerInfoManager::AddSearchPointFinishTimes(int searchPointID) {
    const std::string key = std::to_string(searchPointID);
    auto& times = Profile().SearchPointFinishTimes;
    if (int* found = times.Find(key))
        *found += 1;
    else
        times.Set(key, 1);
    StoreBack();
}

// Adds up how often an item was rewarded: a first call with 2 creates the entry at 2, and a later
// one with 3 makes it 5. Items outside the gallery are ignored.
void PlayerInfoManager::AddItemInfoStateValue(int itemID, int rewardTimes) {
    if (!MeetsInGallery(itemID))
        return;
    const std::string key = std::to_string(itemID);
    auto& infos = Profile().ItemInfoStateDatas;
    if (ItemInfoStateData* found = infos.Find(key)) {
        found->RewardTimes += rewardTimes;
    } else {
        ItemInfoStateData info;
        info.ID = itemID;
        info.RewardTimes = rewardTimes;
        infos.Set(key, info);
    }
    StoreBack();
    PlayerMissionCounters::CountGallery();
}

// Gives gallery entries to held items that have none, and returns whether any were added. Existing
// entries keep their RewardTimes, so calling again with the same holdings adds nothing.
bool PlayerInfoManager::MeetHeldItems() {
    const SaveData& save = SaveDataSystem::Instance().SaveData;
    // Totals are gathered over the account and all islands before any entry is made: 4 on the
    // account and 6 on an island give one entry with 10. Adding entries along the way would stop
    // at the first 4.
    std::map<int, int> held;
    for (const auto& [itemID, item] : save.ItemValueStateDatas) {
        // Indexing the map creates a row, so an empty stack must be skipped or it would count as
        // met.
        if (item.Cnt > 0)
            held[itemID] += item.Cnt;
    }
    for (const auto& [mapID, map] : save.MapValueStateDatas) {
        for (const auto& [itemID, item] : map.ItemStateDatas) {
            if (item.Cnt > 0)
                held[itemID] += item.Cnt;
        }
        // Pieces are keyed by their own id, so each adds 1 under the item it is made from.
        for (const auto& [pieceID, piece] : map.EquipageStateDatas)
            held[piece.ItemID] += 1;
    }
    auto& infos = Profile().ItemInfoStateDatas;
    bool added = false;
    for (const auto& [itemID, count] : held) {
        const std::string key = std::to_string(itemID);
        if (!MeetsInGallery(itemID) || infos.Find(key) != nullptr)
            continue;
        ItemInfoStateData info;
        info.ID = itemID;
        info.RewardTimes = count;
        infos.Set(key, info);
        added = true;
    }
    // One store and one gallery count serve the whole batch, and neither happens when nothing was
    // new.
    if (added) {
        StoreBack();
        PlayerMissionCounters::CountGallery();
    }
    return added;
}

#pragma once

#include <string>
#include <vector>

#include "data/save/model/ItemValueStateData.h"
#include "engine/base/Event.h"
#include "player/items/ItemCountChangeResult.h"

class EffectMathData;

// The one place where item counts are read, added, spent and checked. The item's kind in the item
// table decides where it is kept: kind 0 on the account (the wallet), kinds 1 and 2 on the island,
// kind 3 as equipment pieces of the island. Ids of the non-inventory reward table are handed to
// EtcItemManager. Every change raises its change event synchronously, after the store changed.
// A spend never takes a count below 0: one that would is refused, logged and changes nothing.
// Main thread only; nothing here writes the save file.
class ItemManager {
public:
    ItemManager() = delete;

    static constexpr int MoneyID = 100000;
    static constexpr int FreeGem = 100001;
    static constexpr int CostGem = 100002;
    static constexpr int SkipTicket = 100003;
    static constexpr int MusicCoin = 100004;
    static constexpr int WhiteStone = 100005;
    static constexpr int ExpGemS = 100006;
    static constexpr int ExpGemM = 100007;
    static constexpr int ExpGemL = 100008;
    static constexpr int MoonStone = 100009;
    static constexpr int ExpGemS_AddExp = 10;
    static constexpr int ExpGemM_AddExp = 100;
    static constexpr int ExpGemL_AddExp = 500;

    static constexpr int NonPropIDArea = 90000;
    static constexpr float ShowItemInfoState_Sec = 0.5f;
    static constexpr int SkipTicket_SkipHour = 1;
    static constexpr int DailyMusicCointReset_CostMoney = 3000;
    static constexpr float OneMinute_GemCount = 0.15f;
    static constexpr int BaseLimitMusicCoin = 500;
    static constexpr int AddLimitMusicCoin = 50;
    static constexpr int BaseGemCost = 20;
    // The character of an add that names none: a stamina reward then goes to nobody.
    static constexpr int NoCharacter = -1;

    // ---- Events (listeners are dropped by an engine reset)
    // (island id, item id, count)
    static engine::Event<int, int, int>& OnItemCountChange();
    static engine::Event<int>& OnMoneyCountChange();
    // (item id, count of that gem id)
    static engine::Event<int, int>& OnGemCountChange();
    static engine::Event<int>& OnSkipTickerChange();
    static engine::Event<int>& OnMusicCoinChange();
    static engine::Event<int>& OnMoonStoneChange();

    // ---- Counts
    static int MoneyCount();
    static int FreeGemCount();
    static int CostGemCount();
    static int TotalGemCount();
    static int SkipTicketCount();
    static int MusicCoinCount();
    static int MoonStoneCount();
    // 0 for an id without an item row (nothing created); a missing record is created with 0.
    static int GetItemCount(int mapID, int itemID);
    // The same count without creating any record.
    static int HeldCount(int mapID, int itemID);
    // The ids of the island's item records in store order, records of 0 or less included.
    static std::vector<int> GetItemIDListHave(int mapID);

    // ---- Adds: no capacity check. A stamina reward (non-inventory id 2) goes to charID.
    static void AddItem(int mapID, int itemID, int addCount, int charID = NoCharacter);
    static void AddItem(int mapID, const ItemValueStateData& item, int charID = NoCharacter);
    static void AddItems(int mapID, const std::vector<ItemValueStateData>& items, int charID = NoCharacter);

    // ---- Spends. False (logged, nothing changed, no event) for a negative count or one above what is
    // held; an id outside the item table is ignored (true).
    static bool ReduceItem(int mapID, int itemID, int reduceCount);
    // Records the counts before and after; the record is not written for an id outside the table.
    static bool ReduceItem(int mapID, const ItemValueStateData& item, ItemCountChangeResult& result);
    // All or nothing: false (nothing spent) when any entry, summed per id, is not held.
    static bool ReduceItems(int mapID, const std::vector<ItemValueStateData>& items);
    // Free gems first, then paid ones; nothing (false) when fewer are held.
    static bool ReduceGem(int reduceCount);
    // Whether every entry (ids -1, 0 and those without a row skipped), summed per id, is held.
    static bool CanSpend(int mapID, const std::vector<ItemValueStateData>& items);

    // Puts the record in place of its id's record in the store its kind names, then the event.
    static void SetItemValueState(int mapID, const ItemValueStateData& item);
    // Raises the change event of the id with its current count.
    static void OnItemCountChange_Invoke(int mapID, int itemID);

    // ---- Checks (they create nothing)
    static bool IsEnoughItem(int mapID, const std::vector<ItemValueStateData>& needItems);
    static std::vector<ItemValueStateData> MathItemNotEnough(
        int mapID, const std::vector<ItemValueStateData>& needItems);
    static bool IsItemFull(int mapID, int itemID);
    static bool IsItemFull(int mapID);
    static int GetStorageNowCount(int mapID);
    static int GetStorageMaxCount(int mapID);
    static int ElementCount(int mapID);
    // The level of the island's first storage building; 0 without one.
    static int StorageLevel(int mapID);

    // ---- Prices
    static int GetItemSellPrice(int itemID);
    static int MathSkipGemCost(int minute);
    static int MathMathDailyMusicCoinLimit(int nowLevel);
    static int MathDailyMusicCoinLevelUpCostGem(int nextLevel);

    // ---- Texts and work effects
    static std::string GetEffectText(int itemID, int Quality);
    static void DoItemEffect_StartMission(int itemID, EffectMathData& effectMathData);
    static void DoItemEffect_FinishMission(int itemID, EffectMathData& effectMathData);

    // Round to nearest, ties to even.
    static double RoundHalfEven(double value);
};

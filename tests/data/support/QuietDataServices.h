/*
 * Gives tests quiet replacements for the services above the data layer, and one call,
 * FillDataServices, that puts them in the slots through which the data code reaches them. Popups
 * run their callback on the caller's stack, event and merge sinks drop what they get, and item and
 * mission calls work from the live save and the seed tables. The fakes look up SaveDataSystem and
 * the seed source anew at each call, so the seed source slot has to be filled before an item is
 * added or a mission is made.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/profile/services/DesktopNetworkReachability.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "data/save/services/SaveDataServices.h"
#include "data/save/services/TableCharacterStaminaRule.h"
#include "data/save/services/TableSaveSeedSource.h"
#include "net/wire/merge/services/ApiMergeServices.h"
#include "tests/ui/support/QuietUiServices.h"

namespace data_test {

// The services of the subsystems above the data layer, as a test that does not compose them needs
// them: each does the least on the live save and closes what it would show at once.

// The main progress in the local save, nothing else.
class SaveMainProgress final : public IDialogueManager {
public:
    IDialogueManager_Getter& DialogueManager_Getter() override { return getter_; }
    // The task ends after the getter's own store has ended, so a caller that awaits it does not
    // run ahead of that store. The flag is ignored.
    engine::Task<void> SetMainProgress(int targetProgress, bool) override {
        engine::Task<void> stored = getter_.SetMainProgress(targetProgress);
        co_await std::move(stored);
    }

private:
    DialogueManager_Getter_Client getter_;
};

class ClosingDialoguePopup final : public IDialoguePopup {
public:
    // onHide runs before Show returns, so a caller must have its state ready before it calls. An
    // empty std::function is skipped because calling one throws std::bad_function_call.
    void Show(const std::string&, bool, bool, std::function<void()> onHide) override {
        if (onHide)
            onHide();
    }
};

class ClosingTutorialPopup final : public ITutorialPopup {
public:
    // Keeps the same order as the dialogue popup: the tutorial is over before the call returns,
    // whichever number was asked for.
    void Tutorial(int, std::function<void()> onClose) override {
        if (onClose)
            onClose();
    }
};

class NoSongUnlocks final : public ISongUnlocks {
public:
    void UnlockEventReset() override {}
    void UnlockEventReplace() override {}
    float HighestRating() const override { return 0.0f; }
};

// Special items (kind 0, or without a row) count on the account, the rest on the island. Raises no
// events.
class SaveItems final : public ISaveItemManager {
public:
    // mapID matters only for island items; for an account item it is ignored and the count is the
    // same from every island.
    void AddItem(int mapID, int itemID, int addCount) override {
        SaveDataSystem& save = SaveDataSystem::Instance();
        if (IsAccountItem(itemID))
            save.Add_ItemValueStateData(itemID, addCount);
        else
            save.Add_Map_ItemValueStateData(mapID, itemID, addCount);
    }
    // Makes the same choice as AddItem, so an item is taken from the place it was put.
    void ReduceItem(int mapID, int itemID, int reduceCount) override {
        SaveDataSystem& save = SaveDataSystem::Instance();
        if (IsAccountItem(itemID))
            save.Reduce_ItemValueStateData(itemID, reduceCount);
        else
            save.Reduce_Map_ItemValueStateData(mapID, itemID, reduceCount);
    }
    // Reads the account count without asking IsAccountItem, so it agrees with AddItem only while
    // the coin's row has kind 0 or is absent.
    int MusicCoinCount() override {
        return SaveDataSystem::Instance().Get_ItemValueStateData(SaveDataSystem::MusicCoinID).Cnt;
    }

private:
    static bool IsAccountItem(int itemID) {
        const ItemData* row = SaveDataServices::SeedSource().GetItemData(itemID);
        // The null test comes first because it guards the read of Typeid.
        return row == nullptr || row->Typeid == 0;
    }
};

// A hidden mission-point mission with the row's cost, attribute, points (last to first, each with its
// song challenge) and extra rewards.
class RowMissionPoints final : public IMissionPointSystem {
public:
    MissionValueStateData CreateMissionPoint_GameTask(int mapID, int areaID,
                                                      const GameTaskData& row) override {
        return Make(mapID, areaID, row);
    }
    MissionValueStateData CreateMissionPoint_ActivityTask(int mapID, const ActivityTaskData& row) override {
        // An activity row names its own area, while a game task gets its area from the caller.
        return Make(mapID, row.Areaid, row);
    }

private:
    // The parallel lists may be shorter than the point list: with a song list of {6}, index 0
    // gives 6 and index 1 gives the fallback.
    static int At(const std::vector<int>& list, size_t index, int fallback) {
        return index < list.size() ? list[index] : fallback;
    }
    // Returns the first hunt area that matches. 0 stands both for a map without a layout and for
    // an area without a hunt.
    static int HuntAreaOf(int mapID, int areaID) {
        const std::optional<IslandSeedLayout> layout = SaveDataServices::SeedSource().GetIslandLayout(mapID);
        if (!layout)
            return 0;
        for (const auto& hunt : layout->HuntAreas)
            if (hunt.AreaID == areaID)
                return hunt.ID;
        return 0;
    }
    // One body serves both row types, which therefore need the same column names.
    template <typename Row>
    static MissionValueStateData Make(int mapID, int areaID, const Row& row) {
        MissionValueStateData mission(row.Id);
        mission.MapID = mapID;
        mission.AreaPID = areaID;
        mission.HuntID = HuntAreaOf(mapID, areaID);
        mission.WorkType = eWorkType::MissionPoint;
        mission.State = eMissionPointState::Hide;
        mission.CostSta = row.Coststamina;
        mission.Attribute = row.Attributevalue;
        // The test comes before the decrement, so the unsigned index never wraps inside the body:
        // two points visit 1, then 0, and an empty list visits nothing. The same i reads the
        // parallel lists, so each point keeps its own song although the order is reversed.
        for (size_t i = row.Pointidlist.size(); i-- > 0;) {
            SearchPointWorkingData point(row.Pointidlist[i]);
            MusicChallengeData challenge;
            // A fresh challenge supplies the fallbacks, so a missing entry leaves that field at
            // its default.
            challenge.SongId = At(row.Songlist, i, challenge.SongId);
            challenge.Rare = At(row.Rarelist, i, challenge.Rare);
            challenge.CondMode = At(row.Condmodelist, i, challenge.CondMode);
            challenge.DiffMode = At(row.Conddifflist, i, challenge.DiffMode);
            point.MusicChallengeData = challenge;
            mission.PointDatas.push_back(std::move(point));
        }
        // Stops at the shorter list: ids {100000, 4} with counts {5} give one reward, five of
        // 100000. Pairs with an id or count of zero or less are dropped.
        for (size_t i = 0; i < row.Itemidlist.size() && i < row.Itemcountlist.size(); ++i)
            if (row.Itemidlist[i] > 0 && row.Itemcountlist[i] > 0)
                mission.ExtraReward.emplace_back(row.Itemidlist[i], row.Itemcountlist[i]);
        return mission;
    }
};

class NoProfileMerge final : public ISaveProfileMerge {
public:
    void MergeLocalData() override {}
};

class NoItemCountEvents final : public IItemCountEvents {
public:
    void OnItemCountChange_Invoke(int, int) override {}
};

// Fills the slots of ProfileServices, SaveDataServices and ApiMergeServices with the save's own
// services (the seed source, the stamina formula, the desktop's reachability) and the fakes above.
inline void FillDataServices() {
    ProfileServices::SetDialogueManager(std::make_shared<SaveMainProgress>());
    ProfileServices::SetDialoguePopup(std::make_shared<ClosingDialoguePopup>());
    // Messages have their slot in UiServices, so this call fills a holder beyond the three named
    // above.
    UiServices::SetMessages(std::make_shared<ui_test::ClosingMessages>());
    ProfileServices::SetTutorialPopup(std::make_shared<ClosingTutorialPopup>());
    ProfileServices::SetSongUnlocks(std::make_shared<NoSongUnlocks>());
    ProfileServices::SetNetwork(std::make_shared<DesktopNetworkReachability>());
    SaveDataServices::SetSeedSource(std::make_shared<TableSaveSeedSource>());
    SaveDataServices::SetItemManager(std::make_shared<SaveItems>());
    SaveDataServices::SetMissionPointSystem(std::make_shared<RowMissionPoints>());
    SaveDataServices::SetProfileMerge(std::make_shared<NoProfileMerge>());
    SaveDataServices::SetStaminaRule(std::make_shared<TableCharacterStaminaRule>());
    ApiMergeServices::SetItemCountEvents(std::make_shared<NoItemCountEvents>());
}

}  // namespace data_test

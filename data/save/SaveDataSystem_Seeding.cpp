// How SaveDataSystem seeds new islands and new saves from the island layouts and the tables.
#include <algorithm>
#include <unordered_set>

#include "core/settings/BaseSetting.h"
#include "core/settings/TestModeSetting.h"
#include "core/util/CommonMethod.h"
#include "data/save/SaveDataSystem.h"
#include "data/save/services/SaveDataServices.h"
#include "engine/base/Log.h"

namespace {

constexpr int CampfireQuestCount = 4;
// Marks a slot that got no order, so the campfire still holds four entries and each keeps its slot
// position.
constexpr int NoOrder = -1;

// Hunting area 7 gives "Mission_7_HuntArea". This key alone decides whether the island already has
// the mission.
std::string HuntAreaMissionKey(int huntID) {
    return "Mission_" + std::to_string(huntID) + "_HuntArea";
}

}  // namespace

MapValueStateData SaveDataSystem::SeedMapValueStateData(int mapID) const {
    MapValueStateData map(mapID);
    const std::optional<IslandSeedLayout> layout = SaveDataServices::SeedSource().GetIslandLayout(mapID);
    // Without a layout the record stays empty of areas and buildings, so SeedIslandsFromLayouts
    // can recognise the island and fill it later.
    if (!layout)
        return map;
    for (const auto& area : layout->Areas) {
        if (map.AreaStateDatas.Contains(area.ID))
            continue;
        AreaValueStateData record(area.ID);
        // The start area is open at once, and another area with UnlockLevel 1 or less can be
        // explored. An area with UnlockLevel 3 gets no record at all.
        if (area.AreaRank == IslandSeedLayout::Rank_Start)
            record.State = eAreaState::Unlock;
        else if (area.UnlockLevel <= 1)
            record.State = eAreaState::ReadyExplore;
        else
            continue;
        map.AreaStateDatas.Set(area.ID, record);
    }
    for (const auto& site : layout->BuildingSites) {
        // Only sites in a start area are built from the beginning; a repeated site ID keeps its
        // first record.
        if (map.BuildingStateDatas.Contains(site.ID) || !layout->IsStartArea(site.AreaID))
            continue;
        BuildingValueStateData building(site.ID);
        building.Level = 1;
        if (site.BuildingType == IslandSeedLayout::Type_Campfire)
            MathDefaultQuest(mapID, building);
        map.BuildingStateDatas.Set(site.ID, std::move(building));
    }
    return map;
}

// Draws the orders at random, so two calls for one island can differ. With candidates from
// characters 5, 5 and 8, two slots are filled and the last two hold -1.
BuildingCampfireValueStateData SaveDataSystem::MathDefaultQuest(int mapID) const {
    std::vector<const OrderData*> candidates;
    for (const OrderData* row : SaveDataServices::SeedSource().GetOrders_Map(mapID)) {
        if (row != nullptr && row->Maplv <= 1 && row->Lv <= 1)
            candidates.push_back(row);
    }
    BuildingCampfireValueStateData campfire;
    std::unordered_set<int> takenCharacters;
    for (int slot = 0; slot < CampfireQuestCount; ++slot) {
        // Dropping every order of a character already chosen keeps the characters different, and
        // it must happen before the empty test so that no draw is made from an empty list.
        std::erase_if(candidates, [&](const OrderData* row) { return takenCharacters.contains(row->Chid); });
        if (candidates.empty()) {
            engine::Log::Warning("SaveDataSystem: island " + std::to_string(mapID) +
                                 " has no first-level order left for campfire slot " + std::to_string(slot));
            campfire.CampfireQuestDatas.emplace_back(NoOrder);
            continue;
        }
        const OrderData* pick = CommonMethod::GetRandomElement(candidates);
        takenCharacters.insert(pick->Chid);
        campfire.CampfireQuestDatas.emplace_back(pick->Id);
    }
    return campfire;
}

void SaveDataSystem::MathDefaultQuest(int mapID, BuildingValueStateData& building) const {
    building.BuildingCampfireStateData = MathDefaultQuest(mapID);
}

// Covers islands 0 up to the count minus one: a count of 3 means 0, 1 and 2.
void SaveDataSystem::MathDefaultHuntArea() {
    const int islandCount = BaseSetting::Instance().UnlockClanCount();
    for (int mapID = 0; mapID < islandCount; ++mapID)
        AddHuntAreaMissions(EnsureMap(mapID));
}

void SaveDataSystem::AddHuntAreaMissions(MapValueStateData& map) {
    const std::optional<IslandSeedLayout> layout = SaveDataServices::SeedSource().GetIslandLayout(map.ID);
    if (!layout)
        return;
    for (const auto& hunt : layout->HuntAreas) {
        const std::string key = HuntAreaMissionKey(hunt.ID);
        // Missions already present are left untouched, so their progress survives and the method
        // can be run repeatedly.
        if (map.MissionStateDatas.Contains(key))
            continue;
        MissionValueStateData mission(key);
        mission.HuntID = hunt.ID;
        mission.WorkType = eWorkType::HuntArea;
        // Hunting areas inside a start area are available at once; the others begin hidden.
        mission.State =
            layout->IsStartArea(hunt.AreaID) ? eMissionPointState::Idle : eMissionPointState::Hide;
        mission.CostSta = hunt.CostStamina;
        map.MissionStateDatas.Set(key, std::move(mission));
    }
}

bool SaveDataSystem::SeedIslandsFromLayouts() {
    // Before a Load or Replace there is no player's save in memory to complete.
    if (!loadedOrReplaced_)
        return false;
    bool seeded = false;
    for (auto& [mapID, map] : SaveData.MapValueStateDatas) {
        if (!map.AreaStateDatas.empty() || !map.BuildingStateDatas.empty())
            continue;
        MapValueStateData seed = SeedMapValueStateData(mapID);
        // The layout is still missing or offers nothing, so the island stays as it is and a later
        // call can try again.
        if (seed.AreaStateDatas.empty() && seed.BuildingStateDatas.empty())
            continue;
        // Only areas and buildings are taken from the seed; items, missions and other data already
        // in the record stay.
        map.AreaStateDatas = std::move(seed.AreaStateDatas);
        map.BuildingStateDatas = std::move(seed.BuildingStateDatas);
        engine::Log::Message("SaveDataSystem: island " + std::to_string(mapID) +
                             " is seeded from its layout");
        seeded = true;
    }
    // MathDefaultHuntArea reports nothing and only adds missions, so comparing the totals before
    // and after shows whether it added one.
    const auto missionCount = [this] {
        size_t count = 0;
        for (const auto& [mapID, map] : SaveData.MapValueStateDatas)
            count += map.MissionStateDatas.size();
        return count;
    };
    const size_t missionsBefore = missionCount();
    MathDefaultHuntArea();
    seeded = seeded || missionCount() != missionsBefore;
    // The result tells that records were added, not that they were written: after Delete, Save
    // writes nothing and the answer is still true.
    if (seeded)
        Save();
    return seeded;
}

void SaveDataSystem::NewDataManage() {
    AddNewPlayerRecords(SaveData);
}

::SaveData SaveDataSystem::NewPlayerSave(std::string userID) const {
    ::SaveData save;
    save.SID = std::move(userID);
    // Fills a separate save, so the live one is not touched.
    AddNewPlayerRecords(save);
    return save;
}

void SaveDataSystem::AddNewPlayerRecords(::SaveData& save) const {
    if (!save.PlayerInfoData)
        save.PlayerInfoData = std::make_shared<::PlayerInfoData>();
    std::vector<int>& heads = save.PlayerInfoData->PlayerHeadList;
    // The record may be the profile's, carried on into a fresh save: its avatars stay once.
    for (int head : NewSaveHeads) {
        if (std::find(heads.begin(), heads.end(), head) == heads.end())
            heads.push_back(head);
    }
    // At least island 0 is seeded, even when the count is 0.
    const int islandCount = std::max(1, BaseSetting::Instance().UnlockClanCount());
    for (int mapID = 0; mapID < islandCount; ++mapID) {
        auto [map, added] = save.MapValueStateDatas.FindOrAdd(mapID);
        // Only an island just added takes the seed; an existing one keeps its record and gains
        // missing hunting missions below.
        if (added)
            map = SeedMapValueStateData(mapID);
        AddHuntAreaMissions(map);
    }
    for (int character : {0, 1}) {
        auto [record, added] = save.CharacterValueStateDatas.FindOrAdd(character);
        if (added)
            record = CharacterValueStateData(character);
        // Runs for records found in the save as well as for new ones.
        record.Init();
    }
    const ISaveSeedSource& source = SaveDataServices::SeedSource();
    for (const auto& [condition, sub] : source.GetPlayerMissionCounters()) {
        const std::string key = PlayerMissionProgressID(condition, sub);
        // An existing counter keeps its progress.
        if (!save.PlayerMissionProgressDatas.Contains(key))
            save.PlayerMissionProgressDatas.Set(key, PlayerMissionProgressData(condition, sub));
    }
    for (const std::string& achievement : source.GetAchievementIDs()) {
        if (!save.PlayerMissionRewardDatas.Contains(achievement))
            save.PlayerMissionRewardDatas.Set(achievement, PlayerMissionRewardData(achievement));
    }
    if (TestModeSetting::Instance().AdventureTest()) {
        for (const auto& [id, count] : {std::pair{MoneyID, 10000}, {FreeGemID, 5000}, {SkipTicketID, 100}}) {
            auto [item, added] = save.ItemValueStateDatas.FindOrAdd(id);
            if (added)
                item = ItemValueStateData(id, 0);
            // The test amount comes on top of what is held: 300 of MoneyID becomes 10300.
            item.Cnt += count;
        }
    }
    // A version already in the save is kept, so only a save without one takes the running
    // application's.
    if (save.AppVer.empty())
        save.AppVer = SaveDataServices::ApplicationVersion();
}

// The typed accessors of SaveDataSystem: Get_ creates a default record when missing, Set_ stores
// under the key, Have_ tests without creating, Remove_ removes when present.
#include "data/save/SaveDataSystem.h"

#include "data/save/services/SaveDataServices.h"
#include "engine/base/Log.h"

namespace {

// Collects pointers to the stored values in the dictionary's own order. They point into the live
// save, so edits through them change it, and a pointer must not be used after its entry is
// removed.
template <typename Key, typename Value>
std::vector<Value*> ValuesOf(engine::OrderedDictionary<Key, Value>& dictionary) {
    std::vector<Value*> values;
    values.reserve(dictionary.size());
    for (auto& entry : dictionary)
        values.push_back(&entry.second);
    return values;
}

// Runs make only on a miss, so layout seeding and creation warnings happen when a record is added
// and not on every read. The reference is to the stored value in both cases, so writing through it
// changes the save.
template <typename Key, typename Value, typename Make>
Value& FindOrCreate(engine::OrderedDictionary<Key, Value>& dictionary, const Key& key, Make make) {
    if (Value* found = dictionary.Find(key))
        return *found;
    return dictionary.Set(key, make());
}

// The kind at the end keeps missions of one place apart: 2, 5 and "AreaExplore" give
// "Mission_2_5_AreaExplore", while an upgrade at the same numbers gives
// "Mission_2_5_BuildingUpgrade". The keys are part of the save, so a changed format would no
// longer find missions stored earlier.
std::string MissionKey(int first, int second, const char* kind) {
    return "Mission_" + std::to_string(first) + "_" + std::to_string(second) + "_" + kind;
}

}  // namespace

// Merely asking for an island that the save lacks adds it, seeded from its layout. Without a
// layout the new record has no areas or buildings, which is the state SeedIslandsFromLayouts looks
// for later.
MapValueStateData& SaveDataSystem::EnsureMap(int mapID) {
    return FindOrCreate(SaveData.MapValueStateDatas, mapID, [&] { return SeedMapValueStateData(mapID); });
}

// ---- Characters and works

std::vector<int> SaveDataSystem::GetIDList_CharacterValueStateData() const {
    std::vector<int> ids;
    for (const auto& [id, character] : SaveData.CharacterValueStateDatas) {
        // A record alone does not mean the character is owned, since the getter below adds one for
        // whatever ID it is given; IsHave decides.
        if (character.IsHave)
            ids.push_back(id);
    }
    return ids;
}

CharacterValueStateData& SaveDataSystem::Get_CharacterValueStateData(int id) {
    return FindOrCreate(SaveData.CharacterValueStateDatas, id, [&] { return CharacterValueStateData(id); });
}

void SaveDataSystem::Set_CharacterValueStateData(CharacterValueStateData data) {
    // The key is read before the move because C++ does not fix the order in which arguments are
    // evaluated, and a moved-from record must not supply it. The other setters that take their key
    // from the record do the same.
    const int id = data.ID;
    SaveData.CharacterValueStateDatas.Set(id, std::move(data));
}

// Tells whether a record exists, not whether the character is owned: a record with IsHave false
// answers true here but is left out of GetIDList_CharacterValueStateData.
bool SaveDataSystem::Have_CharacterValueStateData(int id) const {
    return SaveData.CharacterValueStateDatas.Contains(id);
}

// Searches for an owned character of this island without work and stops at the first one. When no
// owned character belongs to the island, the answer is true.
bool SaveDataSystem::IsAllCharacterWorking(int mapID) {
    for (const auto& [id, character] : SaveData.CharacterValueStateDatas) {
        const CharacterData* row = SaveDataServices::SeedSource().GetCharacterData(id);
        // The row is looked up before ownership is tested, so a character without a row can cause
        // a warning even when not owned. It has no influence on the answer.
        if (row == nullptr) {
            engine::Log::Warning("SaveDataSystem: character " + std::to_string(id) + " has no row; skipped");
            continue;
        }
        // A Map of -1 counts the character on every island. For mapID 2, rows with Map -1 or 2 are
        // examined and a row with Map 0 is passed over.
        if (row->Map != -1 && row->Map != mapID)
            continue;
        if (!character.IsHave)
            continue;
        // The getter adds a work record for a character that has none, so this question can change
        // the save. The addition goes to WorkValueStateDatas and not to the dictionary being
        // walked, so the loop is not disturbed.
        if (Get_WorkValueStateData(id).WorkType == eWorkType::None)
            return false;
    }
    return true;
}

WorkValueStateData& SaveDataSystem::Get_WorkValueStateData(int charID) {
    return FindOrCreate(SaveData.WorkValueStateDatas, charID, [&] { return WorkValueStateData(charID); });
}

// The given charID is the key; the contents of the record are not compared with it.
void SaveDataSystem::Set_WorkValueStateData(int charID, WorkValueStateData data) {
    SaveData.WorkValueStateDatas.Set(charID, std::move(data));
}

void SaveDataSystem::Remove_WorkValueStateData(int charID) {
    SaveData.WorkValueStateDatas.Remove(charID);
}

bool SaveDataSystem::Have_WorkValueStateData(int charID) const {
    return SaveData.WorkValueStateDatas.Contains(charID);
}

// ---- Islands, areas, buildings, research

MapValueStateData& SaveDataSystem::Get_MapValueStateData(int id) {
    return EnsureMap(id);
}

// Lists the islands already recorded and seeds none.
std::vector<int> SaveDataSystem::Get_MapIDList() const {
    return SaveData.MapValueStateDatas.Keys();
}

std::vector<MapValueStateData*> SaveDataSystem::GetList_MapValueStateData() {
    return ValuesOf(SaveData.MapValueStateDatas);
}

// Replaces the whole island record with its areas, buildings, missions and items, so references
// taken earlier into its old contents no longer hold.
void SaveDataSystem::Set_MapValueStateData(MapValueStateData data) {
    const int id = data.ID;
    SaveData.MapValueStateDatas.Set(id, std::move(data));
}

// A new island is seeded first, so its list shows the layout's starting areas. Areas that seeding
// left out, such as those with a higher unlock level, do not appear.
std::vector<AreaValueStateData*> SaveDataSystem::Get_ListAreaValueStateData(int mapID) {
    return ValuesOf(EnsureMap(mapID).AreaStateDatas);
}

// A missing area gets a plain record made from its ID. The states derived from the layout are set
// only when the whole island is seeded.
AreaValueStateData& SaveDataSystem::Get_AreaValueStateData(int mapID, int areaID) {
    return FindOrCreate(EnsureMap(mapID).AreaStateDatas, areaID, [&] { return AreaValueStateData(areaID); });
}

void SaveDataSystem::Set_AreaValueStateData(int mapID, AreaValueStateData data) {
    const int id = data.ID;
    EnsureMap(mapID).AreaStateDatas.Set(id, std::move(data));
}

// A building added here does not receive the level 1 or the campfire orders that seeding gives;
// the caller has to fill them in.
BuildingValueStateData& SaveDataSystem::Get_BuildingValueStateData(int mapID, int buildingID) {
    return FindOrCreate(EnsureMap(mapID).BuildingStateDatas, buildingID,
                        [&] { return BuildingValueStateData(buildingID); });
}

void SaveDataSystem::Set_BuildingValueStateData(int mapID, BuildingValueStateData data) {
    const int id = data.ID;
    EnsureMap(mapID).BuildingStateDatas.Set(id, std::move(data));
}

std::vector<BuildingValueStateData*> SaveDataSystem::Get_ListBuildingValueStateData(int mapID) {
    return ValuesOf(EnsureMap(mapID).BuildingStateDatas);
}

ResearchValueStateData& SaveDataSystem::Get_ResearchValueStateData(int mapID, int id) {
    return FindOrCreate(EnsureMap(mapID).ResearchStateData, id, [&] { return ResearchValueStateData(id); });
}

// The id argument is the key here, whereas areas and buildings are stored under the ID inside
// their record.
void SaveDataSystem::Set_ResearchValueStateData(int mapID, int id, ResearchValueStateData data) {
    EnsureMap(mapID).ResearchStateData.Set(id, std::move(data));
}

// ---- Missions

std::vector<std::string> SaveDataSystem::Get_MissionValueStateDataIDList(int mapID) {
    return EnsureMap(mapID).MissionStateDatas.Keys();
}

// A missing mission is added with nothing but its ID, so a returned record does not prove that the
// mission was set up. Contains_MissionValueStateData answers that without adding the mission.
MissionValueStateData& SaveDataSystem::Get_MissionValueStateData(int mapID, const std::string& id) {
    return FindOrCreate(EnsureMap(mapID).MissionStateDatas, id, [&] { return MissionValueStateData(id); });
}

// Follows the MissionID held by the work. The three variants below ignore that field and build the
// key from the work's place instead.
MissionValueStateData& SaveDataSystem::Get_MissionValueStateData(const WorkValueStateData& work) {
    return Get_MissionValueStateData(work.MapID, work.MissionID);
}

MissionValueStateData& SaveDataSystem::Get_MissionValueStateData_AreaExplore(const WorkValueStateData& work) {
    return Get_MissionValueStateData(work.MapID, MissionKey(work.MapID, work.PlaceID, "AreaExplore"));
}

MissionValueStateData& SaveDataSystem::Get_MissionValueStateData_BuildingUpgrade(
    const WorkValueStateData& work) {
    return Get_MissionValueStateData(work.MapID, MissionKey(work.MapID, work.PlaceID, "BuildingUpgrade"));
}

// The key leaves out the island because the mission lies in that island's own dictionary: PlaceID
// 3 gives "Mission_3_Festival" on any island.
MissionValueStateData& SaveDataSystem::Get_MissionValueStateData_Festival(const WorkValueStateData& work) {
    return Get_MissionValueStateData(work.MapID, "Mission_" + std::to_string(work.PlaceID) + "_Festival");
}

// Never falls back on a bare record: the row supplies the task and the layout point supplies the
// area. When either is missing nothing is stored, so a later call tries again.
MissionValueStateData* SaveDataSystem::Get_MissionValueStateData_GameTask(int mapID,
                                                                          const std::string& gameTaskID) {
    MapValueStateData& map = EnsureMap(mapID);
    // The saved mission is looked for before the tables, so it stays reachable even when its row
    // or layout point no longer exists.
    if (MissionValueStateData* found = map.MissionStateDatas.Find(gameTaskID))
        return found;
    const GameTaskData* row = SaveDataServices::SeedSource().GetGameTaskData(gameTaskID);
    if (row == nullptr) {
        engine::Log::Warning("SaveDataSystem: game task " + gameTaskID + " has no row; no mission made");
        return nullptr;
    }
    // point refers to an element inside this local layout, so the layout has to stay alive until
    // point->AreaID has been read below.
    const std::optional<IslandSeedLayout> layout = SaveDataServices::SeedSource().GetIslandLayout(mapID);
    const IslandSeedLayout::GameTaskPoint* point = nullptr;
    if (layout) {
        for (const auto& candidate : layout->GameTaskPoints) {
            if (candidate.GameTaskID == gameTaskID) {
                point = &candidate;
                break;
            }
        }
    }
    // Reached both when the island has no layout and when its layout does not name the task.
    if (point == nullptr) {
        engine::Log::Warning("SaveDataSystem: game task " + gameTaskID + " has no point on island " +
                             std::to_string(mapID) + "; no mission made");
        return nullptr;
    }
    MissionValueStateData mission =
        SaveDataServices::MissionPointSystem().CreateMissionPoint_GameTask(mapID, point->AreaID, *row);
    // Stored under the same key that the search at the top uses, so the next call returns this
    // mission instead of making a second one.
    return &map.MissionStateDatas.Set(gameTaskID, std::move(mission));
}

// Works like the game task getter but needs no layout, because the mission is made from the island
// number and the row alone.
MissionValueStateData* SaveDataSystem::Get_MissionValueStateData_ActivityTask(
    int mapID, const std::string& activityTaskID) {
    MapValueStateData& map = EnsureMap(mapID);
    if (MissionValueStateData* found = map.MissionStateDatas.Find(activityTaskID))
        return found;
    const ActivityTaskData* row = SaveDataServices::SeedSource().GetActivityTaskData(activityTaskID);
    if (row == nullptr) {
        engine::Log::Warning("SaveDataSystem: activity task " + activityTaskID +
                             " has no row; no mission made");
        return nullptr;
    }
    MissionValueStateData mission =
        SaveDataServices::MissionPointSystem().CreateMissionPoint_ActivityTask(mapID, *row);
    return &map.MissionStateDatas.Set(activityTaskID, std::move(mission));
}

// Does not add the mission, but an island that is not yet recorded is seeded by the question.
bool SaveDataSystem::Contains_MissionValueStateData(int mapID, const std::string& KeyId) {
    return EnsureMap(mapID).MissionStateDatas.Contains(KeyId);
}

void SaveDataSystem::Set_MissionValueStateData(int mapID, const std::string& id, MissionValueStateData data) {
    EnsureMap(mapID).MissionStateDatas.Set(id, std::move(data));
}

// An unknown mission ID changes nothing in the mission list, though an unrecorded island is still
// seeded first.
void SaveDataSystem::Remove_MissionValueStateData(int mapID, const std::string& id) {
    EnsureMap(mapID).MissionStateDatas.Remove(id);
}

// ---- Random story events, festival

std::vector<std::string> SaveDataSystem::Get_DramaRandomValueStateDataIDList(int mapID) {
    return EnsureMap(mapID).DramaRandomStateDatas.Keys();
}

DramaRandomValueStateData& SaveDataSystem::Get_DramaRandomValueStateData(int mapID, const std::string& id) {
    return FindOrCreate(EnsureMap(mapID).DramaRandomStateDatas, id,
                        [&] { return DramaRandomValueStateData(id); });
}

void SaveDataSystem::Set_DramaRandomValueStateData(int mapID, const std::string& id,
                                                   DramaRandomValueStateData data) {
    EnsureMap(mapID).DramaRandomStateDatas.Set(id, std::move(data));
}

void SaveDataSystem::Remove_DramaRandomValueStateData(int mapID, const std::string& id) {
    EnsureMap(mapID).DramaRandomStateDatas.Remove(id);
}

void SaveDataSystem::Clear_DramaRandomValueStateData(int mapID) {
    EnsureMap(mapID).DramaRandomStateDatas.Clear();
}

// The festival is a direct member of the island record, so it exists as soon as the island does
// and needs no key of its own.
FestivalValueStateData& SaveDataSystem::Get_FestivalValueStateData(int mapID) {
    return EnsureMap(mapID).FestivalStateData;
}

void SaveDataSystem::Set_FestivalValueStateData(int mapID, FestivalValueStateData data) {
    EnsureMap(mapID).FestivalStateData = std::move(data);
}

// Gives one pointer for each recorded island, in the save's order, and seeds no further islands.
std::vector<FestivalValueStateData*> SaveDataSystem::GetList_FestivalValueStateData() {
    std::vector<FestivalValueStateData*> festivals;
    for (auto& [id, map] : SaveData.MapValueStateDatas)
        festivals.push_back(&map.FestivalStateData);
    return festivals;
}

// ---- Island items and equipment

void SaveDataSystem::WarnItemCreation(int mapID, int itemID, bool accountItem) const {
    // An item without a row has no type to compare, so it passes without a message.
    const ItemData* row = SaveDataServices::SeedSource().GetItemData(itemID);
    if (row == nullptr)
        return;
    constexpr int TypeSpecial = 0;
    // Type 0 belongs to the account and the other types to an island. An account item with Typeid
    // 3 or an island item with Typeid 0 is logged, but its record is created all the same.
    if (accountItem && row->Typeid != TypeSpecial)
        engine::Log::Warning("Item:" + std::to_string(itemID) + " have wrong way add");
    if (!accountItem && row->Typeid == TypeSpecial)
        engine::Log::Warning("Map:" + std::to_string(mapID) + " Item:" + std::to_string(itemID) +
                             " have wrong way add");
}

ItemValueStateData& SaveDataSystem::Get_Map_ItemValueStateData(int mapID, int id) {
    // The check sits inside the creating function so that it runs when the item first appears and
    // not at each later change of its count.
    return FindOrCreate(EnsureMap(mapID).ItemStateDatas, id, [&] {
        WarnItemCreation(mapID, id, false);
        return ItemValueStateData(id, 0);
    });
}

std::vector<int> SaveDataSystem::GetIDList_Map_ItemValueStateData(int mapID) {
    return EnsureMap(mapID).ItemStateDatas.Keys();
}

// Going through the getter means an item set for the first time gets the same type check as one
// that is read; its new zero record is then overwritten.
void SaveDataSystem::Set_Map_ItemValueStateData(int mapID, ItemValueStateData data) {
    Get_Map_ItemValueStateData(mapID, data.ID) = data;
}

void SaveDataSystem::Add_Map_ItemValueStateData(int mapID, int id, int count) {
    Get_Map_ItemValueStateData(mapID, id).Cnt += count;
}

// No lower bound is applied and nothing is returned, so a caller that needs the amount to be
// present has to compare the count first.
void SaveDataSystem::Reduce_Map_ItemValueStateData(int mapID, int id, int count) {
    Get_Map_ItemValueStateData(mapID, id).Cnt -= count;
}

std::vector<std::string> SaveDataSystem::GetIDList_EquipageValueStateData(int mapID) {
    return EnsureMap(mapID).EquipageStateDatas.Keys();
}

EquipageValueStateData SaveDataSystem::Get_EquipageValueStateData(int mapID, const std::string& id) const {
    const MapValueStateData* map = SaveData.MapValueStateDatas.Find(mapID);
    const EquipageValueStateData* piece = map != nullptr ? map->EquipageStateDatas.Find(id) : nullptr;
    return piece != nullptr ? *piece : EquipageValueStateData(id);
}

// The id argument decides where the piece is stored; it is not checked against the record.
void SaveDataSystem::Set_EquipageValueStateData(int mapID, const std::string& id,
                                                EquipageValueStateData data) {
    EnsureMap(mapID).EquipageStateDatas.Set(id, std::move(data));
}

void SaveDataSystem::Remove_EquipageValueStateData(int mapID, const std::string& id) {
    EnsureMap(mapID).EquipageStateDatas.Remove(id);
}

// Serves callers that do not know the island: it walks the islands in the save's order and returns
// the first match, or null when none holds the piece. No island or piece is added.
EquipageValueStateData* SaveDataSystem::Get_EquipageValueStateData_NoMapID(const std::string& id) {
    for (auto& [mapID, map] : SaveData.MapValueStateDatas) {
        if (EquipageValueStateData* found = map.EquipageStateDatas.Find(id))
            return found;
    }
    return nullptr;
}

// ---- Account items

ItemValueStateData& SaveDataSystem::Get_ItemValueStateData(int id) {
    return FindOrCreate(SaveData.ItemValueStateDatas, id, [&] {
        // The 0 only fills the island parameter; the message for account items does not print it.
        WarnItemCreation(0, id, true);
        return ItemValueStateData(id, 0);
    });
}

std::vector<int> SaveDataSystem::GetIDList_ItemValueStateData() const {
    return SaveData.ItemValueStateDatas.Keys();
}

void SaveDataSystem::Set_ItemValueStateData(ItemValueStateData data) {
    Get_ItemValueStateData(data.ID) = data;
}

void SaveDataSystem::Add_ItemValueStateData(int id, int count) {
    Get_ItemValueStateData(id).Cnt += count;
}

void SaveDataSystem::Reduce_ItemValueStateData(int id, int count) {
    Get_ItemValueStateData(id).Cnt -= count;
}

// ---- Achievements

std::string SaveDataSystem::PlayerMissionProgressID(int conditionID, const std::string& conditionSubID) {
    // Condition 12 with sub ID "3" gives "12_3". Seeding and the counter methods share this key,
    // so they must keep building it here to find the same counter.
    return std::to_string(conditionID) + "_" + conditionSubID;
}

// An existing counter comes back with its progress intact, so calling this again does not restart
// it. Adding and setting both go through here and may therefore be the first use of a counter.
PlayerMissionProgressData& SaveDataSystem::Create_PlayerMissionProgressData(
    int conditionID, const std::string& conditionSubID) {
    return FindOrCreate(SaveData.PlayerMissionProgressDatas,
                        PlayerMissionProgressID(conditionID, conditionSubID),
                        [&] { return PlayerMissionProgressData(conditionID, conditionSubID); });
}

void SaveDataSystem::Add_PlayerMissionProgress(int conditionID, const std::string& conditionSubID,
                                               int addProgress) {
    Create_PlayerMissionProgressData(conditionID, conditionSubID).Progress += addProgress;
}

void SaveDataSystem::Set_PlayerMissionProgress(int conditionID, const std::string& conditionSubID,
                                               int progress) {
    Create_PlayerMissionProgressData(conditionID, conditionSubID).Progress = progress;
}

// A missing counter reads as 0 and is not added, which keeps this method const.
int SaveDataSystem::Get_PlayerMissionProgress(int conditionID, const std::string& conditionSubID) const {
    const PlayerMissionProgressData* found =
        SaveData.PlayerMissionProgressDatas.Find(PlayerMissionProgressID(conditionID, conditionSubID));
    return found == nullptr ? 0 : found->Progress;
}

// Resets only a counter that exists. A missing one already reads as 0, so adding it would change
// no answer.
void SaveDataSystem::Refresh_PlayerMissionProgress(int conditionID, const std::string& conditionSubID) {
    if (PlayerMissionProgressData* found =
            SaveData.PlayerMissionProgressDatas.Find(PlayerMissionProgressID(conditionID, conditionSubID)))
        found->Progress = 0;
}

PlayerMissionRewardData& SaveDataSystem::Get_PlayerMissionRewardData(const std::string& achievementID) {
    return FindOrCreate(SaveData.PlayerMissionRewardDatas, achievementID,
                        [&] { return PlayerMissionRewardData(achievementID); });
}

void SaveDataSystem::Set_PlayerMissionRewardData(const std::string& achievementID,
                                                 PlayerMissionRewardData data) {
    SaveData.PlayerMissionRewardDatas.Set(achievementID, std::move(data));
}

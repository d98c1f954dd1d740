#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "data/save/model/SaveData.h"
#include "data/save/store/ISaveStrategy.h"
#include "engine/tasks/Task.h"

// The single owner of the live player save. Accessors hand out the live records themselves and
// create a default record wherever one is asked for and missing. Main thread only.
//
// Writes are guarded: Save writes nothing before a Load or Replace of this run (so an empty live
// save never replaces a stored one) and nothing after Delete until the next Load or Replace. A
// stored document that did not read and could not be kept aside at the Load is never written over
// or deleted: each write first tries again to keep it aside and fails while it cannot. Every write
// is reported to engine::StoreHealth.
class SaveDataSystem : public Singleton<SaveDataSystem> {
public:
    static constexpr const char* PlayerMissionProgressIDFormat = "{0}_{1}";
    static constexpr std::array<int, 10> ChartUnlockValue{30, 50, 80, 100, 150, 200, 300, 400, 500, 1000};
    static constexpr int MoneyID = 100000;
    static constexpr int FreeGemID = 100001;
    static constexpr int SkipTicketID = 100003;
    static constexpr int MusicCoinID = 100004;
    // The avatars every new save has.
    static constexpr std::array<int, 3> NewSaveHeads{0, 1, 2};
    static constexpr const char* LocalReplaceLog = "本地Replace";
    static constexpr const char* CloudReplaceLog = "雲紀錄Replace";

    // True once a save was loaded or replaced in this run.
    static inline bool IsInitialReplace = false;

    SaveDataSystem();

    // ---- Life cycle
    // Loads the stored save of userID (a new, seeded one when nothing usable is stored, or when
    // the stored one belongs to another account), adds missing hunting-area missions, and merges
    // the device-local profile. A store failure fails the task and changes nothing.
    engine::Task<void> Load(std::string userID);
    // Writes the live save; nothing before the first Load/Replace of the run or after Delete.
    // False when nothing was written (a failure is logged and reported).
    bool Save();
    // Empties the stores and the document preferences; the live save stays in memory.
    void Delete();
    // Makes the server's copy live (does not write).
    void Replace(SaveData newSaveData);
    ::SaveData& GetSaveData() { return SaveData; }
    static bool IsLogged();
    bool IsDelete() const { return isDelete_; }
    // True when Save would write now.
    bool CanWrite() const { return loadedOrReplaced_ && !isDelete_; }

    // ---- Version, owner, profile, times
    const std::string& Get_AppVersion() const { return SaveData.AppVer; }
    void Set_AppVersion(std::string version) { SaveData.AppVer = std::move(version); }
    const std::string& Get_SID() const { return SaveData.SID; }
    PlayerInfoData& Get_PlayerInfoData() { return *SaveData.PlayerInfoData; }
    // Replaces the save's reference only; a null record is refused.
    void Set_PlayerInfoData(std::shared_ptr<PlayerInfoData> playerInfoData);
    std::shared_ptr<PlayerInfoData> Get_PlayerInfoDataShared() const { return SaveData.PlayerInfoData; }
    engine::DateTime Get_LoginTime() const { return SaveData.LoginTime; }
    void Set_LoginTime(engine::DateTime time) { SaveData.LoginTime = time; }
    engine::DateTime Get_RefreshPointTime() const { return SaveData.RefreshPointTime; }
    void Set_RefreshPointTime(engine::DateTime time) { SaveData.RefreshPointTime = time; }
    engine::DateTime Get_PauseTime() const { return SaveData.PauseTime; }
    void Set_PauseTime(engine::DateTime time) { SaveData.PauseTime = time; }
    engine::DateTime Get_LeaveTime() const { return SaveData.LeaveTime; }
    void Set_LeaveTime(engine::DateTime time) { SaveData.LeaveTime = time; }

    // ---- Songs, charts, music coins, main progress
    bool Have_SongUnlock(int ID) const;
    bool Have_ChartUnlock(int sid, int Diff) const;
    int Get_MusicCoin();
    int Get_DailyMusicCoin() const;
    int Get_DailyMusicCoinMax() const;
    int Add_DailyMusicCoin(int add);
    engine::Task<bool> Buy_ChartUnlock(int SID, int Diff, int CoinLv);
    engine::Task<void> SetMainProgress(int ToProgress);

    // ---- Characters and works
    std::vector<int> GetIDList_CharacterValueStateData() const;
    CharacterValueStateData& Get_CharacterValueStateData(int id);
    void Set_CharacterValueStateData(CharacterValueStateData data);
    bool Have_CharacterValueStateData(int id) const;
    bool IsAllCharacterWorking(int mapID);
    WorkValueStateData& Get_WorkValueStateData(int charID);
    void Set_WorkValueStateData(int charID, WorkValueStateData data);
    void Remove_WorkValueStateData(int charID);
    bool Have_WorkValueStateData(int charID) const;

    // ---- Islands, areas, buildings, research
    MapValueStateData& Get_MapValueStateData(int id);
    std::vector<int> Get_MapIDList() const;
    std::vector<MapValueStateData*> GetList_MapValueStateData();
    void Set_MapValueStateData(MapValueStateData data);
    std::vector<AreaValueStateData*> Get_ListAreaValueStateData(int mapID);
    AreaValueStateData& Get_AreaValueStateData(int mapID, int areaID);
    void Set_AreaValueStateData(int mapID, AreaValueStateData data);
    BuildingValueStateData& Get_BuildingValueStateData(int mapID, int buildingID);
    void Set_BuildingValueStateData(int mapID, BuildingValueStateData data);
    std::vector<BuildingValueStateData*> Get_ListBuildingValueStateData(int mapID);
    ResearchValueStateData& Get_ResearchValueStateData(int mapID, int id);
    void Set_ResearchValueStateData(int mapID, int id, ResearchValueStateData data);

    // ---- Missions
    std::vector<std::string> Get_MissionValueStateDataIDList(int mapID);
    MissionValueStateData& Get_MissionValueStateData(int mapID, const std::string& id);
    MissionValueStateData& Get_MissionValueStateData(const WorkValueStateData& work);
    MissionValueStateData& Get_MissionValueStateData_AreaExplore(const WorkValueStateData& work);
    MissionValueStateData& Get_MissionValueStateData_BuildingUpgrade(const WorkValueStateData& work);
    MissionValueStateData& Get_MissionValueStateData_Festival(const WorkValueStateData& work);
    // Null (with a warning) when the task has no row or no point on the island's layout.
    MissionValueStateData* Get_MissionValueStateData_GameTask(int mapID, const std::string& gameTaskID);
    // Null (with a warning) when the task has no row.
    MissionValueStateData* Get_MissionValueStateData_ActivityTask(int mapID,
                                                                  const std::string& activityTaskID);
    bool Contains_MissionValueStateData(int mapID, const std::string& KeyId);
    void Set_MissionValueStateData(int mapID, const std::string& id, MissionValueStateData data);
    void Remove_MissionValueStateData(int mapID, const std::string& id);

    // ---- Random story events, festival
    std::vector<std::string> Get_DramaRandomValueStateDataIDList(int mapID);
    DramaRandomValueStateData& Get_DramaRandomValueStateData(int mapID, const std::string& id);
    void Set_DramaRandomValueStateData(int mapID, const std::string& id, DramaRandomValueStateData data);
    void Remove_DramaRandomValueStateData(int mapID, const std::string& id);
    void Clear_DramaRandomValueStateData(int mapID);
    FestivalValueStateData& Get_FestivalValueStateData(int mapID);
    void Set_FestivalValueStateData(int mapID, FestivalValueStateData data);
    std::vector<FestivalValueStateData*> GetList_FestivalValueStateData();

    // ---- Island items and equipment
    ItemValueStateData& Get_Map_ItemValueStateData(int mapID, int id);
    std::vector<int> GetIDList_Map_ItemValueStateData(int mapID);
    void Set_Map_ItemValueStateData(int mapID, ItemValueStateData data);
    void Add_Map_ItemValueStateData(int mapID, int id, int count);
    void Reduce_Map_ItemValueStateData(int mapID, int id, int count);
    std::vector<std::string> GetIDList_EquipageValueStateData(int mapID);
    EquipageValueStateData& Get_EquipageValueStateData(int mapID, const std::string& id);
    void Set_EquipageValueStateData(int mapID, const std::string& id, EquipageValueStateData data);
    void Remove_EquipageValueStateData(int mapID, const std::string& id);
    EquipageValueStateData* Get_EquipageValueStateData_NoMapID(const std::string& id);

    // ---- Account items
    ItemValueStateData& Get_ItemValueStateData(int id);
    std::vector<int> GetIDList_ItemValueStateData() const;
    void Set_ItemValueStateData(ItemValueStateData data);
    void Add_ItemValueStateData(int id, int count);
    void Reduce_ItemValueStateData(int id, int count);

    // ---- Achievements
    PlayerMissionProgressData& Create_PlayerMissionProgressData(int conditionID,
                                                                const std::string& conditionSubID);
    void Add_PlayerMissionProgress(int conditionID, const std::string& conditionSubID, int addProgress);
    void Set_PlayerMissionProgress(int conditionID, const std::string& conditionSubID, int progress);
    int Get_PlayerMissionProgress(int conditionID, const std::string& conditionSubID) const;
    void Refresh_PlayerMissionProgress(int conditionID, const std::string& conditionSubID);
    PlayerMissionRewardData& Get_PlayerMissionRewardData(const std::string& achievementID);
    void Set_PlayerMissionRewardData(const std::string& achievementID, PlayerMissionRewardData data);
    static std::string PlayerMissionProgressID(int conditionID, const std::string& conditionSubID);

    // ---- Seeding
    // The first campfire orders of a campfire on the island: four slots for different characters
    // while the order table offers them; a slot with no candidate left holds -1 (with a warning).
    BuildingCampfireValueStateData MathDefaultQuest(int mapID) const;
    // Fills the building's campfire orders.
    void MathDefaultQuest(int mapID, BuildingValueStateData& building) const;
    // Adds the hunting-area missions an island lacks, for every playable island (seeding missing ones).
    void MathDefaultHuntArea();
    void UpdateMapDataSetting() { MathDefaultHuntArea(); }
    // Adds to the live save what a new player's save holds and it lacks (NewPlayerSave's records).
    void NewDataManage();
    // A new player's save, made from the data tables and the island layouts alone: the avatars 0 to
    // 2, every playable island seeded from its layout (areas, buildings, first campfire orders,
    // hunting-area missions), characters 0 and 1, a counter of every player-mission condition and a
    // reward record of every achievement, the application version. The device's new save and the
    // development server's new user both start from it.
    ::SaveData NewPlayerSave(std::string userID) const;
    // The record of a new island seeded from its layout (not stored).
    MapValueStateData SeedMapValueStateData(int mapID) const;
    // Islands the save holds with neither an area nor a building (seeded while their layout was not
    // loaded yet) get their layout's seed records, then the hunting missions are added. Saves and
    // answers true when anything was added.
    bool SeedIslandsFromLayouts();

    // The live save; prefer the accessors.
    ::SaveData SaveData;

private:
    // Ok when nothing stored waits to be kept aside, or it now is.
    engine::FileWriteResult KeepUnreadDocumentAside(ISaveStrategy& store);
    MapValueStateData& EnsureMap(int mapID);
    void AddNewPlayerRecords(::SaveData& save) const;
    // The hunting-area missions the island's layout names and its record lacks.
    static void AddHuntAreaMissions(MapValueStateData& map);
    void MakeLive(::SaveData saveData);
    void WarnItemCreation(int mapID, int itemID, bool accountItem) const;

    bool isDelete_ = false;
    bool loadedOrReplaced_ = false;
    // The kind of copy the stored document still needs before anything writes over it.
    std::optional<std::string> keepAsideBeforeWrite_;
};

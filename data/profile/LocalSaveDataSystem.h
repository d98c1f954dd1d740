#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/eLoginPlatform.h"
#include "data/profile/LocalSaveData.h"
#include "engine/storage/KeptAside.h"
#include "engine/tasks/Task.h"

// The static owner of the device-local profile: its store, the account fields, the cached server
// tables and pending payments, the merge with the live save, the ownership checks, the feature
// gates and the main-progress steps. Main thread only.
class LocalSaveDataSystem {
public:
    static constexpr const char* ParseFailedWarning = "格式錯誤";
    // Where earlier versions kept an unreadable profile text (moved to a kept-aside copy at load).
    static constexpr const char* OldUnreadableKey = "LocalSaveFile.unreadable";
    // Kind of the copy kept when a fresh save of another account replaces the profile's record.
    static constexpr const char* OtherAccountKind = "other";
    static constexpr const char* MainProgressLog = "MainProgress";
    static constexpr const char* FirstLobbyDialogue = "M0_2_0";

    static constexpr int ProgressGameTasks = 2;
    static constexpr int ProgressMissionPoint = 4;
    static constexpr int ProgressCampfire = 4;
    static constexpr int ProgressExploreAreas = 6;
    static constexpr int ProgressFarmland = 8;
    static constexpr int ProgressMapEventPointRandom = 9;
    static constexpr int ProgressHouse = 10;
    static constexpr float ExplorationRating = 0.3f;

    // ---- State
    static inline std::optional<LocalSaveData> data;
    static inline bool Isinitialized = false;
    static inline bool IsInitialMerge = true;
    static inline bool IsNeedReFetchData = false;
    static inline std::vector<int> SongPackSong;
    static inline std::vector<int> EventSong;
    static inline std::vector<int> EventChartN;
    static inline std::vector<int> EventChartH;
    static inline std::vector<int> EventChartM;
    static inline std::vector<int> EventChartSP;

    // ---- Storage
    // Reads the profile (a new one when absent or unreadable) and moves a legacy password into
    // protected storage: the document keeps it until protected storage holds it. A text that does not read,
    // wholly or in part, is logged and kept aside (engine::KeptAside, next to the preference file) before
    // anything can overwrite it.
    static void Load();
    // Writes the whole profile; nothing before it was loaded.
    static void Save();
    // Deletes the stored profile and the protected password; the profile in memory stays.
    static void Delete();
    // Whether the password went from protected storage with the latest Delete (true when there was
    // none); the log says where it stayed.
    static engine::Task<bool> PasswordRemoved();
    static std::vector<uint8_t> GetTempActivityTaskTable();
    static void SetTempActivityTaskTable(std::vector<uint8_t> bytes);

    // ---- Account fields (none of the setters saves)
    static std::string AccountID();
    static void SetAccountID(std::string id);
    static std::string Email();
    static void SetEmail(std::string email);
    // The password as protected storage gave it or the last set asked ("" before it was read).
    static std::string EmailPassword();
    // The password once protected storage has answered.
    static engine::Task<std::string> ReadEmailPassword();
    // Puts the password into protected storage (the keyring, else the owner-only file) off the main
    // thread; `kept` gets, on the main thread, whether it is held there. An empty value removes it.
    static void SetEmailPassword(std::string password, std::function<void(bool)> kept = {});
    static eLoginPlatform LoginPlatform();
    static void SetLoginPlatform(eLoginPlatform platform);
    // The stored list itself (callers add and then Save); an empty list while not loaded.
    static std::vector<int>& AnnouncementIDSeen();
    static void SetAnnouncementIDSeen(std::vector<int> ids);

    // ---- Pending payments (each change writes the profile)
    static void Add_LocalIapData(IAP_Result record);
    static void Clear_LocalIapData();
    // A copy of the newest record; an empty record when there is none.
    static IAP_Result Get_LocalIAPData_Last();
    static std::vector<IAP_Result>& GetList_LocalIAPData();
    static void Remove_LocalIapData_Last();
    // By transaction id: the record (null when none holds it), and its removal (false when none did;
    // nothing is written then).
    static const IAP_Result* Find_LocalIapData(const std::string& transactionID);
    static bool Remove_LocalIapData(const std::string& transactionID);

    // ---- Initialisation and merge
    static void initialization();
    static void MergeLocalData();
    // Before the first merge of the run: the stored profile's player record, for a fresh save of
    // userID made because no usable save was stored; null once merged or when the profile was
    // signed in with another account (its document is then kept aside).
    static std::shared_ptr<::PlayerInfoData> StoredPlayerInfoData(const std::string& userID);
    static bool PlayerInfoDataUpdate(bool isSave);
    static void ResetSongPageSong();
    static void ResetEventSongChart();

    // ---- Profile record: the live save's once a save was loaded or replaced, else the mirror
    static ::PlayerInfoData& PlayerInfoData();
    static std::string NickName();
    static void SetNickName(std::string name);
    static int PlayerHeadId();
    static void SetPlayerHeadId(int id);
    static const std::vector<int>& PlayerHeadList() { return PlayerInfoData().PlayerHeadList; }
    static const std::vector<std::string>& PurchasedIDList() { return PlayerInfoData().PurchasedIDList; }
    static const std::vector<int>& SongUnlockList() { return PlayerInfoData().SongUnlockList; }
    static const std::vector<int>& ChartNUnlockList() { return PlayerInfoData().ChartNUnlockList; }
    static const std::vector<int>& ChartHUnlockList() { return PlayerInfoData().ChartHUnlockList; }
    static const std::vector<int>& ChartMUnlockList() { return PlayerInfoData().ChartMUnlockList; }
    static const std::vector<int>& ChartSPUnlockList() { return PlayerInfoData().ChartSPUnlockList; }
    static const std::vector<int>& SearchPointUnlockList() { return PlayerInfoData().SearchPointUnlockList; }
    static const std::vector<std::string>& DialogueUnlcokList() {
        return PlayerInfoData().DialogueUnlcokList;
    }
    static int DailyMusicCoin() { return PlayerInfoData().DailyMusicCoin; }
    static int DailyMusicCoinLv() { return PlayerInfoData().DailyMusicCoinLv; }
    static int MainProgress() { return PlayerInfoData().MainProgress; }

    // ---- Ownership checks
    static bool Have_PlayerHead(int ID);
    static bool Have_SongUnlock(int ID);
    static bool Have_ChartUnlock(int sid, int Diff);
    static bool Have_ChartUnlockMap(int sid, int Diff);
    static bool Have_EventUnlock(const std::string& ID);

    // ---- Feature gates
    static bool Enable_Exploration();
    static bool Enable_Store();
    static bool Enable_GameTasks();
    static bool Enable_MissionPoint();
    static bool Enable_BuildingCampfire();
    static bool Enable_ExploreAreas();
    static bool Enable_BuildingFarmland();
    static bool Enable_MapEventPointRandom();
    static bool Enable_BuildingHouse();
    static bool Enable_DramaPointRandom() { return false; }
    static bool Enable_BuildingLookout() { return false; }
    static bool Enable_BuildingInstitute() { return false; }

    // ---- Main-progress steps
    // At the lobby's start: 0 -> 1 with the first dialogue; the callback gets whether it played.
    static engine::Task<bool> MainProgressNextLobby(std::function<void(bool)> callback);
    // At island entry: the notice and tutorial of the step reached; the callback runs at the end.
    static void MainProgressNextMap(std::function<void()> callback);
    static void PushProgressBuilding();
    // After a game task: 1 -> 2.
    static void PushProgressGameTasks();
    static void MissionPointFinishEvent();
    static void HuntAreaFinishEvent();
    // The "UI" entry naming what moves the main progress on from where it stands: the island entered
    // again ("MNext_Return"), a hunt ("MNext_Hunt", or "MNext_HuntUnderWay" while a character is
    // hunting), a game task ("MNext_GameTask") or another work ("MNext_Work"); nullptr once no step is
    // left.
    static const char* NextStepKey();
    // Whether a character of the save is on a hunt (running or waiting to be collected).
    static bool AnyoneHunting();

    // Forgets everything (engine resets call it).
    static void Reset();

private:
    static void EnsureResetHook();
    static void MigrateLegacyMembers(const std::string& text);
    // A legacy password protected storage does not hold yet: the document keeps it meanwhile.
    static inline std::optional<std::string> legacyPassword_;
    // The path the profile's kept-aside copies are named after.
    static std::filesystem::path AsideBase();
    static engine::KeptAsideResult KeepAside(const std::string& text);
    static void MoveOldUnreadableCopy();
    static void SetProgress(int target);
    static bool CanAdvance();
};

/*
 * Holds the live save of the run and moves it between memory and the store. Load or Replace must
 * come first: both go through MakeLive, which allows writing, while Delete blocks it until the
 * next MakeLive. A stored document that could not be used is remembered in keepAsideBeforeWrite_
 * and put aside before the first write or deletion touches it. Gameplay calls check and change the
 * profile in memory, then call Save.
 */
#include "data/save/SaveDataSystem.h"

#include <algorithm>
#include <cerrno>

#include "core/base/SingletonReset.h"
#include "core/services/CoreServices.h"
#include "core/settings/PreferenceSystem.h"
#include "data/save/services/SaveDataServices.h"
#include "data/save/store/SaveDocument.h"
#include "engine/base/Log.h"
#include "engine/storage/StoreHealth.h"

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

SaveDataSystem::SaveDataSystem() {
    // The flag belongs to the run: the engine reset that forgets the instance clears it too.
    static bool resetRegistered = false;
    // The instance can be made again after a reset, so the static guard keeps one hook however
    // often the constructor runs.
    if (!resetRegistered) {
        resetRegistered = true;
        SingletonReset::Register([] { IsInitialReplace = false; });
    }
}

engine::Task<void> SaveDataSystem::Load(std::string userID) {
    std::unique_ptr<ISaveStrategy> store = ISaveStrategy::GetSaveStrategy();
    LoadSaveDataResult result = co_await store->Load(userID);
    // Nothing usable was stored: the profile's own record carries on into the fresh save.
    const bool storeGaveNothing = result.IsNew;
    const std::string& storedOwner = result.SaveData.SID;
    // A save is foreign only when both IDs are known and differ: stored "A" loaded for "B" is
    // replaced, while an empty ID on either side lets the stored save through.
    if (!result.IsNew && !storedOwner.empty() && !userID.empty() && storedOwner != userID) {
        const engine::KeptAsideResult kept =
            store->KeepAside(SaveDocument::Write(result.SaveData), ISaveStrategy::OtherAccountKind);
        engine::Log::Warning(
            "SaveDataSystem: the stored save belongs to another account; a new save is used" +
            (kept ? "; the stored one is kept as " + kept.path.string() : std::string()));
        std::optional<std::string> keepBeforeWrite = std::move(result.KeepAsideBeforeWrite);
        if (!kept) {
            engine::Log::Error("SaveDataSystem: the other account's save could not be kept aside: " +
                               kept.error);
            // The copy failed, so the stored file is still the only one. Marking it here makes the
            // next Save or Delete try again before touching it.
            keepBeforeWrite = ISaveStrategy::OtherAccountKind;
        }
        result = LoadSaveDataResult{ISaveStrategy::NewData(userID), true, std::move(keepBeforeWrite)};
    }
    // Uses the flag taken before the account check, since result.IsNew is also true after a
    // foreign save was swapped out; in that case the profile's record is not consulted.
    if (storeGaveNothing) {
        if (std::shared_ptr<PlayerInfoData> kept =
                SaveDataServices::ProfileMerge().StoredPlayerInfoData(userID))
            result.SaveData.PlayerInfoData = std::move(kept);
    }
    MakeLive(std::move(result.SaveData));
    keepAsideBeforeWrite_ = std::move(result.KeepAsideBeforeWrite);
    if (result.IsNew)
        NewDataManage();
    UpdateMapDataSetting();
    engine::Log::Warning(LocalReplaceLog);
    IsInitialReplace = true;
    SaveDataServices::ProfileMerge().MergeLocalData();
}

bool SaveDataSystem::Save() {
    if (isDelete_)
        return false;
    // Without this guard, a Save before Load would write the empty starting data over the stored
    // save.
    if (!loadedOrReplaced_) {
        engine::Log::Warning("SaveDataSystem: the save is not loaded yet; nothing is written");
        return false;
    }
    SaveData.AppVer = SaveDataServices::ApplicationVersion();
    std::unique_ptr<ISaveStrategy> store = ISaveStrategy::GetSaveStrategy();
    // The write happens only if this step succeeds; its error is otherwise reported in the same
    // way as a failed write.
    engine::FileWriteResult written = KeepUnreadDocumentAside(*store);
    if (written)
        written = store->Save(SaveData);
    if (!written) {
        engine::Log::Error("SaveDataSystem: the save could not be written: " + written.error);
        engine::StoreHealth::ReportFailed(store->DocumentPath(), written.error, written.errorNumber);
        return false;
    }
    engine::StoreHealth::ReportWritten(store->DocumentPath());
    return true;
}

// Succeeds at once when nothing is pending. The caller must not write or delete after a failure,
// because the stored document would be lost.
engine::FileWriteResult SaveDataSystem::KeepUnreadDocumentAside(ISaveStrategy& store) {
    if (!keepAsideBeforeWrite_)
        return {true, {}};
    const engine::KeptAsideResult kept = store.KeepStoredAside(*keepAsideBeforeWrite_);
    if (!kept)
        return {false,
                "the stored save did not read and cannot be kept aside (" + kept.error +
                    "); it is not written over",
                EEXIST};
    if (!kept.path.empty())
        engine::Log::Warning("SaveDataSystem: the stored save that did not read is kept as " +
                             kept.path.string());
    // Cleared only on success, so a failed attempt is repeated at the next Save or Delete.
    keepAsideBeforeWrite_.reset();
    return {true, {}};
}

void SaveDataSystem::Delete() {
    if (isDelete_)
        return;
    std::unique_ptr<ISaveStrategy> store = ISaveStrategy::GetSaveStrategy();
    const engine::FileWriteResult keptAside = KeepUnreadDocumentAside(*store);
    // If the unread document could not be put aside, the store is left alone and that error is
    // logged; the preferences are still cleared and saving still stops.
    const engine::FileWriteResult deleted = keptAside ? store->Delete() : keptAside;
    if (!deleted)
        engine::Log::Error("SaveDataSystem: the save could not be deleted: " + deleted.error);
    PreferenceSystem::DeleteAll();
    isDelete_ = true;
}

// A pending keepAsideBeforeWrite_ stays in force, so the first Save of the replacement still puts
// the unread document aside.
void SaveDataSystem::Replace(::SaveData newSaveData) {
    MakeLive(std::move(newSaveData));
    engine::Log::Warning(CloudReplaceLog);
    IsInitialReplace = true;
    SaveDataServices::ProfileMerge().MergeLocalData();
}

void SaveDataSystem::MakeLive(::SaveData saveData) {
    SaveData = std::move(saveData);
    // The getters dereference the profile without a check, so it must not be null once a save is
    // live.
    if (!SaveData.PlayerInfoData)
        SaveData.PlayerInfoData = std::make_shared<PlayerInfoData>();
    loadedOrReplaced_ = true;
    // A new sign-in after a sign-out in the same run writes again.
    isDelete_ = false;
}

bool SaveDataSystem::IsLogged() {
    return CoreServices::AccountManager().AuthUser() != nullptr;
}

void SaveDataSystem::Set_PlayerInfoData(std::shared_ptr<PlayerInfoData> playerInfoData) {
    // Keeps the same rule as MakeLive: the current profile stays rather than becoming null.
    if (!playerInfoData) {
        engine::Log::Warning("SaveDataSystem: a null profile is not taken");
        return;
    }
    SaveData.PlayerInfoData = std::move(playerInfoData);
}

bool SaveDataSystem::Have_SongUnlock(int ID) const {
    return Contains(SaveData.PlayerInfoData->SongUnlockList, ID);
}

bool SaveDataSystem::Have_ChartUnlock(int sid, int Diff) const {
    const std::vector<int>* list = SaveData.PlayerInfoData->ChartUnlockList(Diff);
    // A difficulty without a list counts as locked.
    return list != nullptr && Contains(*list, sid);
}

int SaveDataSystem::Get_MusicCoin() {
    return SaveDataServices::ItemManager().MusicCoinCount();
}

int SaveDataSystem::Get_DailyMusicCoin() const {
    return SaveData.PlayerInfoData->DailyMusicCoin;
}

int SaveDataSystem::Get_DailyMusicCoinMax() const {
    // Level 0 allows 500 coins a day, level 2 allows 2 * 50 + 500 = 600.
    return SaveData.PlayerInfoData->DailyMusicCoinLv * 50 + 500;
}

// Returns the amount really added, which the daily cap may cut. With a cap of 500 and 480 already
// earned, a call with 50 adds and returns 20, and the next one returns 0.
int SaveDataSystem::Add_DailyMusicCoin(int add) {
    PlayerInfoData& profile = Get_PlayerInfoData();
    const int cap = Get_DailyMusicCoinMax();
    if (profile.DailyMusicCoin >= cap)
        return 0;
    if (profile.DailyMusicCoin + add > cap)
        add = cap - profile.DailyMusicCoin;
    profile.DailyMusicCoin += add;
    SaveDataServices::ItemManager().AddItem(0, MusicCoinID, add);
    Save();
    return add;
}

// Every check comes before the first change, so a refusal costs nothing. CoinLv is an index into
// ChartUnlockValue and must lie within it; a chart already unlocked is refused, so it is not
// charged twice.
engine::Task<bool> SaveDataSystem::Buy_ChartUnlock(int SID, int Diff, int CoinLv) {
    if (CoinLv < 0 || CoinLv >= static_cast<int>(ChartUnlockValue.size()))
        co_return false;
    std::vector<int>* list = Get_PlayerInfoData().ChartUnlockList(Diff);
    if (list == nullptr) {
        engine::Log::Warning("SaveDataSystem: no chart unlock list for difficulty " + std::to_string(Diff));
        co_return false;
    }
    if (Contains(*list, SID))
        co_return false;
    const int price = ChartUnlockValue[static_cast<size_t>(CoinLv)];
    if (Get_MusicCoin() < price)
        co_return false;
    SaveDataServices::ItemManager().ReduceItem(0, MusicCoinID, price);
    list->push_back(SID);
    Save();
    co_return true;
}

engine::Task<void> SaveDataSystem::SetMainProgress(int ToProgress) {
    PlayerInfoData& profile = Get_PlayerInfoData();
    // Progress does not go back: at 7, a call with 5 leaves 7, though the save is still written.
    profile.MainProgress = std::max(profile.MainProgress, ToProgress);
    Save();
    co_return;
}

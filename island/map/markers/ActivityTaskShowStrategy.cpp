/*
 * Decides whether an activity task is hidden by passing its id along a fixed chain of checks.
 * CheckIsHide enters at the version check; each link either logs a line and returns true, which
 * ends the chain, or creates the next link and returns its answer. The last link returns false, so
 * a task shows only when every condition before it holds. The links share no state and look up the
 * task by id again.
 */
#include "island/map/markers/ActivityTaskShowStrategy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/settings/BaseSetting.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "island/base/api/IslandGameAPI.h"
#include "player/items/EtcItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "songs/SongLib.h"

namespace {

// Each link names its follower here, so adding or moving a check means changing the link before it
// too.
template <typename Next>
bool Pass(const std::string& id) {
    return Next().IsHide(id);
}

// Returns true, meaning hidden, so a check can log and answer in one statement.
bool Fail(const std::string& line) {
    engine::Log::Message(line);
    return true;
}

// Replaces the first occurrence of each key and skips a key the format lacks.
std::string Line(const char* format, const std::string& id, const std::string& value) {
    std::string text(format);
    const auto put = [&text](const std::string& key, const std::string& with) {
        const size_t at = text.find(key);
        if (at != std::string::npos)
            text.replace(at, key.size(), with);
    };
    put("{0}", id);
    put("{1}", value);
    return text;
}

// An id without a row gets a shared default row, so the checks can read its fields without testing
// for null.
const ActivityTaskData& Row(const std::string& id) {
    static const ActivityTaskData empty{};
    const ActivityTaskData* row = TableManager::ActivityTaskTable.GetData(id);
    return row != nullptr ? *row : empty;
}

}  // namespace

bool IActivityTaskShowStrategy::CheckIsHide(const std::string& id) {
    return ActivityTaskShowStrategy_Version().IsHide(id);
}

bool ActivityTaskShowStrategy_Version::IsHide(const std::string& id) {
    // Rounded to one decimal, so float noise or extra digits do not count: 1.24 becomes 12.4, then
    // 12, then 1.2. Only a version above the app's hides the task.
    const float version = std::nearbyint(Row(id).Ver * 10.0f) * 0.1f;
    if (version > BaseSetting::Instance()._appVer.Ver) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(version));
        return Fail(Line("{0} 當前版號過小 {1}", id, text));
    }
    return Pass<ActivityTaskShowStrategy_CheckArea>(id);
}

bool ActivityTaskShowStrategy_CheckArea::IsHide(const std::string& id) {
    const int areaID = Row(id).Areaid;
    // The area is looked up on the current island, so the answer can change when the player moves
    // to another one.
    const AreaValueStateData& area = IslandGameAPI::AreaManager()->AreaManager_Getter().GetAreaValueStateData(
        MapManager::NowMapID(), areaID);
    if (!area.IsUnlock())
        return Fail(Line("{0} 區域未解鎖 {1}", id, std::to_string(areaID)));
    return Pass<ActivityTaskShowStrategy_CheckStartTime>(id);
}

bool ActivityTaskShowStrategy_CheckStartTime::IsHide(const std::string& id) {
    const engine::DateTime start = TableManager::ActivityTaskTable.StartTime_UTC(id);
    // The start moment itself already counts as open.
    if (engine::DateTime::UtcNow() < start)
        return Fail(Line("{0} 活動時間尚未開始 {1}", id, start.ToIsoString()));
    return Pass<ActivityTaskShowStrategy_CheckEndTime>(id);
}

bool ActivityTaskShowStrategy_CheckEndTime::IsHide(const std::string& id) {
    if (!TableManager::ActivityTaskTable.IsUnlimitDay(id)) {
        const engine::DateTime end = TableManager::ActivityTaskTable.EndTime_UTC(id);
        // The end moment is already closed: a task ending at 12:00 is hidden from 12:00 on. Tasks
        // without a day limit skip this and their end time is not read.
        if (engine::DateTime::UtcNow() >= end)
            return Fail(Line("{0} 活動時間已經結束 {1}", id, end.ToIsoString()));
    }
    return Pass<ActivityTaskShowStrategy_CheckCharacter>(id);
}

bool ActivityTaskShowStrategy_CheckCharacter::IsHide(const std::string& id) {
    const ActivityTaskData& row = Row(id);
    // Limit selects which of this check and the next two applies, and what Limitid refers to: 1 a
    // character, 2 a player head, 3 a song pack. With another value all three pass.
    if (row.Limit == 1) {
        const std::vector<int> owned = SaveDataSystem::Instance().GetIDList_CharacterValueStateData();
        if (std::find(owned.begin(), owned.end(), row.Limitid) == owned.end())
            return Fail(Line("{0} 沒有角色 {1}", id, std::to_string(row.Limitid)));
    }
    return Pass<ActivityTaskShowStrategy_CheckPlayerHead>(id);
}

bool ActivityTaskShowStrategy_CheckPlayerHead::IsHide(const std::string& id) {
    const ActivityTaskData& row = Row(id);
    if (row.Limit == 2 && !PlayerInfoManager::Have_PlayerHead(row.Limitid))
        return Fail(Line("{0} 沒有玩家頭像 {1}", id, std::to_string(row.Limitid)));
    return Pass<ActivityTaskShowStrategy_CheckSongPack>(id);
}

bool ActivityTaskShowStrategy_CheckSongPack::IsHide(const std::string& id) {
    const ActivityTaskData& row = Row(id);
    if (row.Limit == 3) {
        // Purchases are looked up by product name, so Limitid 7 asks for "SongPack7".
        const std::string product = "SongPack" + std::to_string(row.Limitid);
        if (!PlayerInfoManager::Have_PurchasedID(product))
            return Fail(Line("{0} 沒有曲包 {1}", id, product));
    }
    return Pass<ActivityTaskShowStrategy_CheckSongUnlockOrOpen>(id);
}

bool ActivityTaskShowStrategy_CheckSongUnlockOrOpen::IsHide(const std::string& id) {
    const ActivityTaskData& row = Row(id);
    // Only the first reward is examined, and both lists need an entry because front() on an empty
    // vector is undefined.
    if (!row.Itemidlist.empty() && !row.Itemcountlist.empty()) {
        const int reward = row.Itemidlist.front();
        // For a song or a sheet the count field carries the song's id; for other rewards the value
        // goes unused.
        const int song = row.Itemcountlist.front();
        if (reward == EtcItemManager::ID_Song && !SongLib::CheckIsSongOpen(song))
            return Fail("歌曲未開放");
        static constexpr const char* SheetLines[] = {"譜面N未開放", "譜面H未開放", "譜面M未開放",
                                                     "譜面S未開放"};
        // Relies on the four sheet ids being consecutive and in the order of SheetLines.
        if (reward >= EtcItemManager::ID_SongSheet_N && reward <= EtcItemManager::ID_SongSheet_N + 3) {
            const int sheet = reward - EtcItemManager::ID_SongSheet_N;
            // The sheet index is shifted by 2 for the unlock check: ID_SongSheet_N + 1 gives sheet
            // 1, asks with 3 and logs the H line. An unlocked sheet still hides the task while its
            // song is not open.
            if (!SongLib::CheckIsUnlockedSong(song, sheet + 2) || !SongLib::CheckIsSongOpen(song))
                return Fail(SheetLines[sheet]);
        }
    }
    return Pass<ActivityTaskShowStrategy_Final>(id);
}

bool ActivityTaskShowStrategy_Final::IsHide(const std::string&) {
    return false;
}

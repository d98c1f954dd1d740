/*
 * Keeps the mission counters in the live save and announces their changes. Each Count method turns
 * a game event into a condition and sub-condition, then uses SetProgress for a highest value or
 * AddProgress for a running tally. Both find or create the record under the same joined key. The
 * event carries the two ids but not the value, so a listener has to look the value up.
 */
#include "player/profile/PlayerMissionCounters.h"

#include <array>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"

namespace {

// Condition 1 with sub "2" gives "1_2". Counters in the save are found by this text, so another
// format would miss the existing ones.
std::string Key(int conditionID, const std::string& conditionSubID) {
    return std::to_string(conditionID) + "_" + conditionSubID;
}

SaveData& Save() {
    return SaveDataSystem::Instance().SaveData;
}

}  // namespace

void PlayerMissionCounters::SetProgress(int conditionID, const std::string& conditionSubID, int progress) {
    auto [record, added] = Save().PlayerMissionProgressDatas.FindOrAdd(Key(conditionID, conditionSubID));
    // A new record takes its ids here and accepts whatever value comes, even 0; only an existing
    // one is compared. With 5 stored, 4 is dropped, 5 is announced again and 7 replaces it.
    if (added)
        record = PlayerMissionProgressData(conditionID, conditionSubID);
    else if (progress < record.Progress)
        return;
    record.Progress = progress;
    PlayerMissionEvents::OnPlayerMissionProgressUpdate().Invoke(conditionID, conditionSubID);
}

void PlayerMissionCounters::AddProgress(int conditionID, const std::string& conditionSubID, int addProgress) {
    auto [record, added] = Save().PlayerMissionProgressDatas.FindOrAdd(Key(conditionID, conditionSubID));
    if (added)
        record = PlayerMissionProgressData(conditionID, conditionSubID);
    // There is no comparison here, so each call writes and announces, even when the amount is 0.
    record.Progress += addProgress;
    PlayerMissionEvents::OnPlayerMissionProgressUpdate().Invoke(conditionID, conditionSubID);
}

// Looks up without adding, so reading an unknown counter gives 0 and leaves the save as it was.
int PlayerMissionCounters::GetProgress(int conditionID, const std::string& conditionSubID) {
    const PlayerMissionProgressData* record =
        Save().PlayerMissionProgressDatas.Find(Key(conditionID, conditionSubID));
    return record != nullptr ? record->Progress : 0;
}

void PlayerMissionCounters::CountWork(const char* workSub) {
    AddProgress(Condition_Work, workSub, 1);
}

// Recounts everything from the profile instead of adding one, so repeated calls cannot count an
// item twice.
void PlayerMissionCounters::CountGallery() {
    const PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    // Materials, props and equipment by the item kind the gallery sorts them by.
    std::array<int, 4> met{};
    // Slot 0 holds the search points; the other slots are indexed by item kind, so the kinds let
    // through below must fit the array.
    met[0] = static_cast<int>(profile.SearchPointUnlockList.size());
    for (const auto& [key, info] : profile.ItemInfoStateDatas) {
        const ItemData* row = TableManager::ItemTable.GetData(info.ID);
        // An item without a table row, or of another kind, is left out.
        if (row != nullptr && row->Typeid >= ItemTable::Type_Material &&
            row->Typeid <= ItemTable::Type_Equipage)
            ++met[static_cast<size_t>(row->Typeid)];
    }
    SetProgress(Condition_Gallery, Gallery_SearchPoint, met[0]);
    SetProgress(Condition_Gallery, Gallery_Material, met[ItemTable::Type_Material]);
    SetProgress(Condition_Gallery, Gallery_Props, met[ItemTable::Type_Props]);
    SetProgress(Condition_Gallery, Gallery_Equipage, met[ItemTable::Type_Equipage]);
}

void PlayerMissionCounters::CountMapLevel(int level) {
    SetProgress(Condition_MapLevel, MapLevel_Any, level);
}

// For 401003 the second pass has first = 401000 and gives 1 * 5 + 3, so "8". 400005 fits neither
// range and gives nothing.
std::optional<std::string> PlayerMissionCounters::FestivalSub(int festivalID) {
    // Five festivals on each of the first two islands: 400000.. are 0 to 4, 401000.. are 5 to 9.
    for (int island = 0; island < 2; ++island) {
        const int first = 400000 + 1000 * island;
        if (festivalID >= first && festivalID < first + 5)
            return std::to_string(island * 5 + festivalID - first);
    }
    return std::nullopt;
}

void PlayerMissionCounters::CountFestival(int festivalID) {
    // A festival without a sub-condition is passed over silently.
    if (const std::optional<std::string> sub = FestivalSub(festivalID))
        AddProgress(Condition_Festival, *sub, 1);
}

void PlayerMissionCounters::CountCampfireExchange() {
    AddProgress(Condition_Campfire, Campfire_Exchange, 1);
}

// Buildings of one type share a counter: levels 3 and 5 leave it at 5.
void PlayerMissionCounters::CountBuildingLevel(int buildingType, int level) {
    SetProgress(Condition_BuildingLevel, std::to_string(buildingType), level);
}

void PlayerMissionCounters::CountEquipageLevel(int materialType, int level) {
    SetProgress(Condition_EquipageLevel, std::to_string(materialType), level);
}

/*
 * Answers what a character is working on, how far the work has come and how it is shown, and fills
 * the before-and-after record of a play. Queries start from the work record found by WorkOf,
 * switch on its WorkType and follow MapID, PlaceID or MissionID to the mission, the saved
 * building, the map layout or a table row. Work is either timed, measured in seconds left, or
 * counted, measured in mission points. Size, time and progress meet in Get_PreWorkRate, on which
 * the plain rate and the finish test for timed work rest.
 */
#include "player/work/CharacterWorkManager.h"

#include <algorithm>
#include <string>

#include "core/assets/AtlasStation.h"
#include "core/assets/ResourceStation.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/SceneChangeData.h"
#include "core/settings/PreferenceSystem.h"
#include "data/map/MapDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/text/FloatText.h"
#include "player/services/PlayerServices.h"

namespace {

// Returned by reference when the save has no matching entry. Their static lifetime keeps those
// references valid, and const keeps callers from writing into the shared defaults.
const WorkValueStateData kNoWork;
const MissionValueStateData kNoMission;

// Gives callers a record they can read without a null test. The id passes through Resolve before
// the lookup, so callers hand in their charID unchanged.
const WorkValueStateData& WorkOf(int charID) {
    const WorkValueStateData* work =
        SaveDataSystem::Instance().SaveData.WorkValueStateDatas.Find(CharacterWorkManager::Resolve(charID));
    return work != nullptr ? *work : kNoWork;
}

const MissionValueStateData* MissionByKey(int mapID, const std::string& key) {
    const MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(mapID);
    return map != nullptr ? map->MissionStateDatas.Find(key) : nullptr;
}

// A missing map and a missing mission both end in kNoMission. Code that has to tell absence from
// an empty mission needs MissionByKey and its null.
const MissionValueStateData& MissionOf(const WorkValueStateData& work) {
    const MissionValueStateData* mission = MissionByKey(work.MapID, work.MissionID);
    return mission != nullptr ? *mission : kNoMission;
}

const BuildingValueStateData* BuildingOf(const WorkValueStateData& work) {
    const MapValueStateData* map = SaveDataSystem::Instance().SaveData.MapValueStateDatas.Find(work.MapID);
    return map != nullptr ? map->BuildingStateDatas.Find(work.PlaceID) : nullptr;
}

// PlaceID indexes both the saved building and its site in the layout: BuildingOf supplies level
// and end time, this one type and area.
const BuildingSetting* SiteOf(const WorkValueStateData& work) {
    const MapData* layout = MapDataSystem::Instance().GetMapData(work.MapID);
    return layout != nullptr ? layout->BuildingSettings.Find(work.PlaceID) : nullptr;
}

// The building row of the work's building at its saved level.
const BuildingData* BuildingRowOf(const WorkValueStateData& work) {
    const BuildingValueStateData* building = BuildingOf(work);
    const BuildingSetting* site = SiteOf(work);
    // The table lookup takes the type from the layout and the level from the save, so if either is
    // missing there is no row to find.
    if (building == nullptr || site == nullptr)
        return nullptr;
    const std::optional<int> id =
        TableManager::BuildingTable.GetID_Map_Type_Level(work.MapID, site->BuildingType, building->Level);
    return id ? TableManager::BuildingTable.GetData(*id) : nullptr;
}

// Goes by the mission's HuntID and not by PlaceID, which lets HuntArea and MissionPoint work share
// it.
const HuntAreaSetting* HuntOf(const WorkValueStateData& work) {
    const MapData* layout = MapDataSystem::Instance().GetMapData(work.MapID);
    return layout != nullptr ? layout->HuntAreaSetting.Find(MissionOf(work).HuntID) : nullptr;
}

// Fractions are cut toward zero: 59.9 seconds give 59 and 0.9 gives 0. Once the end has passed by
// a second or more the result is negative, so callers must cope with that.
int SecondsUntil(engine::DateTime end) {
    return static_cast<int>((end - engine::DateTime::UtcNow()).Ticks() / engine::TimeSpan::TicksPerSecond);
}

// Mode 1 is the share of points done: 3 of 4 gives 0.75. Mode 0 is the share of time elapsed: 150
// seconds left of 600 gives 1 - 0.25 = 0.75. The size tests prevent division by zero; a size below
// 1 yields 0 for counted work but 1 for timed work. The clamp absorbs overshoot, such as negative
// time left.
float Rate(int mode, int size, int done, int timeLeft) {
    float rate = 0.0f;
    if (mode == 1)
        rate = size >= 1 ? static_cast<float>(done) / static_cast<float>(size) : 0.0f;
    else if (mode == 0)
        rate = size >= 1 ? 1.0f - static_cast<float>(timeLeft) / static_cast<float>(size) : 1.0f;
    return std::clamp(rate, 0.0f, 1.0f);
}

std::string UiText(const char* key) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key);
}

const char* KindName(eWorkType type) {
    switch (type) {
        case eWorkType::AreaExplore:
            return "AreaExplore";
        case eWorkType::BuildingUpgrade:
            return "BuildingUpgrade";
        case eWorkType::Festival:
            return "Festival";
        case eWorkType::HuntArea:
            return "HuntArea";
        case eWorkType::MissionPoint:
            return "MissionPoint";
        default:
            return "None";
    }
}

// Map 2, place 7 and kind AreaExplore give "Mission_2_7_AreaExplore". The spelling has to match
// the keys of MissionStateDatas, or the lookup finds nothing.
std::string MissionKey(const WorkValueStateData& work, const char* kind) {
    return "Mission_" + std::to_string(work.MapID) + "_" + std::to_string(work.PlaceID) + "_" + kind;
}

}  // namespace

int CharacterWorkManager::CharacterID() {
    return SceneChangeData::CharID;
}

// Stores the choice in two places: SceneChangeData, which CharacterID reads back, and the
// preferences, as the last character.
void CharacterWorkManager::SetCharacterID(int charID) {
    engine::Log::Message("SetCharID:" + std::to_string(charID));
    SceneChangeData::CharID = charID;
    PreferenceSystem::SetLastCharID(charID);
}

eWorkType CharacterWorkManager::Get_WorkType(int charID) {
    return WorkOf(charID).WorkType;
}

// Gives write access to the record, whereas WorkOf offers a const view that may be the shared
// default.
WorkValueStateData& CharacterWorkManager::Get_WorkValueStateData(int charID) {
    return SaveDataSystem::Instance().Get_WorkValueStateData(Resolve(charID));
}

int CharacterWorkManager::Get_MapID(int charID) {
    return WorkOf(charID).MapID;
}

int CharacterWorkManager::Get_PlaceID(int charID) {
    return WorkOf(charID).PlaceID;
}

std::string CharacterWorkManager::Get_MissionPointID(int charID) {
    return WorkOf(charID).MissionID;
}

int CharacterWorkManager::Get_MapPathID(int charID) {
    return MissionOf(WorkOf(charID)).PathID;
}

int CharacterWorkManager::Get_GameTasksFinish(int charID) {
    return MissionOf(WorkOf(charID)).TasksFinish;
}

// 0 means timed, 1 counted and -1 no work. Rate, Get_PreWorkRate and MissionLocalDataSet test
// these numbers as literals. A new work type needs a case here as well as in the size, time and
// progress getters; without one here its rate stays 0.
int CharacterWorkManager::MissionModeOf(eWorkType workType) {
    switch (workType) {
        case eWorkType::AreaExplore:
        case eWorkType::BuildingUpgrade:
        case eWorkType::HuntArea:
            return 0;
        case eWorkType::Festival:
        case eWorkType::MissionPoint:
            return 1;
        default:
            return -1;
    }
}

int CharacterWorkManager::Get_MissionMode(int charID) {
    return MissionModeOf(Get_WorkType(charID));
}

// The size is in the unit of the mode: seconds for timed work, number of points for counted work.
// A missing layout, area or upgrade row gives 0, which Rate turns into a full rate for timed work.
int CharacterWorkManager::Get_WorkMaxValue(int charID) {
    const WorkValueStateData& work = WorkOf(charID);
    switch (work.WorkType) {
        case eWorkType::AreaExplore: {
            const MapData* layout = MapDataSystem::Instance().GetMapData(work.MapID);
            const AreaSetting* area = layout != nullptr ? layout->AreaSettings.Find(work.PlaceID) : nullptr;
            return area != nullptr ? area->UnlockSeconds() : 0;
        }
        case eWorkType::BuildingUpgrade: {
            const BuildingData* row = BuildingRowOf(work);
            const BuildingUpgradeData* upgrade =
                row != nullptr ? TableManager::BuildingUpgradeTable.GetData(row->Upgradeid) : nullptr;
            if (upgrade == nullptr)
                return 0;
            return upgrade->Seconds();
        }
        case eWorkType::Festival:
        case eWorkType::MissionPoint:
            return static_cast<int>(MissionOf(work).PointDatas.size());
        case eWorkType::HuntArea:
            return MissionOf(work).TotalSec;
        default:
            return 0;
    }
}

// Explore time comes from the island service, while upgrade and hunt times are worked out from end
// times in the save and can drop below zero. Counted work has no time and gives 0.
int CharacterWorkManager::Get_WorkNeedTime(int charID) {
    const WorkValueStateData& work = WorkOf(charID);
    switch (work.WorkType) {
        case eWorkType::AreaExplore:
            return PlayerServices::Island()->GetExploreRemainSecond(work.MapID, work.PlaceID);
        case eWorkType::BuildingUpgrade: {
            const BuildingValueStateData* building = BuildingOf(work);
            return building != nullptr ? SecondsUntil(building->EndTime) : 0;
        }
        case eWorkType::HuntArea:
            return SecondsUntil(MissionOf(work).EndTime);
        default:
            return 0;
    }
}

int CharacterWorkManager::Get_WorkProgressValue(int charID) {
    const WorkValueStateData& work = WorkOf(charID);
    if (work.WorkType == eWorkType::Festival || work.WorkType == eWorkType::MissionPoint)
        return MissionOf(work).Progress;
    return 0;
}

float CharacterWorkManager::Get_WorkRate(int charID) {
    return Get_PreWorkRate(0, charID);
}

// Forecasts the rate after a push without changing the save. SubSec holds points in mode 1 and
// seconds in mode 0. With 1 of 4 points done, a push of 1 gives 2/4 = 0.5; with 300 of 600 seconds
// left, a push of 60 gives 1 - 240/600 = 0.6. A push of 0 is the current rate.
float CharacterWorkManager::Get_PreWorkRate(int SubSec, int charID) {
    const int mode = Get_MissionMode(charID);
    if (mode == -1)
        return 0.0f;
    const int size = Get_WorkMaxValue(charID);
    if (mode == 1)
        return Rate(mode, size, Get_WorkProgressValue(charID) + SubSec, 0);
    return Rate(mode, size, 0, Get_WorkNeedTime(charID) - SubSec);
}

bool CharacterWorkManager::IsCharacterWorkFinish(int charID) {
    switch (Get_WorkType(charID)) {
        case eWorkType::AreaExplore:
        case eWorkType::BuildingUpgrade:
        case eWorkType::HuntArea:
            // The exact comparison holds because Rate yields exactly 1 once the time left is zero
            // or less. As SecondsUntil drops fractions, upgrades and hunts already count as
            // finished within their last second.
            return Get_WorkRate(charID) == 1.0f;
        case eWorkType::Festival:
        case eWorkType::MissionPoint:
            // Counted work goes by the mission's saved flag, so having all points is not enough on
            // its own.
            return Get_GameTasksFinish(charID) != 0;
        default:
            return false;
    }
}

// Explore, upgrade and festival work find their mission through a key built from ids, the other
// two through the record's MissionID. The points are returned as a copy, empty when no mission is
// found, so changing them leaves the save alone.
std::vector<SearchPointWorkingData> CharacterWorkManager::Get_SearchPointWorkingDatas(int charID) {
    const WorkValueStateData& work = WorkOf(charID);
    const MissionValueStateData* mission = nullptr;
    switch (work.WorkType) {
        case eWorkType::AreaExplore:
            mission = MissionByKey(work.MapID, MissionKey(work, "AreaExplore"));
            break;
        case eWorkType::BuildingUpgrade:
            mission = MissionByKey(work.MapID, MissionKey(work, "BuildingUpgrade"));
            break;
        case eWorkType::Festival:
            // This key leaves out the map: place 7 gives "Mission_7_Festival". The map still
            // selects which MissionStateDatas is searched.
            mission = MissionByKey(work.MapID, "Mission_" + std::to_string(work.PlaceID) + "_Festival");
            break;
        case eWorkType::HuntArea:
        case eWorkType::MissionPoint:
            mission = &MissionOf(work);
            break;
        default:
            break;
    }
    return mission != nullptr ? mission->PointDatas : std::vector<SearchPointWorkingData>{};
}

std::string CharacterWorkManager::Get_WorkTargetName(int charID) {
    const WorkValueStateData& work = WorkOf(charID);
    switch (work.WorkType) {
        case eWorkType::AreaExplore:
            return UiText("NewArea");
        case eWorkType::BuildingUpgrade: {
            const BuildingData* row = BuildingRowOf(work);
            return row != nullptr
                       ? LocalizationManager::GetTranslation(LocalizationTable::Building, row->Localname)
                       : "";
        }
        case eWorkType::Festival: {
            const FestivalData* row = TableManager::FestivalTable.GetData(work.PlaceID);
            return row != nullptr
                       ? LocalizationManager::GetTranslation(LocalizationTable::Festival, row->Localname)
                       : "";
        }
        case eWorkType::HuntArea:
            return UiText(HuntAreaTargetKey);
        case eWorkType::MissionPoint:
            return Get_ChallengeTitle(work.MissionID);
        default:
            return "";
    }
}

std::string CharacterWorkManager::Get_ChallengeTitle(const std::string& missionID) {
    if (TableManager::ActivityTaskTable.ContainsKey(missionID))
        return UiText(TableManager::ActivityTaskTable.IsUnlimitDay(missionID) ? "LimitedMission"
                                                                              : "DeadlineMission");
    // Missions outside ActivityTaskTable share this one title, which is in the MainGame table and
    // not in UI.
    return LocalizationManager::GetTranslation(LocalizationTable::MainGame, "ChallengeEvent");
}

std::string CharacterWorkManager::Get_WorkingInfo(int charID) {
    const WorkValueStateData& work = WorkOf(charID);
    switch (work.WorkType) {
        case eWorkType::AreaExplore:
            return Get_WorkTargetName(charID) + " " + UiText("Exploring");
        case eWorkType::BuildingUpgrade: {
            const BuildingValueStateData* building = BuildingOf(work);
            // A building at level 0, or with no saved state, is described as being fixed; from
            // level 1 on it is being upgraded.
            const bool upgrading = building != nullptr && building->Level > 0;
            return Get_WorkTargetName(charID) + " " + UiText(upgrading ? "Upgrading" : "Fixing");
        }
        case eWorkType::Festival:
            return Get_WorkTargetName(charID) + " " + UiText("Preparing");
        case eWorkType::HuntArea:
            return UiText("Hunting");
        case eWorkType::MissionPoint:
            return UiText("WorkState_Mission");
        default:
            return "";
    }
}

std::string CharacterWorkManager::Get_WorkBgID(int charID) {
    const WorkValueStateData& work = WorkOf(charID);
    // Area 0 remains when the place cannot be resolved, so map 2 gives "2_0" then and "2_3" for
    // area 3.
    int areaID = 0;
    switch (work.WorkType) {
        case eWorkType::AreaExplore:
            areaID = work.PlaceID;
            break;
        case eWorkType::BuildingUpgrade:
            if (const BuildingSetting* site = SiteOf(work))
                areaID = site->AreaID;
            break;
        case eWorkType::Festival:
            // For festival work PlaceID is a key of FestivalTable, not a place on the map, so the
            // area is that of the first meeting place in the layout.
            if (const MapData* layout = MapDataSystem::Instance().GetMapData(work.MapID)) {
                for (const auto& [id, site] : layout->BuildingSettings) {
                    if (site.BuildingType == BuildingSetting::Type_MeetingPlace) {
                        areaID = site.AreaID;
                        break;
                    }
                }
            }
            break;
        case eWorkType::HuntArea:
        case eWorkType::MissionPoint:
            if (const HuntAreaSetting* hunt = HuntOf(work))
                areaID = hunt->AreaID;
            break;
        default:
            break;
    }
    return std::to_string(work.MapID) + "_" + std::to_string(areaID);
}

engine::Task<std::shared_ptr<const engine::Sprite>> CharacterWorkManager::Get_WorkSprite(int charID) {
    // Copied, not referenced, so the coroutine does not depend on the save entry staying in place
    // while a load is suspended.
    const WorkValueStateData work = WorkOf(charID);
    switch (work.WorkType) {
        case eWorkType::AreaExplore: {
            auto sprite = co_await ResourceStation::LoadAsset<engine::Sprite>(
                eBundle::BuildingUIAtlas, "Area_" + std::to_string(work.PlaceID), ".png");
            co_return sprite;
        }
        case eWorkType::BuildingUpgrade: {
            const BuildingSetting* site = SiteOf(work);
            if (site == nullptr)
                co_return nullptr;
            auto sprite = co_await ResourceStation::LoadAsset<engine::Sprite>(
                eBundle::BuildingUIAtlas, "Building_" + std::to_string(site->BuildingType), ".png");
            co_return sprite;
        }
        case eWorkType::Festival: {
            auto sprite = co_await AtlasStation::GetFestivalAtlas(work.PlaceID);
            co_return sprite;
        }
        default:
            // Hunt and mission point work also end here, so callers must accept a null sprite.
            co_return nullptr;
    }
}

// Fills data with the current state and with the state expected after the play; the Pre fields are
// forecasts, and the save is not written here. The order matters, since the forecasts use the
// size, progress and time stored just before them.
void CharacterWorkManager::MissionLocalDataSet(MissionProgressLocalData& data, int chId, int PushTime,
                                               int isClear, bool isTotal) {
    const eWorkType kind = Get_WorkType(chId);
    data.CharID = chId;
    data.WorkType = kind;
    data.MissionMode = MissionModeOf(kind);
    engine::Log::Message(std::string("WorkType:") + KindName(kind));

    data.HuntPoint = Get_SearchPointWorkingDatas(chId);
    data.WorkMaxValue = Get_WorkMaxValue(chId);
    data.Progress = Get_WorkProgressValue(chId);
    engine::Log::Message("PointCount:" + std::to_string(data.HuntPoint.size()));

    data.PushValue = isClear == 1 ? 1 : 0;
    // Only an isClear of 1 adds a point, and the sum stays between 0 and the size: 3 of 4 becomes
    // 4, and 4 of 4 stays 4.
    data.PreProgress = std::max(0, std::min(data.Progress + data.PushValue, data.WorkMaxValue));

    data.WorkNeedTime = Get_WorkNeedTime(chId);
    data.SubSec = PushTime;
    // The inner min keeps a negative PushTime from lengthening the wait, and the outer max stops
    // at 0: with 90 seconds left, a push of 30 gives 60 and a push of 120 gives 0.
    data.PreWorkNeedTime = std::max(0, std::min(data.WorkNeedTime - PushTime, data.WorkNeedTime));

    data.WorkRate = Get_WorkRate(chId);
    // Get_PreWorkRate has one parameter for both units, so the mode decides whether it gets points
    // or seconds.
    data.PreWorkRate = Get_PreWorkRate(data.MissionMode == 1 ? data.PushValue : data.SubSec, chId);
    engine::Log::Message("WorkRate:" + engine::FloatText::Format(data.WorkRate));
    engine::Log::Message("PreWorkRate:" + engine::FloatText::Format(data.PreWorkRate));
    engine::Log::Message("WorkNeedTime:" + std::to_string(data.WorkNeedTime));
    engine::Log::Message("PreWorkNeedTime:" + std::to_string(data.PreWorkNeedTime));

    const WorkValueStateData& work = WorkOf(chId);
    data.missionValueStateData = MissionOf(work);
    // Starts from the saved flag; only festival and mission point work can replace it below.
    data.GameTasksFinish = data.missionValueStateData.TasksFinish;

    bool enableSP = false;
    if (kind == eWorkType::Festival || kind == eWorkType::MissionPoint) {
        data.ChallengeClear = isClear;
        // An isClear of -1 is passed on as -1 and takes precedence over full points. Otherwise a
        // forecast equal to the size marks the tasks finished in this record, even if this play
        // added no point.
        if (isClear == -1)
            data.GameTasksFinish = -1;
        else if (data.PreProgress == data.WorkMaxValue)
            data.GameTasksFinish = 1;
    } else if (kind == eWorkType::HuntArea) {
        // Only hunt work can turn this on, either through isTotal or because the mission's SPClear
        // is already 1.
        enableSP = isTotal || data.missionValueStateData.SPClear == 1;
    }
    data.SPPointSet(enableSP, isClear);

    data.MapID = work.MapID;
    data.HuntAreaID = work.PlaceID;
    data.HuntAreaBgID = work.PlaceID;
    data.WorkBgID = Get_WorkBgID(chId);
    data.MapPathID = data.missionValueStateData.PathID;
    data.SetRewardItems();

    // Cleared first, so a reused record does not keep the hunt area of an earlier fill when none
    // applies now.
    data.huntAreaSetting.reset();
    if (kind == eWorkType::HuntArea || kind == eWorkType::MissionPoint) {
        if (const HuntAreaSetting* hunt = HuntOf(work))
            data.huntAreaSetting = *hunt;
    }
}

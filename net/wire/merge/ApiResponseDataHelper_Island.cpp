// The conversions of an island and of what it holds: areas, buildings and missions.
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "net/wire/merge/WireReading.h"

using wire_reading::ForEachConverted;
using wire_reading::Text;
using wire_reading::Values;

namespace {

// Each converted entry is appended as it arrives, and when nothing is converted the result is an
// empty vector. SearchPoint and TransformMissionValueStateData both build their reward lists here,
// so a change to how an item is read reaches point rewards, mission rewards and extra rewards
// alike.
std::vector<ItemValueStateData> ItemStacks(
    const wire::NullableList<std::optional<wire::ItemValueStateData>>& list) {
    std::vector<ItemValueStateData> items;
    ForEachConverted(list, ApiResponseDataHelper::TransformItemValueStateData,
                     [&](ItemValueStateData item) { items.push_back(item); });
    return items;
}

// Converts the make sub-record of a building. The two product lists go through Values, while the
// product in progress is copied by hand because its times need TransformTime.
BuildingMakeValueValueStateData ProductionQueue(const wire::BuildingMakeValueValueStateData& server) {
    BuildingMakeValueValueStateData queue;
    queue.ProductSpace = server.ProductSpace;
    queue.FinishProductList = Values(server.FinishProductList);
    queue.WaitProductList = Values(server.WaitProductList);
    // The local progress is a plain member, not an optional, so a queue with nothing in production
    // is shown by the default values left in place here. When the server sends the progress as
    // nil, the keeping step leaves those defaults alone.
    if (const auto& product = server.BuildingProductProgress) {
        queue.BuildingProductProgress.ProductID = product->ProductID;
        queue.BuildingProductProgress.StartTime = ApiResponseDataHelper::TransformTime(product->StartTime);
        queue.BuildingProductProgress.EndTime = ApiResponseDataHelper::TransformTime(product->EndTime);
    }
    return queue;
}

// Converts the quest slots of a campfire. The lambda serves as the converter ForEachConverted
// expects: an optional wire record in, an optional local record out.
BuildingCampfireValueStateData Campfire(const wire::BuildingCampfireValueStateData& server) {
    BuildingCampfireValueStateData campfire;
    ForEachConverted(
        server.CampfireQuestDatas,
        [](const std::optional<wire::CampfireQuestData>& slot) -> std::optional<CampfireQuestData> {
            // An empty slot yields no local record, so places in the local list count present
            // slots. KeepInList counts the server's entries the same way, and the two must agree
            // for slots to match by place.
            if (!slot)
                return std::nullopt;
            CampfireQuestData local(slot->OrderID);
            local.RefreshEndTIme = ApiResponseDataHelper::TransformTime(slot->RefreshEndTIme);
            return local;
        },
        [&](CampfireQuestData slot) { campfire.CampfireQuestDatas.push_back(slot); });
    return campfire;
}

// Converts the work place sub-record of a building. CDState is read through an accessor call and
// cast to the local enum by its number, so the numbering of eCDState has to follow the server's.
BuildingWorkPlaceValueStateDate WorkPlace(const wire::BuildingWorkPlaceValueStateDate& server) {
    BuildingWorkPlaceValueStateDate workPlace;
    workPlace.ProductID = server.ProductID;
    workPlace.CDState = static_cast<eCDState>(server.CDState());
    workPlace.MakeStartTime = ApiResponseDataHelper::TransformTime(server.MakeStartTime);
    workPlace.MakeEndTime = ApiResponseDataHelper::TransformTime(server.MakeEndTime);
    // The local Reward is not optional: a missing one leaves the default that workPlace was built
    // with.
    if (auto reward = ApiResponseDataHelper::TransformItemValueStateData(server.Reward))
        workPlace.Reward = *reward;
    // This result is assigned without unwrapping, so a work place with no equipment stays without
    // one rather than getting a default record.
    workPlace.EquStateData = ApiResponseDataHelper::TransformEquipageValueStateData(server.EquStateData);
    return workPlace;
}

// Converts one search point. It is both the element converter for a mission's PointDatas and the
// direct converter for its SPPointData, which is why it takes and returns an optional.
std::optional<SearchPointWorkingData> SearchPoint(const std::optional<wire::SearchPointWorkingData>& server) {
    if (!server)
        return std::nullopt;
    SearchPointWorkingData point(server->ID);
    point.RewardItems = ItemStacks(server->RewardItems);
    // The challenge is filled in a local first and assigned whole, so a point without one keeps
    // its challenge unset instead of holding a blank song.
    if (const auto& challenge = server->MusicChallengeData) {
        MusicChallengeData local;
        local.SongId = challenge->SongId;
        local.Rare = challenge->Rare;
        local.CondMode = challenge->CondMode;
        local.DiffMode = challenge->DiffMode;
        point.MusicChallengeData = local;
    }
    return point;
}

}  // namespace

// Builds a whole island record, or nothing when the server sent none. Members the server left out
// are not restored here: they get whatever the conversion yields, and KeepMembersNotSent replaces
// them afterwards from the device's copy.
std::optional<MapValueStateData> ApiResponseDataHelper::TransformMapValueStateData(
    const std::optional<wire::MapValueStateData>& data) {
    if (!data)
        return std::nullopt;
    MapValueStateData map(data->ID);
    map.Level = data->Level;
    map.Exp = data->Exp;
    map.EnterMapTime = TransformTime(data->EnterMapTime);
    map.MainStoryProgress = data->MainStoryProgress;
    // Each record goes under its own ID, not the server's key.
    ForEachConverted(data->AreaStateDatas, TransformAreaValueStateData,
                     [&](const std::string&, AreaValueStateData area) {
                         // The ID is copied out before the record is moved, since arguments may be
                         // evaluated in either order. A record sent under key "a" with ID 7 is
                         // stored under 7, and KeepInEntries later looks it up by that same 7.
                         const int id = area.ID;
                         map.AreaStateDatas.Set(id, std::move(area));
                     });
    ForEachConverted(data->BuildingStateDatas, TransformBuildingValueStateData,
                     [&](const std::string&, BuildingValueStateData building) {
                         const int id = building.ID;
                         map.BuildingStateDatas.Set(id, std::move(building));
                     });
    ForEachConverted(data->MissionStateDatas, TransformMissionValueStateData,
                     [&](const std::string&, MissionValueStateData mission) {
                         // Missions are keyed by text, so the copy matters more here: a string
                         // read from a moved-from mission could be empty or hold anything.
                         const std::string id = mission.ID;
                         map.MissionStateDatas.Set(id, std::move(mission));
                     });
    ForEachConverted(data->ResearchStateData, TransformResearchValueStateData,
                     [&](const std::string&, ResearchValueStateData research) {
                         const int id = research.ID;
                         map.ResearchStateData.Set(id, research);
                     });
    ForEachConverted(data->DramaRandomStateDatas, TransformDramaRandomValueStateData,
                     [&](const std::string&, DramaRandomValueStateData drama) {
                         const std::string id = drama.ID;
                         map.DramaRandomStateDatas.Set(id, std::move(drama));
                     });
    ForEachConverted(data->ItemStateDatas, TransformItemValueStateData,
                     [&](const std::string&, ItemValueStateData item) {
                         const int id = item.ID;
                         map.ItemStateDatas.Set(id, item);
                     });
    ForEachConverted(data->EquipageStateDatas, TransformEquipageValueStateData,
                     [&](const std::string&, EquipageValueStateData equipage) {
                         const std::string id = equipage.ID;
                         map.EquipageStateDatas.Set(id, std::move(equipage));
                     });
    // A single record rather than a dictionary; when it is absent the map keeps the festival value
    // it was constructed with.
    if (auto festival = TransformFestivalValueStateData(data->FestivalStateData))
        map.FestivalStateData = *festival;
    return map;
}

// Converts one area. The ID goes in through the constructor because TransformMapValueStateData
// uses it as the dictionary key.
std::optional<AreaValueStateData> ApiResponseDataHelper::TransformAreaValueStateData(
    const std::optional<wire::AreaValueStateData>& data) {
    if (!data)
        return std::nullopt;
    AreaValueStateData area(data->ID);
    // The state number is cast without a range check, so a value eAreaState does not name is
    // carried through as it is.
    area.State = static_cast<eAreaState>(data->State());
    area.CharID = data->CharID;
    area.StartTime = TransformTime(data->StartTime);
    area.EndTime = TransformTime(data->EndTime);
    area.TotalSec = data->TotalSec;
    return area;
}

// Converts one building together with its sub-records, each through its own helper above. The
// sub-records are independent: a building may come with several of them, one or none.
std::optional<BuildingValueStateData> ApiResponseDataHelper::TransformBuildingValueStateData(
    const std::optional<wire::BuildingValueStateData>& data) {
    if (!data)
        return std::nullopt;
    BuildingValueStateData building(data->ID);
    building.Level = data->Level;
    building.State = static_cast<eBuildingState>(data->State());
    building.SubState = static_cast<eBuilding_SubState>(data->SubState());
    building.CharID = data->CharID;
    building.UpgradeID = data->UpgradeID;
    building.StartTime = TransformTime(data->StartTime);
    building.EndTime = TransformTime(data->EndTime);
    building.TotalSec = data->TotalSec;
    // Absent sub-records keep the local defaults; the lookout has nothing to copy.
    if (data->BuildingMakeStateData)
        building.BuildingMakeStateData = ProductionQueue(*data->BuildingMakeStateData);
    if (data->BuildingCampfireStateData)
        building.BuildingCampfireStateData = Campfire(*data->BuildingCampfireStateData);
    // Set on every conversion, even when the server did not mention the lookout. In that case the
    // keeping step puts the device's value back.
    building.BuildingLookoutStateData = BuildingLookoutValueStateData{};
    if (data->BuildingWorkPlaceStateDate)
        building.BuildingWorkPlaceStateDate = WorkPlace(*data->BuildingWorkPlaceStateDate);
    return building;
}

// Converts one mission with its points, rewards and event. Points go through SearchPoint and both
// reward lists through ItemStacks.
std::optional<MissionValueStateData> ApiResponseDataHelper::TransformMissionValueStateData(
    const std::optional<wire::MissionValueStateData>& data) {
    if (!data)
        return std::nullopt;
    // Text must be the same conversion that ByTextID applies in the keeping step; otherwise a
    // mission stored under one key would be looked up under another and lose its kept members.
    MissionValueStateData mission(Text(data->ID));
    mission.AreaPID = data->AreaPID;
    mission.HuntID = data->HuntID;
    mission.CharID = data->CharID;
    mission.PathID = data->PathID;
    mission.MapID = data->MapID;
    mission.TargetID = data->TargetID;
    mission.CostSta = data->CostSta;
    mission.WorkType = static_cast<eWorkType>(data->WorkType());
    mission.State = static_cast<eMissionPointState>(data->State());
    mission.TasksFinish = data->TasksFinish;
    mission.Progress = data->Progress;
    mission.SPClear = data->SPClear;
    mission.StartTime = TransformTime(data->StartTime);
    mission.EndTime = TransformTime(data->EndTime);
    mission.TotalSec = data->TotalSec;
    mission.Attribute = data->Attribute;
    mission.Reward = ItemStacks(data->Reward);
    mission.ExtraReward = ItemStacks(data->ExtraReward);
    ForEachConverted(data->PointDatas, SearchPoint,
                     [&](SearchPointWorkingData point) { mission.PointDatas.push_back(std::move(point)); });
    // SearchPoint copies any challenge it finds, so the special point has to be cleared after the
    // conversion and before it is stored. The keeping step clears it again for the same reason.
    if (auto special = SearchPoint(data->SPPointData)) {
        // A special point carries no song challenge.
        special->MusicChallengeData.reset();
        mission.SPPointData = std::move(special);
    }
    // Without an event the mission's SPEventData stays unset, which the keeping step tests before
    // it merges the two event records.
    if (const auto& event = data->SPEventData) {
        SPEventPointData local;
        local.ChoosetEventID = Text(event->ChoosetEventID);
        local.ChooseResult = event->ChooseResult;
        mission.SPEventData = local;
    }
    return mission;
}

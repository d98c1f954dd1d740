// A reply that leaves a member out (its key missing, not nil) leaves the device's copy of that member
// as it is, in every merge that writes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/text/JsonText.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "tests/net/wire/merge/MergeTestFixture.h"
#include "tests/net/wire/merge/ReplyWithout.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace missing_members {

using namespace server_states;
using reply_without::Without;

// Compact JSON makes parts of different types comparable as strings; a list of 0, 1 and 2 becomes
// [0,1,2].
template <class T>
std::string Text(const T& value) {
    return engine::JsonText::Write(value, engine::JsonStyle::Compact);
}

// The one mission that both the device and the server state fill in, so a case can name it in a
// path and Explore can find it.
const char* const kMission = "Mission_0_3_AreaExplore";

// Builds a point with one reward of count 1. The device uses Point(1, 5) and the server Point(1,
// 6): same ID, different item, so a reward kept from the device can be told from the server's.
wire::SearchPointWorkingData Point(int id, int item) {
    wire::SearchPointWorkingData point;
    point.ID = id;
    point.RewardItems = wire::NullableList<std::optional<wire::ItemValueStateData>>{{Item(item, 1)}};
    return point;
}

// The nested records the device holds, each different from the server's: a character's equipment, a
// building's production, orders and workshop, an area's worker, a mission's points and rewards, a
// festival, a piece of equipment, a work, and player-mission rows.
void AddDeviceDetails(wire::ApiSaveData& state) {
    // EntryOf throws on a missing key, so a FullState that lost one of these records would fail
    // here at once; the star then needs an entry that isn't nil.
    wire::CharacterValueStateData& hero = *EntryOf(state.CharacterValueStateDatas, "1");
    hero.CharacterEquValueDatas->TryAdd("0", wire::CharacterEquValueData{0, "E7", At(2026, 4, 2), {}});
    hero.EquID = "E7";
    // Work 2 has a mission and a type of the device's own: the work cases leave out MissionID and
    // expect device-mission to stay while the type changes.
    wire::WorkValueStateData work;
    work.CharID = 2;
    work.SetWorkType(wire::eWorkType::BuildingUpgrade);
    work.MissionID = "device-mission";
    state.WorkValueStateDatas->TryAdd("2", work);
    wire::MapValueStateData& island = *EntryOf(state.MapValueStateDatas, "0");
    wire::BuildingValueStateData& building = *EntryOf(island.BuildingStateDatas, "10");
    // The three production members get product numbers of their own, 30400 to 30403, so the cases
    // that drop only the finished list, the waiting list or the product in progress can each
    // recognise the device's copy.
    building.BuildingMakeStateData->FinishProductList = std::vector<int32_t>{30400, 30401};
    building.BuildingMakeStateData->WaitProductList = std::vector<int32_t>{30402};
    building.BuildingMakeStateData->BuildingProductProgress->ProductID = 30403;
    // Order 31 is also the server's order, with another refresh time. When the reply drops only
    // that time, the whole text of the orders must stay equal, which works because the number 31
    // is the same on both sides.
    building.BuildingCampfireStateData->CampfireQuestDatas =
        std::vector<std::optional<wire::CampfireQuestData>>{wire::CampfireQuestData{31, At(2026, 4, 3), {}}};
    building.BuildingWorkPlaceStateDate->ProductID = 40001;
    building.BuildingWorkPlaceStateDate->EquStateData = wire::EquipageValueStateData{"E8", 301, 3, 2, {}};
    wire::AreaValueStateData& area = *EntryOf(island.AreaStateDatas, "3");
    // Lock is there to be replaced and worker 2 to be kept: the area cases leave CharID out and
    // watch the state change.
    area.SetState(wire::eAreaState::Lock);
    area.CharID = 2;
    wire::MissionValueStateData& mission = *EntryOf(island.MissionStateDatas, kMission);
    mission.Reward = wire::NullableList<std::optional<wire::ItemValueStateData>>{{Item(9, 9)}};
    mission.PointDatas = wire::NullableList<std::optional<wire::SearchPointWorkingData>>{{Point(1, 5)}};
    mission.SPEventData = wire::SPEventPointData{"EV_device", 1, {}};
    mission.Progress = 40;
    // EndTime is the member to keep and TotalSec the one the reply must change, as with Quality
    // and Level of piece E1 below.
    island.FestivalStateData->EndTime = At(2026, 6, 9);
    island.FestivalStateData->TotalSec = 90;
    wire::EquipageValueStateData& piece = *EntryOf(island.EquipageStateDatas, "E1");
    piece.Quality = 3;
    piece.Level = 5;
    EntryOf(state.PlayerMissionProgressDatas, "5_1")->Progress = 1;
    EntryOf(state.PlayerInfoData->ItemInfoStateDatas, "100")->RewardTimes = 1;
}

// What the device holds before the reply: its own avatars, characters, works, islands, items and
// player missions, each different from the server's.
wire::ApiSaveData DeviceState() {
    // Starts from the same FullState as the server's reply; a member that neither side changes is
    // equal on both and can't show whether a merge took it.
    wire::ApiSaveData state = FullState();
    state.AppVer = "1.0.0f0";
    state.LoginTime = At(2026, 5, 1, 8);
    state.RefreshPointTime = At(2026, 5, 1, 6);
    wire::PlayerInfoData& profile = *state.PlayerInfoData;
    profile.NickName = "LocalName";
    profile.PlayerHeadList = std::vector<int32_t>{0, 1, 2};
    profile.SongUnlockList = std::vector<int32_t>{1, 2, 3};
    profile.SearchPointFinishTimes = wire::Dictionary<int32_t>{{"300002", 5}};
    profile.MainProgress = 4;
    // Replaces the dictionary rather than adding to it: characters 1 and 3 are all the device has,
    // and character 1 differs from the server's in level.
    state.CharacterValueStateDatas = wire::Dictionary<std::optional<wire::CharacterValueStateData>>{
        {"1", Character(1, 9)}, {"3", Character(3, 2)}};
    wire::WorkValueStateData work;
    work.CharID = 3;
    work.SetWorkType(wire::eWorkType::BuildingUpgrade);
    state.WorkValueStateDatas = wire::Dictionary<std::optional<wire::WorkValueStateData>>{{"3", work}};
    wire::MapValueStateData& island = *EntryOf(state.MapValueStateDatas, "0");
    island.Level = 5;
    island.Exp = 70;
    island.MainStoryProgress = 6;
    EntryOf(island.BuildingStateDatas, "10")->Level = 4;
    island.AreaStateDatas->TryAdd("4", Area(4, wire::eAreaState::Unlock));
    island.ItemStateDatas = wire::Dictionary<std::optional<wire::ItemValueStateData>>{{"202", Item(202, 1)}};
    state.ItemValueStateDatas =
        wire::Dictionary<std::optional<wire::ItemValueStateData>>{{"100000", Item(100000, 9)}};
    state.PlayerMissionProgressDatas->TryAdd("6_1", Progress(6, "1", 2));
    // The row has state 2 and a finish time in April; the cases that leave out FinishTime expect
    // the time to stay and the state to change.
    wire::PlayerMissionRewardData reward = Reward("A1", 2);
    reward.FinishTime = At(2026, 4, 1);
    state.PlayerMissionRewardDatas =
        wire::Dictionary<std::optional<wire::PlayerMissionRewardData>>{{"A1", reward}};
    // Has to run after the assignments above, which replace whole dictionaries. Equipment E7 added
    // to character 1 any earlier, for example, would be lost when CharacterValueStateDatas is
    // assigned.
    AddDeviceDetails(state);
    return state;
}

// The server's reply: FullState with avatars of its own.
wire::ApiSaveData ServerState() {
    wire::ApiSaveData state = FullState();
    state.PlayerInfoData->PlayerHeadList = std::vector<int32_t>{0, 1, 2, 7};
    wire::MapValueStateData& island = *EntryOf(state.MapValueStateDatas, "0");
    wire::MissionValueStateData& mission = *EntryOf(island.MissionStateDatas, kMission);
    // The point keeps ID 1 but gains a music challenge that the device's point lacks. That gives
    // the case without RewardItems something to take from the same point: the challenge arrives
    // while item 5 stays.
    wire::SearchPointWorkingData point = Point(1, 6);
    point.MusicChallengeData = wire::MusicChallengeData{42, 3, 2, 4, {}};
    mission.PointDatas = wire::NullableList<std::optional<wire::SearchPointWorkingData>>{{point}};
    mission.SPEventData = wire::SPEventPointData{"EV_server", 2, {}};
    wire::BuildingValueStateData& building = *EntryOf(island.BuildingStateDatas, "10");
    // The end time makes the workshop's text change even when the reply omits its piece, so
    // KitchenWorkshop can act as the changed part while piece E8 stays.
    building.BuildingWorkPlaceStateDate->MakeEndTime = At(2026, 6, 4);
    building.BuildingCampfireStateData->CampfireQuestDatas =
        std::vector<std::optional<wire::CampfireQuestData>>{wire::CampfireQuestData{31, At(2026, 6, 5), {}}};
    return state;
}

using Part = std::function<std::string(const SaveData&)>;

// Returns an empty island when the save has none, so a lost island shows up as a different text
// rather than a null dereference. none is static because the function returns a reference.
const MapValueStateData& Island0(const SaveData& save) {
    static const MapValueStateData none;
    const MapValueStateData* island = save.MapValueStateDatas.Find(0);
    return island != nullptr ? *island : none;
}

class MissingMembersTest : public MergeTestFixture {
protected:
    // Builds the device's side by merging DeviceState into a newly loaded save, so the tests begin
    // with data that went through the same merge they examine.
    void SetUp() override {
        MergeTestFixture::SetUp();
        LoadNow("local-user");
        ASSERT_TRUE(ApiSaveTranformer::Transform_All(DeviceState(), LiveSave()));
    }
};

// One row of the table: a reply with one member removed, the operation that merges it, and two
// readings of the save. kept must be the same before and after; taken must differ, which rules out
// a merge that passes by doing nothing.
struct Case {
    const char* name;
    // The member of the reply left out.
    std::vector<std::string> left;
    // The merge of the reply into the live save.
    std::function<bool(const wire::ApiSaveData&, SaveData&)> merge;
    // What must stay the device's, and what the same merge takes from the reply.
    Part kept;
    // Has to read something the reply still carries and whose value differs from the device's, or
    // the check for a change fails.
    Part taken;
};

// The one operation here that is given the save to merge into; those below ignore that parameter
// and go through the live SaveDataSystem. The table loop passes the live save, so both kinds reach
// the data that is read afterwards.
bool All(const wire::ApiSaveData& reply, SaveData& save) {
    return ApiSaveTranformer::Transform_All(reply, save);
}
bool Profile(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_PlayerInfo(reply,
                                                   SaveDataSystem::Instance().Get_PlayerInfoDataShared());
}
bool Islands(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Map(reply, 0);
}

const CharacterValueStateData& Hero(const SaveData& save) {
    static const CharacterValueStateData none;
    const CharacterValueStateData* hero = save.CharacterValueStateDatas.Find(1);
    return hero != nullptr ? *hero : none;
}
// Falls back twice: a missing island gives the empty one, whose lookup finds no building 10, and
// then the empty building is returned.
const BuildingValueStateData& Kitchen(const SaveData& save) {
    static const BuildingValueStateData none;
    const BuildingValueStateData* building = Island0(save).BuildingStateDatas.Find(10);
    return building != nullptr ? *building : none;
}
const MissionValueStateData& Explore(const SaveData& save) {
    static const MissionValueStateData none;
    const MissionValueStateData* mission = Island0(save).MissionStateDatas.Find(kMission);
    return mission != nullptr ? *mission : none;
}

bool Character1(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Character(reply, 1);
}
// The trailing underscore keeps this function apart from the Characters reading below, which
// shares the namespace.
bool Characters_(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Character_All(reply);
}
bool Work2(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Work(reply, 2);
}
bool Building10(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Building(reply, 0, 10);
}
bool Area3(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Area(reply, 0, 3);
}
bool Areas(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Area_All(reply, 0);
}
bool Mission(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Mission(reply, 0, kMission);
}
bool Missions(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Mission_All(reply, 0);
}
bool Festival(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Festival(reply, 0);
}
bool Equipage(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_Equipage(reply, 0);
}
bool MissionRewards(const wire::ApiSaveData& reply, SaveData&) {
    return ApiSaveTranformer::Transform_PlayerMissionReward(reply);
}

// These readings serve on either side of a case: the name is what changes when the avatar list is
// left out, and what stays when the name itself is. Cases() copies them when it first runs, which
// is from a test body, after the objects of this namespace have been initialised.
const Part Name = [](const SaveData& save) { return save.PlayerInfoData->NickName; };
const Part Avatars = [](const SaveData& save) { return Text(save.PlayerInfoData->PlayerHeadList); };
const Part Characters = [](const SaveData& save) { return Text(save.CharacterValueStateDatas); };
const Part IslandLevel = [](const SaveData& save) { return std::to_string(Island0(save).Level); };
const Part HeroLevel = [](const SaveData& save) { return std::to_string(Hero(save).Level); };
const Part HeroEquipment = [](const SaveData& save) { return Text(Hero(save).CharacterEquValueDatas); };
const Part KitchenLevel = [](const SaveData& save) { return std::to_string(Kitchen(save).Level); };
// Reads the whole production record, so it fits the case that drops the record. Cases that drop
// one list read just that list, since the rest of the record then comes from the server.
const Part KitchenProducts = [](const SaveData& save) { return Text(Kitchen(save).BuildingMakeStateData); };
const Part KitchenOrders = [](const SaveData& save) { return Text(Kitchen(save).BuildingCampfireStateData); };
const Part KitchenWorkshop = [](const SaveData& save) {
    return Text(Kitchen(save).BuildingWorkPlaceStateDate);
};
const Part ExploreReward = [](const SaveData& save) { return Text(Explore(save).Reward); };
const Part ExplorePoints = [](const SaveData& save) { return Text(Explore(save).PointDatas); };
const Part ExploreEvent = [](const SaveData& save) { return Text(Explore(save).SPEventData); };
// A missing area gives none, which no number can equal, so a dropped record fails the comparison
// rather than reading as worker 0.
const Part Area3Worker = [](const SaveData& save) {
    const AreaValueStateData* area = Island0(save).AreaStateDatas.Find(3);
    return area != nullptr ? std::to_string(area->CharID) : std::string("none");
};
const Part Area3State = [](const SaveData& save) {
    const AreaValueStateData* area = Island0(save).AreaStateDatas.Find(3);
    return area != nullptr ? std::to_string(static_cast<int>(area->State)) : std::string("none");
};
const Part Work2Mission = [](const SaveData& save) {
    const WorkValueStateData* work = save.WorkValueStateDatas.Find(2);
    return work != nullptr ? work->MissionID : std::string("none");
};
const Part Work2Type = [](const SaveData& save) {
    const WorkValueStateData* work = save.WorkValueStateDatas.Find(2);
    return work != nullptr ? std::to_string(static_cast<int>(work->WorkType)) : std::string("none");
};
const Part FestivalEnd = [](const SaveData& save) { return Text(Island0(save).FestivalStateData.EndTime); };
const Part FestivalSeconds = [](const SaveData& save) {
    return std::to_string(Island0(save).FestivalStateData.TotalSec);
};
const Part PieceQuality = [](const SaveData& save) {
    const EquipageValueStateData* piece = Island0(save).EquipageStateDatas.Find("E1");
    return piece != nullptr ? std::to_string(piece->Quality) : std::string("none");
};
const Part PieceLevel = [](const SaveData& save) {
    const EquipageValueStateData* piece = Island0(save).EquipageStateDatas.Find("E1");
    return piece != nullptr ? std::to_string(piece->Level) : std::string("none");
};
const Part RewardFinish = [](const SaveData& save) {
    const PlayerMissionRewardData* row = save.PlayerMissionRewardDatas.Find("A1");
    return row != nullptr ? Text(row->FinishTime) : std::string("none");
};
const Part RewardState = [](const SaveData& save) {
    const PlayerMissionRewardData* row = save.PlayerMissionRewardDatas.Find("A1");
    return row != nullptr ? std::to_string(row->RewardState) : std::string("none");
};

// The merges of the whole save, of the profile and of the islands, each with a reply that leaves out a
// record, a dictionary, or a list or member inside a record.
const std::vector<Case>& Cases() {
    // Each path in left leads from the reply inward, one key per step. A list element is named by
    // its index as text, so the 0 after CampfireQuestDatas is the first order, while the 0 after
    // MapValueStateDatas is the key of island 0. kept reads the omitted member or a record around
    // it; taken reads something outside it, or a larger record in which other members still
    // change.
    static const std::vector<Case> cases = {
        {"whole save without the profile",
         {"PlayerInfoData"},
         All,
         [](const SaveData& save) { return Text(*save.PlayerInfoData); },
         Characters},
        {"whole save without the avatar list", {"PlayerInfoData", "PlayerHeadList"}, All, Avatars, Name},
        {"whole save without the song unlocks",
         {"PlayerInfoData", "SongUnlockList"},
         All,
         [](const SaveData& save) { return Text(save.PlayerInfoData->SongUnlockList); },
         Avatars},
        {"whole save without the search-point times",
         {"PlayerInfoData", "SearchPointFinishTimes"},
         All,
         [](const SaveData& save) { return Text(save.PlayerInfoData->SearchPointFinishTimes); },
         Name},
        {"whole save without the main progress",
         {"PlayerInfoData", "MainProgress"},
         All,
         [](const SaveData& save) { return std::to_string(save.PlayerInfoData->MainProgress); },
         Name},
        {"whole save without the characters", {"CharacterValueStateDatas"}, All, Characters, Name},
        {"whole save without the works",
         {"WorkValueStateDatas"},
         All,
         [](const SaveData& save) { return Text(save.WorkValueStateDatas); },
         Characters},
        {"whole save without the islands",
         {"MapValueStateDatas"},
         All,
         [](const SaveData& save) { return Text(save.MapValueStateDatas); },
         Characters},
        {"whole save without an island's buildings",
         {"MapValueStateDatas", "0", "BuildingStateDatas"},
         All,
         [](const SaveData& save) { return Text(Island0(save).BuildingStateDatas); },
         IslandLevel},
        {"whole save without an island's areas",
         {"MapValueStateDatas", "0", "AreaStateDatas"},
         All,
         [](const SaveData& save) { return Text(Island0(save).AreaStateDatas); },
         IslandLevel},
        {"whole save without an island's level",
         {"MapValueStateDatas", "0", "Level"},
         All,
         IslandLevel,
         [](const SaveData& save) { return Text(Island0(save).BuildingStateDatas); }},
        {"whole save without the account items",
         {"ItemValueStateDatas"},
         All,
         [](const SaveData& save) { return Text(save.ItemValueStateDatas); },
         Characters},
        {"whole save without the mission progress",
         {"PlayerMissionProgressDatas"},
         All,
         [](const SaveData& save) { return Text(save.PlayerMissionProgressDatas); },
         Characters},
        {"whole save without the mission rewards",
         {"PlayerMissionRewardDatas"},
         All,
         [](const SaveData& save) { return Text(save.PlayerMissionRewardDatas); },
         Characters},
        {"whole save without the login time",
         {"LoginTime"},
         All,
         [](const SaveData& save) { return Text(save.LoginTime); },
         Characters},
        {"profile without the avatar list", {"PlayerInfoData", "PlayerHeadList"}, Profile, Avatars, Name},
        {"profile without the name", {"PlayerInfoData", "NickName"}, Profile, Name, Avatars},
        {"profile without the purchases",
         {"PlayerInfoData", "PurchasedIDList"},
         Profile,
         [](const SaveData& save) { return Text(save.PlayerInfoData->PurchasedIDList); },
         Avatars},
        {"islands without an island's buildings",
         {"MapValueStateDatas", "0", "BuildingStateDatas"},
         Islands,
         [](const SaveData& save) { return Text(Island0(save).BuildingStateDatas); },
         IslandLevel},
        {"islands without an island's items",
         {"MapValueStateDatas", "0", "ItemStateDatas"},
         Islands,
         [](const SaveData& save) { return Text(Island0(save).ItemStateDatas); },
         IslandLevel},
        {"islands without an island's story step",
         {"MapValueStateDatas", "0", "MainStoryProgress"},
         Islands,
         [](const SaveData& save) { return std::to_string(Island0(save).MainStoryProgress); },
         IslandLevel},
        // Inside the records of a dictionary that came.
        {"whole save without a character's equipment",
         {"CharacterValueStateDatas", "1", "CharacterEquValueDatas"},
         All,
         HeroEquipment,
         HeroLevel},
        {"whole save without a character's worn piece",
         {"CharacterValueStateDatas", "1", "EquID"},
         All,
         [](const SaveData& save) { return Hero(save).EquID; },
         HeroLevel},
        {"character without its equipment",
         {"CharacterValueStateDatas", "1", "CharacterEquValueDatas"},
         Character1,
         HeroEquipment,
         HeroLevel},
        {"characters without a character's equipment",
         {"CharacterValueStateDatas", "1", "CharacterEquValueDatas"},
         Characters_,
         HeroEquipment,
         HeroLevel},
        {"whole save without a work's mission",
         {"WorkValueStateDatas", "2", "MissionID"},
         All,
         Work2Mission,
         Work2Type},
        {"work without its mission",
         {"WorkValueStateDatas", "2", "MissionID"},
         Work2,
         Work2Mission,
         Work2Type},
        {"whole save without a building's production",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "BuildingMakeStateData"},
         All,
         KitchenProducts,
         KitchenLevel},
        {"whole save without a building's finished products",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "BuildingMakeStateData",
          "FinishProductList"},
         All,
         [](const SaveData& save) { return Text(Kitchen(save).BuildingMakeStateData.FinishProductList); },
         KitchenLevel},
        {"building without its waiting products",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "BuildingMakeStateData", "WaitProductList"},
         Building10,
         [](const SaveData& save) { return Text(Kitchen(save).BuildingMakeStateData.WaitProductList); },
         KitchenLevel},
        {"building without its product in the making",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "BuildingMakeStateData",
          "BuildingProductProgress"},
         Building10,
         [](const SaveData& save) {
             // Reads only the product in progress, 30403 on the device; the lists beside it still
             // come from the reply and would change a reading of the whole record.
             return Text(Kitchen(save).BuildingMakeStateData.BuildingProductProgress);
         },
         KitchenLevel},
        {"building without its orders",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "BuildingCampfireStateData",
          "CampfireQuestDatas"},
         Building10,
         KitchenOrders,
         KitchenLevel},
        {"building without an order's refresh time",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "BuildingCampfireStateData",
          "CampfireQuestDatas", "0", "RefreshEndTIme"},
         Building10,
         KitchenOrders,
         KitchenLevel},
        {"building without its workshop's piece",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "BuildingWorkPlaceStateDate",
          "EquStateData"},
         Building10,
         [](const SaveData& save) { return Text(Kitchen(save).BuildingWorkPlaceStateDate.EquStateData); },
         KitchenWorkshop},
        {"islands without a building's level",
         {"MapValueStateDatas", "0", "BuildingStateDatas", "10", "Level"},
         Islands,
         KitchenLevel,
         KitchenWorkshop},
        {"area without its worker",
         {"MapValueStateDatas", "0", "AreaStateDatas", "3", "CharID"},
         Area3,
         Area3Worker,
         Area3State},
        {"areas without an area's worker",
         {"MapValueStateDatas", "0", "AreaStateDatas", "3", "CharID"},
         Areas,
         Area3Worker,
         Area3State},
        {"whole save without a mission's search points",
         {"MapValueStateDatas", "0", "MissionStateDatas", kMission, "PointDatas"},
         All,
         ExplorePoints,
         ExploreReward},
        {"mission without its rewards",
         {"MapValueStateDatas", "0", "MissionStateDatas", kMission, "Reward"},
         Mission,
         ExploreReward,
         ExplorePoints},
        {"mission without a search point's rewards",
         {"MapValueStateDatas", "0", "MissionStateDatas", kMission, "PointDatas", "0", "RewardItems"},
         Mission,
         [](const SaveData& save) {
             // front() on an empty list is undefined, so an empty one reads as none. The device's
             // first point rewards item 5, and that must stay while the rest of the server's point
             // is merged.
             return Explore(save).PointDatas.empty() ? std::string("none")
                                                     : Text(Explore(save).PointDatas.front().RewardItems);
         },
         [](const SaveData& save) {
             // The device's point has no challenge and the server's has one that starts with 42,
             // so this reading changes once the point is merged.
             return Explore(save).PointDatas.empty()
                        ? std::string("none")
                        : Text(Explore(save).PointDatas.front().MusicChallengeData);
         }},
        {"missions without a mission's event point",
         {"MapValueStateDatas", "0", "MissionStateDatas", kMission, "SPEventData"},
         Missions,
         ExploreEvent,
         ExplorePoints},
        {"missions without an event point's choice",
         {"MapValueStateDatas", "0", "MissionStateDatas", kMission, "SPEventData", "ChoosetEventID"},
         Missions,
         [](const SaveData& save) {
             // The event point is optional, so it is tested before the arrow. The reply sends the
             // point without its choice, and EV_device stays.
             return Explore(save).SPEventData ? Explore(save).SPEventData->ChoosetEventID
                                              : std::string("none");
         },
         [](const SaveData& save) {
             // The result goes from the device's 1 to the server's 2, inside the same record whose
             // choice stays.
             return Explore(save).SPEventData ? std::to_string(Explore(save).SPEventData->ChooseResult)
                                              : std::string("none");
         }},
        {"islands without a mission's progress",
         {"MapValueStateDatas", "0", "MissionStateDatas", kMission, "Progress"},
         Islands,
         [](const SaveData& save) { return std::to_string(Explore(save).Progress); },
         ExplorePoints},
        {"festival without its end",
         {"MapValueStateDatas", "0", "FestivalStateData", "EndTime"},
         Festival,
         FestivalEnd,
         FestivalSeconds},
        {"equipment without a piece's quality",
         {"MapValueStateDatas", "0", "EquipageStateDatas", "E1", "Quality"},
         Equipage,
         PieceQuality,
         PieceLevel},
        {"whole save without a mission row's progress",
         {"PlayerMissionProgressDatas", "5_1", "Progress"},
         All,
         [](const SaveData& save) {
             // Row 5_1 has progress 1 on the device. If the merge dropped the row for lacking a
             // member, Find would give null and the reading none.
             const PlayerMissionProgressData* row = save.PlayerMissionProgressDatas.Find("5_1");
             return row != nullptr ? std::to_string(row->Progress) : std::string("none");
         },
         Characters},
        {"mission rewards without a row's finish time",
         {"PlayerMissionRewardDatas", "A1", "FinishTime"},
         MissionRewards,
         RewardFinish,
         RewardState},
        {"whole save without a reward row's finish time",
         {"PlayerMissionRewardDatas", "A1", "FinishTime"},
         All,
         RewardFinish,
         RewardState},
        {"profile without an item's reward count",
         {"PlayerInfoData", "ItemInfoStateDatas", "100", "RewardTimes"},
         Profile,
         [](const SaveData& save) { return Text(save.PlayerInfoData->ItemInfoStateDatas); },
         Name},
    };
    return cases;
}

TEST_F(MissingMembersTest, AMemberTheReplyLeftOutKeepsTheDevicesCopy) {
    const std::string serverAvatars = "[0,1,2,7]";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The save is put back to the device's state for each case, because the case before it has
        // merged server values into it. kept and before are read after that reset, so nothing a
        // former case left behind counts as a change.
        ASSERT_TRUE(ApiSaveTranformer::Transform_All(DeviceState(), LiveSave()));
        const std::string kept = c.kept(LiveSave());
        const std::string before = c.taken(LiveSave());
        // For the whole save without the avatar list, the reply lacks PlayerHeadList, so kept
        // stays [0,1,2] while the name goes from LocalName to the server's.
        const wire::ApiSaveData reply = Without(ServerState(), c.left);

        // An omitted member isn't a failure: the operation still reports true. The expectations
        // from here on don't stop the loop, so one failing case leaves the others to run.
        EXPECT_TRUE(c.merge(reply, LiveSave()));

        EXPECT_EQ(c.kept(LiveSave()), kept) << "the device's copy stays";
        EXPECT_NE(c.taken(LiveSave()), before) << "the rest of the reply is merged";
    }
}

// The device's owned avatars survive a reply whose profile lacks them, while a reply that sends the
// list sends what the player owns.
TEST_F(MissingMembersTest, OwnedAvatarsStayWhenTheReplyLeavesTheListOut) {
    // Confirms the start before the two merges. The reply without the list has to come first:
    // after the full one, the save would hold avatar 7 already.
    ASSERT_EQ(Avatars(LiveSave()), "[0,1,2]");
    ASSERT_TRUE(ApiSaveTranformer::Transform_All(Without(ServerState(), {"PlayerInfoData", "PlayerHeadList"}),
                                                 LiveSave()));
    EXPECT_EQ(Avatars(LiveSave()), "[0,1,2]");
    ASSERT_TRUE(ApiSaveTranformer::Transform_All(ServerState(), LiveSave()));
    EXPECT_EQ(Avatars(LiveSave()), "[0,1,2,7]");
}

// A transform whose record the reply left out applies nothing and says so.
TEST_F(MissingMembersTest, ATransformOfARecordTheReplyLeftOutChangesNothing) {
    struct Refusal {
        // Serves both as the one-step path to remove and as the end of the expected warning, so it
        // must be the member's exact name.
        const char* left;
        std::function<bool(const wire::ApiSaveData&)> transform;
    };
    const std::vector<Refusal> refusals = {
        {"PlayerInfoData",
         [](const wire::ApiSaveData& reply) {
             return ApiSaveTranformer::Transform_PlayerInfo(
                 reply, SaveDataSystem::Instance().Get_PlayerInfoDataShared());
         }},
        {"CharacterValueStateDatas",
         [](const wire::ApiSaveData& reply) { return ApiSaveTranformer::Transform_Character_All(reply); }},
        {"MapValueStateDatas",
         [](const wire::ApiSaveData& reply) { return ApiSaveTranformer::Transform_Map(reply, 0); }},
        {"PlayerMissionProgressDatas",
         [](const wire::ApiSaveData& reply) {
             return ApiSaveTranformer::Transform_PlayerMissionProgress(reply);
         }},
        {"PlayerMissionRewardDatas",
         [](const wire::ApiSaveData& reply) {
             return ApiSaveTranformer::Transform_PlayerMissionReward(reply);
         }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.left);
        // A full copy, not a reference, so the comparison covers the entire save and not just the
        // omitted record.
        const SaveData before = LiveSave();
        EXPECT_FALSE(r.transform(Without(ServerState(), {r.left})));
        EXPECT_EQ(LiveSave(), before);
        // The log isn't cleared between rows, but each warning ends in a different member name, so
        // a row can't pass on a former row's message.
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, std::string("the reply carries no ") + r.left));
    }
}

// The record of items met follows the items by key: the server's entries replace or add, the device's
// own stay, and a reply without the profile or without the record keeps the device's copy as it is.
TEST_F(MissingMembersTest, TheItemsMetMergeByKeyAndAReplyWithoutThemKeepsTheDevicesCopy) {
    // Fetches the profile anew on each call, so it reads the save's present profile whatever the
    // merges did to the object.
    const auto met = [] { return Text(SaveDataSystem::Instance().Get_PlayerInfoData().ItemInfoStateDatas); };
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    // Empties the record SetUp filled, so the two entries below are all the device has and the key
    // order checked later is known.
    profile.ItemInfoStateDatas.Clear();
    profile.ItemInfoStateDatas.Set("100", ItemInfoStateData{100, 1});
    profile.ItemInfoStateDatas.Set("777", ItemInfoStateData{777, 4});
    wire::ApiSaveData reply = ServerState();
    // 205 is new to the device, 100 is on both sides and 777 is the device's own: the three
    // outcomes of a merge by key.
    reply.PlayerInfoData->ItemInfoStateDatas->TryAdd("205", wire::ItemInfoStateData{205, 2, {}});
    const std::string before = met();

    for (const std::vector<std::string>& left :
         {std::vector<std::string>{"PlayerInfoData"},
          std::vector<std::string>{"PlayerInfoData", "ItemInfoStateDatas"}}) {
        SCOPED_TRACE(left.back());
        // False here means nothing was applied, both when the profile is absent and when it came
        // without this one record.
        EXPECT_FALSE(ApiSaveTranformer::Transform_ItemInfo(Without(reply, left)));
        EXPECT_EQ(met(), before);
    }

    // An entry without its count keeps the device's count.
    EXPECT_TRUE(ApiSaveTranformer::Transform_ItemInfo(
        Without(reply, {"PlayerInfoData", "ItemInfoStateDatas", "100", "RewardTimes"})));
    // The merge above returned true because 205 was added; entry 100 came without RewardTimes and
    // so keeps 1.
    EXPECT_EQ(SaveDataSystem::Instance().Get_PlayerInfoData().ItemInfoStateDatas.Find("100")->RewardTimes, 1);

    // By now 205 is already present, and the change that makes this true is the count of 100, from
    // 1 to 9.
    EXPECT_TRUE(ApiSaveTranformer::Transform_ItemInfo(reply));
    const PlayerInfoData& merged = SaveDataSystem::Instance().Get_PlayerInfoData();
    // Keys already present keep their places and a new one goes to the end, hence 205 after 777.
    EXPECT_EQ(merged.ItemInfoStateDatas.Keys(), (std::vector<std::string>{"100", "777", "205"}));
    EXPECT_EQ(merged.ItemInfoStateDatas.Find("100")->RewardTimes, 9) << "the server's count";
    EXPECT_EQ(merged.ItemInfoStateDatas.Find("777")->RewardTimes, 4) << "the device's own entry";
    EXPECT_EQ(merged.ItemInfoStateDatas.Find("205")->ID, 205);
    // With the entries now equal, the same reply changes nothing and the result is false: the
    // return value tells whether the merge changed the record.
    EXPECT_FALSE(ApiSaveTranformer::Transform_ItemInfo(reply)) << "nothing new the second time";
}

// A state is read from either of its keys: the number or its named view.
TEST(KeysReadTest, AStateCameWhenEitherItsNumberOrItsViewCame) {
    // One state has two keys in the reply, SerialState and State. Both checks below ask about
    // SerialState, yet either key is enough for the answer to be yes.
    const wire::AreaValueStateData area = Area(3, wire::eAreaState::Exploring);
    EXPECT_TRUE(wire::Sent<&wire::AreaValueStateData::SerialState>(Without(area, {"SerialState"})));
    EXPECT_TRUE(wire::Sent<&wire::AreaValueStateData::SerialState>(Without(area, {"State"})));
    using reply_without::BytesWithout;
    // The second removal works directly on the bytes left by the first. No record is decoded and
    // encoded in between, which could write a key that was already taken out.
    const auto read = wire::Decode<wire::AreaValueStateData>(
        BytesWithout(BytesWithout(wire::Encode(area), {"State"}), {"SerialState"}));
    ASSERT_TRUE(read.Ok()) << read.error;
    const wire::AreaValueStateData& neither = *read.value;
    EXPECT_FALSE(wire::Sent<&wire::AreaValueStateData::SerialState>(neither));
    // Shows that the two missing keys cost only the state: another member that came still counts
    // as sent.
    EXPECT_TRUE(wire::Sent<&wire::AreaValueStateData::CharID>(neither));
}

// The whole-save fetch must carry the profile: a state without it is refused before anything is merged.
TEST(WholeSaveCheckTest, AStateWithoutItsProfileIsRefused) {
    // RejectStateForMerge gives an empty optional for a state that may be merged, and a ready
    // failed reply for one that may not.
    const std::optional<wire::ResponseResult> refused =
        wire::RejectStateForMerge(Without(ServerState(), {"PlayerInfoData"}));
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->IsSuccess);
    EXPECT_EQ(refused->FailCode, ServerAPIResult::UnreadableReplyCode);
    EXPECT_EQ(refused->FailMessage, "invalid server reply: the save carries no PlayerInfoData");
    // The full state passes, and so does the one below: what is refused is a missing profile, not
    // a profile that lacks a member.
    EXPECT_FALSE(wire::RejectStateForMerge(ServerState()).has_value());
    EXPECT_FALSE(wire::RejectStateForMerge(Without(ServerState(), {"PlayerInfoData", "PlayerHeadList"})))
        << "a profile without a list is merged, keeping the device's list";
}

}  // namespace missing_members

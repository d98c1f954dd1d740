/*
 * Feeds server records, mostly built by hand, to ApiResponseDataHelper and checks the local
 * records that come out. The Transform functions take one server record and return a new local one
 * or nothing, while the Merge functions write into a save or profile the caller already holds,
 * with one overload that returns a new save. The tests share no state, so each can be read and
 * changed alone. Between them they fix what nil means at each depth: a default record, an empty
 * optional, a dropped entry, an emptied collection or an untouched profile.
 */
#include <gtest/gtest.h>

#include "net/wire/merge/ApiResponseDataHelper.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace {

using namespace server_states;
using Helper = ApiResponseDataHelper;

// A fresh wire record already holds its three sub-records, which is why they can be written
// through directly here. Each reset() then turns one of them, or a member inside one, into nil.
TEST(ServerRecordConversionTest, BuildingWithoutSubRecordsGetsTheLocalDefaults) {
    wire::BuildingValueStateData server;
    server.ID = 4;
    server.SetState(wire::eBuildingState::Upgrading);
    server.SetSubState(wire::eBuilding_SubState::Making);
    // Only the nested progress goes nil while its parent stays. The parent's own ProductSpace of 5
    // must still arrive, so the default has to be filled in per member and not for the whole
    // parent.
    server.BuildingMakeStateData->BuildingProductProgress.reset();
    server.BuildingMakeStateData->ProductSpace = 5;
    server.BuildingCampfireStateData.reset();
    server.BuildingWorkPlaceStateDate->Reward.reset();
    server.BuildingWorkPlaceStateDate->SetCDState(wire::eCDState::CoolDown);

    const BuildingValueStateData building = *Helper::TransformBuildingValueStateData(server);

    EXPECT_EQ(building.ID, 4);
    EXPECT_EQ(building.State, eBuildingState::Upgrading);
    EXPECT_EQ(building.SubState, eBuilding_SubState::Making);
    EXPECT_EQ(building.BuildingMakeStateData.ProductSpace, 5);
    EXPECT_EQ(building.BuildingMakeStateData.BuildingProductProgress, BuildingProductProgress{});
    EXPECT_EQ(building.BuildingCampfireStateData, BuildingCampfireValueStateData{});
    EXPECT_EQ(building.BuildingWorkPlaceStateDate.CDState, eCDState::CoolDown);
    EXPECT_EQ(building.BuildingWorkPlaceStateDate.Reward, ItemValueStateData{});
    // Nil reads differently for the two members: Reward falls back to a default
    // ItemValueStateData, while EquStateData is optional on the local side too and stays empty, so
    // a reader can tell that no equipment is set.
    EXPECT_FALSE(building.BuildingWorkPlaceStateDate.EquStateData.has_value());

    // The second pass removes the parents as well. ProductSpace 5 and CoolDown were set inside
    // them, so the result must now equal fully default local records.
    server.BuildingMakeStateData.reset();
    server.BuildingWorkPlaceStateDate.reset();
    const BuildingValueStateData bare = *Helper::TransformBuildingValueStateData(server);
    EXPECT_EQ(bare.BuildingMakeStateData, BuildingMakeValueValueStateData{});
    EXPECT_EQ(bare.BuildingWorkPlaceStateDate, BuildingWorkPlaceValueStateDate{});
}

// List positions carry meaning here: the campfire entries are checked by index, so a conversion
// that sorted, compacted or reordered them would fail.
TEST(ServerRecordConversionTest, BuildingSubRecordsAreCopiedInSlotOrder) {
    wire::BuildingValueStateData server;
    server.ID = 2;
    server.BuildingMakeStateData->FinishProductList = std::vector<int32_t>{7, 8};
    server.BuildingMakeStateData->WaitProductList = std::vector<int32_t>{9};
    server.BuildingMakeStateData->BuildingProductProgress =
        wire::BuildingProductProgress{6, At(2026, 1, 1), At(2026, 1, 2), {}};
    // The middle entry has OrderID -1 and sits between 30 and 10. It must stay at index 1, so the
    // size remains 3 and the entry of 3 February is still found at index 2.
    server.BuildingCampfireStateData->CampfireQuestDatas =
        std::vector<std::optional<wire::CampfireQuestData>>{wire::CampfireQuestData{30, At(2026, 2, 1), {}},
                                                            wire::CampfireQuestData{-1, At(2026, 2, 2), {}},
                                                            wire::CampfireQuestData{10, At(2026, 2, 3), {}}};
    server.BuildingWorkPlaceStateDate->Reward = Item(55, 2);
    // Each number in the equipment record differs from the others, so the Quality check for 3
    // would notice a neighbouring value such as 301 or 2 copied into it.
    server.BuildingWorkPlaceStateDate->EquStateData = wire::EquipageValueStateData{"E9", 301, 3, 2, {}};

    const BuildingValueStateData building = *Helper::TransformBuildingValueStateData(server);

    EXPECT_EQ(building.BuildingMakeStateData.FinishProductList, (std::vector<int>{7, 8}));
    EXPECT_EQ(building.BuildingMakeStateData.WaitProductList, (std::vector<int>{9}));
    EXPECT_EQ(building.BuildingMakeStateData.BuildingProductProgress.ProductID, 6);
    EXPECT_EQ(building.BuildingMakeStateData.BuildingProductProgress.EndTime.Day(), 2);
    ASSERT_EQ(building.BuildingCampfireStateData.CampfireQuestDatas.size(), 3u);
    EXPECT_EQ(building.BuildingCampfireStateData.CampfireQuestDatas[0].OrderID, 30);
    EXPECT_EQ(building.BuildingCampfireStateData.CampfireQuestDatas[1].OrderID, -1);
    EXPECT_EQ(building.BuildingCampfireStateData.CampfireQuestDatas[2].RefreshEndTIme.Day(), 3);
    EXPECT_EQ(building.BuildingWorkPlaceStateDate.Reward, ItemValueStateData(55, 2));
    ASSERT_TRUE(building.BuildingWorkPlaceStateDate.EquStateData.has_value());
    EXPECT_EQ(building.BuildingWorkPlaceStateDate.EquStateData->ID, "E9");
    EXPECT_EQ(building.BuildingWorkPlaceStateDate.EquStateData->Quality, 3);
}

// Ordinary points and the special point have the same wire type but convert differently: the
// challenge survives on the first and is dropped on the second, while ID and rewards are kept on
// both.
TEST(ServerRecordConversionTest, MissionKeepsPointChallengesButNotOnTheSpecialPoint) {
    wire::MissionValueStateData server = Mission("M1");
    server.SetState(wire::eMissionPointState::Working);
    wire::SearchPointWorkingData point;
    point.ID = 11;
    point.RewardItems = std::vector<std::optional<wire::ItemValueStateData>>{Item(5, 1)};
    point.MusicChallengeData = wire::MusicChallengeData{42, 3, 2, 4, {}};
    server.PointDatas = std::vector<std::optional<wire::SearchPointWorkingData>>{point, std::nullopt};
    // Copying the finished point gives the special one the same challenge, song 42. The empty
    // MusicChallengeData expected further down is therefore the conversion's doing and not a gap
    // in the input.
    wire::SearchPointWorkingData special = point;
    special.ID = 12;
    server.SPPointData = special;
    server.SPEventData = wire::SPEventPointData{"EV_1", 2, {}};
    server.ExtraReward = std::vector<std::optional<wire::ItemValueStateData>>{Item(9, 9)};

    const MissionValueStateData mission = *Helper::TransformMissionValueStateData(server);

    EXPECT_EQ(mission.ID, "M1");
    EXPECT_EQ(mission.State, eMissionPointState::Working);
    ASSERT_EQ(mission.PointDatas.size(), 1u);  // the nil point is skipped
    EXPECT_EQ(mission.PointDatas[0].RewardItems, (std::vector<ItemValueStateData>{{5, 1}}));
    ASSERT_TRUE(mission.PointDatas[0].MusicChallengeData.has_value());
    EXPECT_EQ(mission.PointDatas[0].MusicChallengeData->SongId, 42);
    EXPECT_EQ(mission.PointDatas[0].MusicChallengeData->DiffMode, 4);
    ASSERT_TRUE(mission.SPPointData.has_value());
    EXPECT_EQ(mission.SPPointData->ID, 12);
    EXPECT_EQ(mission.SPPointData->RewardItems, (std::vector<ItemValueStateData>{{5, 1}}));
    EXPECT_FALSE(mission.SPPointData->MusicChallengeData.has_value());
    ASSERT_TRUE(mission.SPEventData.has_value());
    EXPECT_EQ(mission.SPEventData->ChoosetEventID, "EV_1");
    EXPECT_EQ(mission.ExtraReward, (std::vector<ItemValueStateData>{{9, 9}}));
    // The main rewards come from the Mission helper, {1, 2} and {3, 4}, and must not mix with the
    // {9, 9} set as ExtraReward.
    EXPECT_EQ(mission.Reward, (std::vector<ItemValueStateData>{{1, 2}, {3, 4}}));
}

TEST(ServerRecordConversionTest, CharacterEquipmentStaysUnderTheServersKeyAndTimesAreUtc) {
    wire::CharacterValueStateData server = Character(3, 5);
    server.RecoverTimeE = At(2026, 3, 4, 5);
    // The key "1" and the equipment ID "E2" differ on purpose: the local dictionary must be keyed
    // by what the server sent, not by the record's EquID. The nil entry under "2" gets no local
    // entry at all, not even a default one.
    server.CharacterEquValueDatas->TryAdd("1", wire::CharacterEquValueData{1, "E2", At(2026, 3, 5), {}});
    server.CharacterEquValueDatas->TryAdd("2", std::nullopt);

    const CharacterValueStateData character = *Helper::TransformCharacterValueStateData(server);

    EXPECT_EQ(character.Level, 5);
    // The Character helper sets stamina to ten times the level, so level 5 gives 50.
    EXPECT_EQ(character.Stamina, 50);
    EXPECT_TRUE(character.IsHave);
    EXPECT_TRUE(character.RecoverTimeE.IsIdentical(
        *engine::DateTime::FromParts(2026, 3, 4, 5, 0, 0, 0, engine::DateTimeKind::Utc)));
    EXPECT_EQ(character.CharacterEquValueDatas.Keys(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(character.CharacterEquValueDatas.Find("1")->EquID, "E2");
}

TEST(ServerRecordConversionTest, AbsentRecordsAndDictionariesReadAsNothing) {
    EXPECT_FALSE(Helper::TransformMapValueStateData(std::nullopt).has_value());
    EXPECT_FALSE(Helper::TransformMissionValueStateData(std::nullopt).has_value());
    EXPECT_FALSE(Helper::TransformPlayerMissionRewardData(std::nullopt).has_value());

    SaveData save;
    // The local save starts with content in each place, so the empty results below prove that the
    // merge cleared it.
    save.CharacterValueStateDatas.Set(1, CharacterValueStateData(1));
    save.ItemValueStateDatas.Set(5, ItemValueStateData(5, 1));
    save.PlayerInfoData->SongUnlockList = {4};
    wire::ApiSaveData state;
    // Three shapes of absence are covered: the whole character dictionary is nil, the item
    // dictionary is present but its one entry is nil, and a list inside a present profile is nil.
    // Each leaves the matching local collection empty, and local item 5 goes as well although the
    // server names that key.
    state.CharacterValueStateDatas.reset();
    state.ItemValueStateDatas->TryAdd("5", std::nullopt);
    state.PlayerInfoData->SongUnlockList.reset();

    Helper::MergeApiSaveData(save, state);

    EXPECT_TRUE(save.CharacterValueStateDatas.empty());
    EXPECT_TRUE(save.ItemValueStateDatas.empty());
    EXPECT_TRUE(save.PlayerInfoData->SongUnlockList.empty());
}

// Nil for the whole profile means there is nothing to merge, so even the song list stays. That is
// unlike a nil list inside a profile that was sent, which empties the local list.
TEST(ServerRecordConversionTest, AbsentServerProfileLeavesTheLocalProfile) {
    PlayerInfoData profile;
    profile.NickName = "Local";
    profile.SongUnlockList = {1};

    Helper::MergeApiPlayerInfoData(profile, std::nullopt);

    EXPECT_EQ(profile.NickName, "Local");
    EXPECT_EQ(profile.SongUnlockList, (std::vector<int>{1}));
}

TEST(ServerRecordConversionTest, EntriesThatConvertToOneKeyKeepTheLaterOne) {
    wire::ApiSaveData state;
    // Both records carry ID 4 under different server keys, and the local dictionary is keyed by
    // the record's ID. They land on one entry, and the later one, level 9, replaces level 1.
    state.CharacterValueStateDatas->TryAdd("1", Character(4, 1));
    state.CharacterValueStateDatas->TryAdd("2", Character(4, 9));

    const SaveData save = Helper::MergeApiSaveData(state);

    ASSERT_EQ(save.CharacterValueStateDatas.size(), 1u);
    EXPECT_EQ(save.CharacterValueStateDatas.Find(4)->Level, 9);
}

TEST(ServerRecordConversionTest, AddExpResultCopiesEveryValue) {
    // The fifteen values are all different, so a member that is skipped or swapped with another
    // makes the comparison fail.
    wire::CharacterAddExpResult server{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const CharacterAddExpResult local = Helper::TransformCharacterAddExpResult(server);
    const CharacterAddExpResult expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(local, expected);
}

}  // namespace

#include <gtest/gtest.h>

#include "net/wire/merge/ApiSaveTranformer.h"
#include "tests/net/wire/merge/MergeTestFixture.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace {

using namespace server_states;

const engine::DateTime PauseTime =
    *engine::DateTime::FromParts(2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc);
const engine::DateTime LeaveTime =
    *engine::DateTime::FromParts(2026, 1, 2, 6, 0, 0, 0, engine::DateTimeKind::Utc);

class TransformAllTest : public MergeTestFixture {
protected:
    void SetUp() override {
        MergeTestFixture::SetUp();
        LoadNow("local-user");
        merge->merges = 0;
        // What the device holds before the fetch: its own times, a character and an island the
        // server no longer has, a stale item, and a profile entry only this device knows.
        Live().Set_PauseTime(PauseTime);
        Live().Set_LeaveTime(LeaveTime);
        CharacterValueStateData localOnly(9);
        localOnly.IsHave = true;
        Live().Set_CharacterValueStateData(localOnly);
        Live().Set_CharacterValueStateData(CharacterValueStateData(1));
        Live().Set_MapValueStateData(MapValueStateData(5));
        Live().Set_ItemValueStateData(ItemValueStateData(100003, 8));
        Live().Set_PlayerMissionProgress(9, "9", 1);
        PlayerInfoData& profile = Live().Get_PlayerInfoData();
        profile.NickName = "LocalName";
        profile.SongUnlockList = {1, 2, 3};
        profile.ItemInfoStateDatas.Set("100", ItemInfoStateData{100, 1});
        profile.ItemInfoStateDatas.Set("777", ItemInfoStateData{777, 4});
    }
};

TEST_F(TransformAllTest, ReplacesTheCollectionsWithTheServersAndKeepsTheDevicesOwnMembers) {
    const std::shared_ptr<PlayerInfoData> sharedProfile = Live().Get_PlayerInfoDataShared();

    ASSERT_TRUE(ApiSaveTranformer::Transform_All(FullState(), LiveSave()));

    const SaveData& save = LiveSave();
    EXPECT_EQ(save.SID, "local-user") << "the user id is never the server's";
    EXPECT_EQ(save.AppVer, "2.0.0f1");
    EXPECT_TRUE(
        save.LoginTime.IsIdentical(engine::DateTime(At(2026, 6, 1, 19).Ticks(), engine::DateTimeKind::Utc)));
    EXPECT_EQ(save.RefreshPointTime.Hour(), 12);
    // The device's own times stay.
    EXPECT_TRUE(save.PauseTime.IsIdentical(PauseTime));
    EXPECT_TRUE(save.LeaveTime.IsIdentical(LeaveTime));

    // Collections are the server's exactly: local-only entries are gone.
    EXPECT_EQ(save.CharacterValueStateDatas.Keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(save.CharacterValueStateDatas.Find(2)->Level, 7);
    EXPECT_EQ(save.WorkValueStateDatas.Keys(), (std::vector<int>{2}));
    EXPECT_EQ(save.WorkValueStateDatas.Find(2)->WorkType, eWorkType::AreaExplore);
    EXPECT_EQ(save.MapValueStateDatas.Keys(), (std::vector<int>{0, 1}));
    EXPECT_EQ(save.ItemValueStateDatas.Keys(), (std::vector<int>{100000, 100004}));
    EXPECT_EQ(save.ItemValueStateDatas.Find(100000)->Cnt, 500);
    // The player-mission rows the server does not know stay after the server's.
    EXPECT_EQ(save.PlayerMissionProgressDatas.Keys(), (std::vector<std::string>{"5_1", "9_9"}));
    EXPECT_EQ(save.PlayerMissionRewardDatas.Keys(), (std::vector<std::string>{"A1"}));
    EXPECT_EQ(save.PlayerMissionRewardDatas.Find("A1")->RewardState, 1);

    // The profile record is the same object, merged: whoever shares it sees the server's values.
    EXPECT_EQ(Live().Get_PlayerInfoDataShared(), sharedProfile);
    EXPECT_EQ(sharedProfile->NickName, "ServerName");
    EXPECT_EQ(sharedProfile->SongUnlockList, (std::vector<int>{5, 6}));
    EXPECT_EQ(sharedProfile->PurchasedIDList, (std::vector<std::string>{"pack.a"}));
    EXPECT_EQ(sharedProfile->MainProgress, 12);
    EXPECT_EQ(sharedProfile->M_DMCReset, 1);
    // Item infos are merged by key: the server's count wins, the device-only entry stays.
    EXPECT_EQ(sharedProfile->ItemInfoStateDatas.Find("100")->RewardTimes, 9);
    ASSERT_NE(sharedProfile->ItemInfoStateDatas.Find("777"), nullptr);
    EXPECT_EQ(sharedProfile->ItemInfoStateDatas.Find("777")->RewardTimes, 4);

    // Installed through Replace.
    EXPECT_EQ(merge->merges, 1);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, SaveDataSystem::CloudReplaceLog));
}

TEST_F(TransformAllTest, ConvertsTheIslandsContentsUnderTheirOwnIds) {
    wire::ApiSaveData state = FullState();
    // The server's key and the record's ID disagree: the record's ID decides.
    EntryOf(state.MapValueStateDatas, "0")
        ->AreaStateDatas->TryAdd("7", Area(8, wire::eAreaState::ReadyExplore));

    ASSERT_TRUE(ApiSaveTranformer::Transform_All(state, LiveSave()));

    const MapValueStateData& island = *LiveSave().MapValueStateDatas.Find(0);
    EXPECT_EQ(island.Level, 3);
    EXPECT_EQ(island.AreaStateDatas.Keys(), (std::vector<int>{1, 3, 8}));
    EXPECT_EQ(island.AreaStateDatas.Find(8)->State, eAreaState::ReadyExplore);
    EXPECT_EQ(island.AreaStateDatas.Find(3)->State, eAreaState::Exploring);
    EXPECT_EQ(island.BuildingStateDatas.Find(10)->Level, 2);
    const MissionValueStateData& mission = *island.MissionStateDatas.Find("Mission_0_3_AreaExplore");
    EXPECT_EQ(mission.WorkType, eWorkType::MissionPoint);
    EXPECT_EQ(mission.Reward, (std::vector<ItemValueStateData>{{1, 2}, {3, 4}}));
    EXPECT_EQ(island.ItemStateDatas.Find(201)->Cnt, 6);
    EXPECT_EQ(island.ResearchStateData.Find(4)->Level, 2);
    EXPECT_EQ(island.DramaRandomStateDatas.Find("D1")->AreaPointID, 7);
    EXPECT_EQ(island.EquipageStateDatas.Find("E1")->ItemID, 300);
    EXPECT_EQ(island.FestivalStateData.ID, 8);
    EXPECT_EQ(island.FestivalStateData.TotalSec, 60);
    EXPECT_EQ(island.FestivalStateData.StartTime.Kind(), engine::DateTimeKind::Utc);
}

TEST_F(TransformAllTest, AbsentStateLeavesTheSaveButStillReplaces) {
    const SaveData before = LiveSave();

    EXPECT_TRUE(ApiSaveTranformer::Transform_All(std::nullopt, LiveSave()));

    EXPECT_EQ(LiveSave(), before);
    EXPECT_EQ(merge->merges, 1);
}

TEST_F(TransformAllTest, AchievementRecordsStayUnderTheServersKey) {
    wire::ApiSaveData state = FullState();
    // The members would give "5_1"; the key received is kept whatever they say.
    state.PlayerMissionProgressDatas->TryAdd("legacy", Progress(5, "1", 8));

    ASSERT_TRUE(ApiSaveTranformer::Transform_All(state, LiveSave()));

    EXPECT_EQ(LiveSave().PlayerMissionProgressDatas.Keys(),
              (std::vector<std::string>{"5_1", "legacy", "9_9"}));
    EXPECT_EQ(LiveSave().PlayerMissionProgressDatas.Find("legacy")->Progress, 8);
}

TEST_F(TransformAllTest, PlayerMissionRowsTheServerLacksAndTheDevicesLaterIslandEntryStay) {
    // Rows the device made by itself (a counter, the reward rows of two achievements), one of them the
    // server's too; the device entered island 0 after the server's time and island 1 before it.
    Live().Get_PlayerMissionRewardData("A_001");
    Live().Get_PlayerMissionRewardData("A1").RewardState = 0;
    const engine::DateTime entered(At(2026, 6, 2, 8).Ticks(), engine::DateTimeKind::Utc);
    Live().Set_MapValueStateData(MapValueStateData(0));
    Live().Get_MapValueStateData(0).EnterMapTime = entered;
    Live().Set_MapValueStateData(MapValueStateData(1));
    wire::ApiSaveData state = FullState();
    EntryOf(state.MapValueStateDatas, "1")->EnterMapTime = At(2026, 6, 3, 9);

    ASSERT_TRUE(ApiSaveTranformer::Transform_All(state, LiveSave()));

    const SaveData& save = LiveSave();
    EXPECT_EQ(save.PlayerMissionRewardDatas.Keys(), (std::vector<std::string>{"A1", "A_001"}));
    EXPECT_EQ(save.PlayerMissionRewardDatas.Find("A1")->RewardState, 1) << "the server's row wins";
    ASSERT_NE(save.PlayerMissionProgressDatas.Find("9_9"), nullptr);
    EXPECT_EQ(save.PlayerMissionProgressDatas.Find("9_9")->Progress, 1);
    EXPECT_TRUE(save.MapValueStateDatas.Find(0)->EnterMapTime.IsIdentical(entered));
    EXPECT_EQ(save.MapValueStateDatas.Find(1)->EnterMapTime.Day(), 3) << "the server's later time";
}

}  // namespace

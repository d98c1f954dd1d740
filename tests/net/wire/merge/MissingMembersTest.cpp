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

namespace {

using namespace server_states;
using reply_without::Without;

template <class T>
std::string Text(const T& value) {
    return engine::JsonText::Write(value, engine::JsonStyle::Compact);
}

// What the device holds before the reply: its own avatars, characters, works, islands, items and
// player missions, each different from the server's.
wire::ApiSaveData DeviceState() {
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
    state.PlayerMissionRewardDatas =
        wire::Dictionary<std::optional<wire::PlayerMissionRewardData>>{{"A1", Reward("A1", 2)}};
    return state;
}

// The server's reply: FullState with avatars of its own.
wire::ApiSaveData ServerState() {
    wire::ApiSaveData state = FullState();
    state.PlayerInfoData->PlayerHeadList = std::vector<int32_t>{0, 1, 2, 7};
    return state;
}

using Part = std::function<std::string(const SaveData&)>;

const MapValueStateData& Island0(const SaveData& save) {
    static const MapValueStateData none;
    const MapValueStateData* island = save.MapValueStateDatas.Find(0);
    return island != nullptr ? *island : none;
}

class MissingMembersTest : public MergeTestFixture {
protected:
    void SetUp() override {
        MergeTestFixture::SetUp();
        LoadNow("local-user");
        ASSERT_TRUE(ApiSaveTranformer::Transform_All(DeviceState(), LiveSave()));
    }
};

struct Case {
    const char* name;
    // The member of the reply left out.
    std::vector<std::string> left;
    // The merge of the reply into the live save.
    std::function<bool(const wire::ApiSaveData&, SaveData&)> merge;
    // What must stay the device's, and what the same merge takes from the reply.
    Part kept;
    Part taken;
};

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

const Part Name = [](const SaveData& save) { return save.PlayerInfoData->NickName; };
const Part Avatars = [](const SaveData& save) { return Text(save.PlayerInfoData->PlayerHeadList); };
const Part Characters = [](const SaveData& save) { return Text(save.CharacterValueStateDatas); };
const Part IslandLevel = [](const SaveData& save) { return std::to_string(Island0(save).Level); };

// The merges of the whole save, of the profile and of the islands, each with a reply that leaves out a
// record, a dictionary, or a list or member inside a record.
const std::vector<Case>& Cases() {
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
    };
    return cases;
}

TEST_F(MissingMembersTest, AMemberTheReplyLeftOutKeepsTheDevicesCopy) {
    const std::string serverAvatars = "[0,1,2,7]";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ApiSaveTranformer::Transform_All(DeviceState(), LiveSave()));
        const std::string kept = c.kept(LiveSave());
        const std::string before = c.taken(LiveSave());
        const wire::ApiSaveData reply = Without(ServerState(), c.left);

        EXPECT_TRUE(c.merge(reply, LiveSave()));

        EXPECT_EQ(c.kept(LiveSave()), kept) << "the device's copy stays";
        EXPECT_NE(c.taken(LiveSave()), before) << "the rest of the reply is merged";
    }
}

// The device's owned avatars survive a reply whose profile lacks them, while a reply that sends the
// list sends what the player owns.
TEST_F(MissingMembersTest, OwnedAvatarsStayWhenTheReplyLeavesTheListOut) {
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
        const SaveData before = LiveSave();
        EXPECT_FALSE(r.transform(Without(ServerState(), {r.left})));
        EXPECT_EQ(LiveSave(), before);
        EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, std::string("the reply carries no ") + r.left));
    }
}

// The record of items met follows the items by key: the server's entries replace or add, the device's
// own stay, and a reply without the profile or without the record keeps the device's copy as it is.
TEST_F(MissingMembersTest, TheItemsMetMergeByKeyAndAReplyWithoutThemKeepsTheDevicesCopy) {
    const auto met = [] { return Text(SaveDataSystem::Instance().Get_PlayerInfoData().ItemInfoStateDatas); };
    PlayerInfoData& profile = SaveDataSystem::Instance().Get_PlayerInfoData();
    profile.ItemInfoStateDatas.Clear();
    profile.ItemInfoStateDatas.Set("100", ItemInfoStateData{100, 1});
    profile.ItemInfoStateDatas.Set("777", ItemInfoStateData{777, 4});
    wire::ApiSaveData reply = ServerState();
    reply.PlayerInfoData->ItemInfoStateDatas->TryAdd("205", wire::ItemInfoStateData{205, 2});
    const std::string before = met();

    for (const std::vector<std::string>& left :
         {std::vector<std::string>{"PlayerInfoData"},
          std::vector<std::string>{"PlayerInfoData", "ItemInfoStateDatas"}}) {
        SCOPED_TRACE(left.back());
        EXPECT_FALSE(ApiSaveTranformer::Transform_ItemInfo(Without(reply, left)));
        EXPECT_EQ(met(), before);
    }

    EXPECT_TRUE(ApiSaveTranformer::Transform_ItemInfo(reply));
    const PlayerInfoData& merged = SaveDataSystem::Instance().Get_PlayerInfoData();
    EXPECT_EQ(merged.ItemInfoStateDatas.Keys(), (std::vector<std::string>{"100", "777", "205"}));
    EXPECT_EQ(merged.ItemInfoStateDatas.Find("100")->RewardTimes, 9) << "the server's count";
    EXPECT_EQ(merged.ItemInfoStateDatas.Find("777")->RewardTimes, 4) << "the device's own entry";
    EXPECT_EQ(merged.ItemInfoStateDatas.Find("205")->ID, 205);
    EXPECT_FALSE(ApiSaveTranformer::Transform_ItemInfo(reply)) << "nothing new the second time";
}

// The whole-save fetch must carry the profile: a state without it is refused before anything is merged.
TEST(WholeSaveCheckTest, AStateWithoutItsProfileIsRefused) {
    const std::optional<wire::ResponseResult> refused =
        wire::RejectStateForMerge(Without(ServerState(), {"PlayerInfoData"}));
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->IsSuccess);
    EXPECT_EQ(refused->FailCode, 0);
    EXPECT_EQ(refused->FailMessage, "invalid server reply: the save carries no PlayerInfoData");
    EXPECT_FALSE(wire::RejectStateForMerge(ServerState()).has_value());
    EXPECT_FALSE(wire::RejectStateForMerge(Without(ServerState(), {"PlayerInfoData", "PlayerHeadList"})))
        << "a profile without a list is merged, keeping the device's list";
}

}  // namespace

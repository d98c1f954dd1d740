// A reply that sends a record, list or dictionary as nil (its key there), as a peer of our own sent it:
// the whole-save fetch and an operation's reply both fail as any unreadable reply does, and nothing of
// them is merged, so what the player holds stays. The nils that mean "none" still merge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/profile/LocalSaveDataSystem.h"
#include "player/items/ItemManager.h"
#include "tests/island/base/server/IslandServerFixture.h"
#include "tests/net/wire/merge/ReplyWithout.h"

namespace island_test {
namespace nil_records {

// The key holds no dot or bracket, so Steps keeps it whole as one step when the paths below put it
// between brackets.
constexpr const char* kMission = "Mission_0_9_1772366400";

// "A[0].B" as the steps of a path into the reply: "A", "0", "B".
std::vector<std::string> Steps(const std::string& path) {
    // Dots and both brackets all end a step. For "A[0].B" the "[" ends "A", the "]" ends "0", the
    // "." that follows finds nothing collected, and "B" is added after the loop.
    std::vector<std::string> steps;
    std::string step;
    for (char c : path) {
        if (c == '.' || c == '[' || c == ']') {
            // Two separators in a row, as in "].", would otherwise add an empty step that names no
            // member.
            if (!step.empty())
                steps.push_back(std::move(step));
            // A moved-from string may hold anything, so it is emptied before the next characters
            // are appended.
            step.clear();
        } else {
            step += c;
        }
    }
    // A path that ends in a name still has its last step open here. One that ends in "]", such as
    // "ItemValueStateDatas[100000]", has added it already.
    if (!step.empty())
        steps.push_back(std::move(step));
    return steps;
}

// A row calls Start to make both sides equal, then NilIn to spoil the replies, then Fetch or an
// operation. The spoiled answer stays in place for later calls until NilIn or the test assigns
// another.
class NilRecordsTest : public IslandServerFixture {
protected:
    // The device holds something under every record the rows send as nil, the server the same.
    void Start() {
        // One test calls Start once per path, so each row begins from a reset state and not from
        // what the row before it left, such as the changed head.
        Reset();
        SetNow(*engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        PlayerInfoData& profile = Save().Get_PlayerInfoData();
        // The player starts with head 0 and holds head 2 as well, the one the operation sets
        // later. A merged change therefore shows as 0 turning into 2.
        profile.PlayerHeadList = {0, 1, 2};
        profile.PlayerHeadId = 0;
        profile.SearchPointFinishTimes.Set("300001", 2);
        profile.ItemInfoStateDatas.Set("200001", ItemInfoStateData{200001, 1});
        // The key "E1" is used twice, for the slot on the character and for the island's own
        // equipment record, since the paths reach both.
        Own(Hero).SetCharacterEquValueData(Map, "E1", Now());
        EquipageValueStateData piece("E1");
        piece.ItemID = 300001;
        Save().Set_EquipageValueStateData(Map, "E1", piece);
        Save().Set_WorkValueStateData(Other, WorkValueStateData(Other));
        // This is a reference into the save, so the three assignments below change the stored
        // building itself and need no Set call.
        BuildingMakeValueValueStateData& products =
            Save().Get_BuildingValueStateData(Map, Farm).BuildingMakeStateData;
        products.FinishProductList = {30400};
        products.BuildingProductProgress.ProductID = 30401;
        products.WaitProductList = {30402};
        // Two orders are needed because one of the paths goes to index 1 of this list.
        Save().Get_BuildingValueStateData(Map, Campfire).BuildingCampfireStateData.CampfireQuestDatas = {
            CampfireQuestData(1), CampfireQuestData(2)};
        MissionValueStateData mission(kMission);
        mission.Reward = {ItemValueStateData(200001, 2)};
        // PointDatas takes a copy of the point, so its reward is filled in first. One added to
        // this local afterwards would not reach the mission.
        SearchPointWorkingData point(300001);
        point.RewardItems = {ItemValueStateData(200001, 1)};
        mission.PointDatas = {point};
        Save().Set_MissionValueStateData(Map, kMission, mission);
        // Research 1 and drama "D1" exist so that the paths ending in "[1]" and "[D1]" find an
        // entry to turn into nil.
        Save().Set_ResearchValueStateData(Map, 1, ResearchValueStateData(1));
        Save().Set_DramaRandomValueStateData(Map, "D1", DramaRandomValueStateData("D1"));
        Save().Set_Map_ItemValueStateData(Map, ItemValueStateData(200001, 3));
        Save().Set_ItemValueStateData(ItemValueStateData(ItemManager::MoneyID, 500));
        // The 3 and "daily" together make the key "3_daily" by which the paths reach this counter.
        Save().Set_PlayerMissionProgress(3, "daily", 4);
        PlayerMissionRewardData reward("A1");
        reward.RewardState = PlayerMissionRewardData::RewardState_Finish;
        Save().Set_PlayerMissionRewardData("A1", reward);
        // The server's state is made from the save as it stands now, so this comes after all the
        // records above. One added later would be on the device alone.
        ServerSave() = ServerForm();
        // The assignment above replaces the whole state, so the user's id has to be written after
        // it.
        ServerSave().SID = User;
    }

    // The server answers, and the member at the path of its reply goes as nil.
    void NilIn(const std::string& path) {
        // The path is captured by value because the answer runs after NilIn has returned, and
        // callers also pass a temporary such as "ResultData." + path, which is gone by then.
        answer = [this, path](const net::RpcCall& call) -> engine::Task<std::vector<std::byte>> {
            // The server handles the call in full before its reply is altered, so an operation
            // really changes the server's state even though the device cannot read the reply.
            const DevAnswer served = Handled(call);
            // An ASSERT would not compile here, since it contains a plain return, which a
            // coroutine must not have.
            EXPECT_EQ(served.status, DevAnswer::Ok) << served.message;
            co_return reply_without::BytesWithNil(served.body, Steps(path));
        };
    }

    // The extra frames after the result let whatever the reply set off run on, so that a late
    // merge or a popup left open would show in the checks.
    ServerAPIResult Fetch() {
        const ServerAPIResult result =
            Finish(APIManager::GameAPI().BaseManager->FetchAllData(User, true, false));
        StepFrames(30);
        return result;
    }
};

// Every record, list and dictionary the server always sends, by its path from the state's top.
const std::vector<std::string>& NilPaths() {
    // The rows go from each outer record down to its members, so a nil is tried at every depth. A
    // bracket holds either a list index, as in "PointDatas[0]", or a key, as in "[200001]". Rows
    // with kMission begin with a std::string because two character pointers cannot be joined with
    // +.
    static const std::vector<std::string> paths = {
        "PlayerInfoData",
        "PlayerInfoData.PlayerHeadList",
        "PlayerInfoData.PurchasedIDList",
        "PlayerInfoData.SongUnlockList",
        "PlayerInfoData.ChartNUnlockList",
        "PlayerInfoData.ChartSPUnlockList",
        "PlayerInfoData.SearchPointUnlockList",
        "PlayerInfoData.DialogueUnlcokList",
        "PlayerInfoData.FinishGameTaskList",
        "PlayerInfoData.SearchPointFinishTimes",
        "PlayerInfoData.ItemInfoStateDatas",
        "PlayerInfoData.ItemInfoStateDatas[200001]",
        "CharacterValueStateDatas",
        "CharacterValueStateDatas[0]",
        "CharacterValueStateDatas[0].CharacterEquValueDatas",
        "CharacterValueStateDatas[0].CharacterEquValueDatas[0]",
        "WorkValueStateDatas",
        "WorkValueStateDatas[1]",
        "MapValueStateDatas",
        "MapValueStateDatas[0]",
        "MapValueStateDatas[0].AreaStateDatas",
        "MapValueStateDatas[0].AreaStateDatas[2]",
        "MapValueStateDatas[0].BuildingStateDatas",
        "MapValueStateDatas[0].BuildingStateDatas[5]",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingMakeStateData",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingMakeStateData.FinishProductList",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingMakeStateData.BuildingProductProgress",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingMakeStateData.WaitProductList",
        "MapValueStateDatas[0].BuildingStateDatas[2].BuildingCampfireStateData",
        "MapValueStateDatas[0].BuildingStateDatas[2].BuildingCampfireStateData.CampfireQuestDatas",
        "MapValueStateDatas[0].BuildingStateDatas[2].BuildingCampfireStateData.CampfireQuestDatas[1]",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingLookoutStateData",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingWorkPlaceStateDate",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingWorkPlaceStateDate.Reward",
        "MapValueStateDatas[0].MissionStateDatas",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "]",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].PointDatas",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].PointDatas[0]",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].PointDatas[0].RewardItems",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].Reward",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].Reward[0]",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].ExtraReward",
        "MapValueStateDatas[0].ResearchStateData",
        "MapValueStateDatas[0].ResearchStateData[1]",
        "MapValueStateDatas[0].DramaRandomStateDatas",
        "MapValueStateDatas[0].DramaRandomStateDatas[D1]",
        "MapValueStateDatas[0].DramaRandomStateDatas[D1].ID",
        "MapValueStateDatas[0].ItemStateDatas",
        "MapValueStateDatas[0].ItemStateDatas[200001]",
        "MapValueStateDatas[0].EquipageStateDatas",
        "MapValueStateDatas[0].EquipageStateDatas[E1]",
        "MapValueStateDatas[1]",
        "ItemValueStateDatas",
        "ItemValueStateDatas[100000]",
        "PlayerMissionProgressDatas",
        "PlayerMissionProgressDatas[3_daily]",
        "PlayerMissionRewardDatas",
        "PlayerMissionRewardDatas[A1]",
    };
    return paths;
}

// Each path goes through three replies: a fetch with the nil, an operation with the same nil, and
// a whole fetch that recovers. The first two must leave the device unchanged, so one snapshot
// serves both.
TEST_F(NilRecordsTest, ANilRecordInAFetchOrAnOperationsReplyFailsAndMergesNothing) {
    for (const std::string& path : NilPaths()) {
        SCOPED_TRACE(path);
        Start();
        const std::string before = Snapshot();

        NilIn(path);
        const ServerAPIResult fetched = Fetch();
        EXPECT_FALSE(fetched.IsSuccess);
        EXPECT_EQ(fetched.FailCode, ServerAPIResult::UnreadableReplyCode);
        // The message must name exactly the member that was sent as nil, which shows that the
        // reply failed for this reason and not for some other fault in it.
        EXPECT_EQ(fetched.FailMessage, "invalid server reply: " + path + " is nil");
        EXPECT_EQ(Snapshot(), before) << "nothing of the fetch is merged";
        EXPECT_FALSE(Waiting()) << "the network-wait popup is hidden";

        // An operation's reply carries the state under ResultData, so the same path gets that step
        // in front: "ResultData.PlayerInfoData" for the first row.
        NilIn("ResultData." + path);
        // The flag is cleared so that finding it set below can only come from the operation, not
        // from the failed fetch before it.
        LocalSaveDataSystem::IsNeedReFetchData = false;
        const ServerAPIResult head = Finish(APIManager::GameAPI().PlayerInfoManager->SetPlayerHead(2, false));
        StepFrames(30);
        EXPECT_FALSE(head.IsSuccess);
        EXPECT_EQ(head.FailCode, ServerAPIResult::UnreadableReplyCode);
        EXPECT_EQ(head.FailMessage, "invalid server reply: ResultData." + path + " is nil");
        EXPECT_EQ(Snapshot(), before) << "nothing of the operation's reply is merged";
        EXPECT_FALSE(Waiting());
        // If the server had not made the change, the recovery below would have nothing to bring,
        // so the test stops here.
        ASSERT_EQ(ServerSave().PlayerInfoData->PlayerHeadId, 2) << "the server made the change";
        EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData) << "so the save is fetched again";

        // The server's whole state brings the change, and the device's avatars with it.
        answer = nullptr;
        const ServerAPIResult whole = Fetch();
        EXPECT_TRUE(whole.IsSuccess) << whole.FailMessage;
        EXPECT_FALSE(LocalSaveDataSystem::IsNeedReFetchData);
        // The device refused the operation's own reply, so the 2 can only have come with this
        // fetch.
        EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadId, 2);
        EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadList, (std::vector<int>{0, 1, 2}));
    }
}

// A nil that means "none" (no festival, no piece in the workshop, no special point or choice) merges.
TEST_F(NilRecordsTest, ANilThatMeansNoneMerges) {
    // These members lie at the same depths as the refused ones, some of them inside the same
    // records, so the outcome depends on the member and not on where the nil stands.
    const std::vector<std::string> paths = {
        "MapValueStateDatas[0].FestivalStateData",
        "MapValueStateDatas[0].BuildingStateDatas[5].BuildingWorkPlaceStateDate.EquStateData",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].SPPointData",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission + "].SPEventData",
        std::string("MapValueStateDatas[0].MissionStateDatas[") + kMission +
            "].PointDatas[0].MusicChallengeData",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Start();
        NilIn(path);
        const ServerAPIResult fetched = Fetch();
        EXPECT_TRUE(fetched.IsSuccess) << fetched.FailMessage;
        NilIn("ResultData." + path);
        const ServerAPIResult head = Finish(APIManager::GameAPI().PlayerInfoManager->SetPlayerHead(2, false));
        EXPECT_TRUE(head.IsSuccess) << head.FailMessage;
        // The new head shows that the reply was really merged, and not merely reported as a
        // success.
        EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadId, 2);
        EXPECT_EQ(Save().Get_PlayerInfoData().PlayerHeadList, (std::vector<int>{0, 1, 2}));
    }
}

}  // namespace nil_records
}  // namespace island_test

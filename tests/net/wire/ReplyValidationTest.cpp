#include <gtest/gtest.h>

#include <functional>

#include "WireTestSupport.h"
#include "net/wire/ReplyValidation.h"

namespace wire::test {
namespace {

ResponseResult ValidReply() {
    ResponseResult reply = Filled<ResponseResult>(2);
    reply.IsSuccess = true;
    return reply;
}

MapValueStateData& FirstMap(ResponseResult& reply) {
    return *reply.ResultData->MapValueStateDatas->begin()->second;
}

BuildingValueStateData& FirstBuilding(ResponseResult& reply) {
    return *FirstMap(reply).BuildingStateDatas->begin()->second;
}

struct NilCase {
    std::string name;
    std::function<void(ResponseResult&)> makeNil;
    std::string path;
};

TEST(ReplyValidationTest, ValidReplyPassesUnchanged) {
    const ResponseResult reply = ValidReply();
    EXPECT_FALSE(FindNilMemberForMerge(reply).has_value());
    EXPECT_EQ(ValidateReplyForMerge(reply), reply);
    // Members a call does not fill may be absent.
    ResponseResult sparse = reply;
    sparse.OldAreaValueStateData.reset();
    sparse.OldBuildingValueStateData.reset();
    sparse.TempWorkValueStateData.reset();
    sparse.TempMissionValueStateData.reset();
    sparse.RewardCodeData.reset();
    FirstBuilding(sparse).BuildingWorkPlaceStateDate->EquStateData.reset();
    FirstMap(sparse).FestivalStateData.reset();
    EXPECT_EQ(ValidateReplyForMerge(sparse), sparse);
}

TEST(ReplyValidationTest, FailedReplyPassesUnchanged) {
    ResponseResult reply;
    reply.FailCode = 1001;
    reply.FailMessage = "used";
    EXPECT_EQ(ValidateReplyForMerge(reply), reply);
}

MissionValueStateData& FirstMission(ResponseResult& reply) {
    return *FirstMap(reply).MissionStateDatas->begin()->second;
}

TEST(ReplyValidationTest, NilsTheMergeReadsAsEmptySkippedOrDefaultPass) {
    struct AcceptedCase {
        std::string name;
        std::function<void(ResponseResult&)> makeNil;
    };
    const AcceptedCase cases[] = {
        {"player", [](ResponseResult& r) { r.ResultData->PlayerInfoData.reset(); }},
        {"item infos", [](ResponseResult& r) { r.ResultData->PlayerInfoData->ItemInfoStateDatas.reset(); }},
        {"nil item info",
         [](ResponseResult& r) {
             r.ResultData->PlayerInfoData->ItemInfoStateDatas->begin()->second.reset();
         }},
        {"profile list", [](ResponseResult& r) { r.ResultData->PlayerInfoData->SongUnlockList.reset(); }},
        {"nil purchase id",
         [](ResponseResult& r) { r.ResultData->PlayerInfoData->PurchasedIDList->at(0).reset(); }},
        {"finish times",
         [](ResponseResult& r) { r.ResultData->PlayerInfoData->SearchPointFinishTimes.reset(); }},
        {"characters", [](ResponseResult& r) { r.ResultData->CharacterValueStateDatas.reset(); }},
        {"nil character",
         [](ResponseResult& r) { r.ResultData->CharacterValueStateDatas->begin()->second.reset(); }},
        {"equipment slots",
         [](ResponseResult& r) {
             r.ResultData->CharacterValueStateDatas->begin()->second->CharacterEquValueDatas.reset();
         }},
        {"works", [](ResponseResult& r) { r.ResultData->WorkValueStateDatas.reset(); }},
        {"islands", [](ResponseResult& r) { r.ResultData->MapValueStateDatas.reset(); }},
        {"nil island", [](ResponseResult& r) { r.ResultData->MapValueStateDatas->begin()->second.reset(); }},
        {"account items", [](ResponseResult& r) { r.ResultData->ItemValueStateDatas.reset(); }},
        {"progress", [](ResponseResult& r) { r.ResultData->PlayerMissionProgressDatas.reset(); }},
        {"rewards", [](ResponseResult& r) { r.ResultData->PlayerMissionRewardDatas.reset(); }},
        {"areas", [](ResponseResult& r) { FirstMap(r).AreaStateDatas.reset(); }},
        {"buildings", [](ResponseResult& r) { FirstMap(r).BuildingStateDatas.reset(); }},
        {"nil building", [](ResponseResult& r) { FirstMap(r).BuildingStateDatas->begin()->second.reset(); }},
        {"nil drama", [](ResponseResult& r) { FirstMap(r).DramaRandomStateDatas->begin()->second.reset(); }},
        {"island items", [](ResponseResult& r) { FirstMap(r).ItemStateDatas.reset(); }},
        {"festival", [](ResponseResult& r) { FirstMap(r).FestivalStateData.reset(); }},
        {"make record", [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData.reset(); }},
        {"product progress",
         [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData->BuildingProductProgress.reset(); }},
        {"finished products",
         [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData->FinishProductList.reset(); }},
        {"campfire", [](ResponseResult& r) { FirstBuilding(r).BuildingCampfireStateData.reset(); }},
        {"campfire slots",
         [](ResponseResult& r) { FirstBuilding(r).BuildingCampfireStateData->CampfireQuestDatas.reset(); }},
        {"lookout", [](ResponseResult& r) { FirstBuilding(r).BuildingLookoutStateData.reset(); }},
        {"workplace", [](ResponseResult& r) { FirstBuilding(r).BuildingWorkPlaceStateDate.reset(); }},
        {"workplace reward",
         [](ResponseResult& r) { FirstBuilding(r).BuildingWorkPlaceStateDate->Reward.reset(); }},
        {"mission rewards", [](ResponseResult& r) { FirstMission(r).Reward.reset(); }},
        {"search points", [](ResponseResult& r) { FirstMission(r).PointDatas.reset(); }},
        {"special point", [](ResponseResult& r) { FirstMission(r).SPPointData.reset(); }},
        {"old building campfire",
         [](ResponseResult& r) { r.OldBuildingValueStateData->BuildingCampfireStateData.reset(); }},
        {"removed mission rewards",
         [](ResponseResult& r) { r.TempMissionValueStateData->ExtraReward.reset(); }},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResponseResult reply = ValidReply();
        c.makeNil(reply);
        EXPECT_EQ(FindNilMemberForMerge(reply), std::nullopt);
        EXPECT_EQ(ValidateReplyForMerge(reply), reply);
        EXPECT_FALSE(RejectStateForMerge(*reply.ResultData).has_value());
    }
}

TEST(ReplyValidationTest, NilsTheMergeHasNoReadingForBecomeAFailureWithCodeZero) {
    const auto firstKey = [](const auto& dictionary) { return dictionary->begin()->first; };
    const ResponseResult valid = ValidReply();
    const MapValueStateData& validMap = *valid.ResultData->MapValueStateDatas->begin()->second;
    const std::string map =
        "ResultData.MapValueStateDatas[" + firstKey(valid.ResultData->MapValueStateDatas) + "]";
    const std::string building = map + ".BuildingStateDatas[" + firstKey(validMap.BuildingStateDatas) + "]";
    const std::string mission = map + ".MissionStateDatas[" + firstKey(validMap.MissionStateDatas) + "]";
    const NilCase cases[] = {
        {"no state", [](ResponseResult& r) { r.ResultData.reset(); }, "ResultData"},
        {"drama id",
         [](ResponseResult& r) { FirstMap(r).DramaRandomStateDatas->begin()->second->ID.reset(); },
         map + ".DramaRandomStateDatas[" + firstKey(validMap.DramaRandomStateDatas) + "].ID"},
        {"nil slot",
         [](ResponseResult& r) {
             FirstBuilding(r).BuildingCampfireStateData->CampfireQuestDatas->at(1).reset();
         },
         building + ".BuildingCampfireStateData.CampfireQuestDatas[1]"},
        {"nil mission reward", [](ResponseResult& r) { FirstMission(r).Reward->at(1).reset(); },
         mission + ".Reward[1]"},
        {"nil extra reward", [](ResponseResult& r) { FirstMission(r).ExtraReward->at(0).reset(); },
         mission + ".ExtraReward[0]"},
        {"nil search point", [](ResponseResult& r) { FirstMission(r).PointDatas->at(0).reset(); },
         mission + ".PointDatas[0]"},
        {"nil point reward",
         [](ResponseResult& r) { FirstMission(r).PointDatas->at(1)->RewardItems->at(0).reset(); },
         mission + ".PointDatas[1].RewardItems[0]"},
        {"nil special point reward",
         [](ResponseResult& r) { FirstMission(r).SPPointData->RewardItems->at(1).reset(); },
         mission + ".SPPointData.RewardItems[1]"},
        {"old building slot",
         [](ResponseResult& r) {
             r.OldBuildingValueStateData->BuildingCampfireStateData->CampfireQuestDatas->at(0).reset();
         },
         "OldBuildingValueStateData.BuildingCampfireStateData.CampfireQuestDatas[0]"},
        {"mission reward item", [](ResponseResult& r) { r.TempMissionValueStateData->Reward->at(0).reset(); },
         "TempMissionValueStateData.Reward[0]"},
        {"reward code list", [](ResponseResult& r) { r.RewardCodeData->Rewards.reset(); },
         "RewardCodeData.Rewards"},
        {"reward code entry", [](ResponseResult& r) { r.RewardCodeData->Rewards->at(1).reset(); },
         "RewardCodeData.Rewards[1]"},
    };
    for (const NilCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResponseResult reply = ValidReply();
        c.makeNil(reply);
        EXPECT_EQ(FindNilMemberForMerge(reply), c.path);
        const ResponseResult checked = ValidateReplyForMerge(reply);
        EXPECT_FALSE(checked.IsSuccess);
        EXPECT_EQ(checked.FailCode, ServerAPIResult::UnreadableReplyCode);
        EXPECT_EQ(checked.FailMessage, "invalid server reply: " + c.path + " is nil");
        EXPECT_FALSE(checked.ResultData.has_value()) << "nothing may be merged";
        EXPECT_FALSE(checked.TempMissionValueStateData.has_value());
    }
}

TEST(ReplyValidationTest, DecodedNilsAreCaughtBeforeTheMerge) {
    const auto refused = Decode<ResponseResult>(Wire(
        "82 'IsSuccess' c3 'ResultData' 81 'MapValueStateDatas' 81 '1' 81 'BuildingStateDatas' 81 '7' 81 "
        "'BuildingCampfireStateData' 81 'CampfireQuestDatas' 92 80 c0"));
    ASSERT_TRUE(refused.Ok()) << refused.error;
    EXPECT_EQ(ValidateReplyForMerge(*refused.value).FailMessage,
              "invalid server reply: ResultData.MapValueStateDatas[1].BuildingStateDatas[7]."
              "BuildingCampfireStateData.CampfireQuestDatas[1] is nil");

    const auto accepted = Decode<ResponseResult>(
        Wire("82 'IsSuccess' c3 'ResultData' 81 'MapValueStateDatas' 81 '1' 81 'BuildingStateDatas' c0"));
    ASSERT_TRUE(accepted.Ok()) << accepted.error;
    EXPECT_EQ(ValidateReplyForMerge(*accepted.value), *accepted.value);
}

TEST(ReplyValidationTest, BareStateOfTheWholeFetch) {
    EXPECT_FALSE(RejectStateForMerge(*ValidReply().ResultData).has_value());
    ResponseResult reply = ValidReply();
    FirstBuilding(reply).BuildingCampfireStateData->CampfireQuestDatas->at(0).reset();
    const std::string building =
        "MapValueStateDatas[" + reply.ResultData->MapValueStateDatas->begin()->first +
        "].BuildingStateDatas[" + FirstMap(reply).BuildingStateDatas->begin()->first + "]";
    const auto rejected = RejectStateForMerge(*reply.ResultData);
    ASSERT_TRUE(rejected.has_value());
    EXPECT_EQ(rejected->FailCode, ServerAPIResult::UnreadableReplyCode);
    EXPECT_EQ(rejected->FailMessage, "invalid server reply: " + building +
                                         ".BuildingCampfireStateData.CampfireQuestDatas[0] is nil");
}

}  // namespace
}  // namespace wire::test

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

TEST(ReplyValidationTest, NilMemberTheMergeNeedsBecomesAFailureWithCodeZero) {
    const auto firstKey = [](const auto& dictionary) { return dictionary->begin()->first; };
    const ResponseResult valid = ValidReply();
    const std::string map = firstKey(valid.ResultData->MapValueStateDatas);
    const std::string building =
        firstKey(valid.ResultData->MapValueStateDatas->begin()->second->BuildingStateDatas);
    const NilCase cases[] = {
        {"no state", [](ResponseResult& r) { r.ResultData.reset(); }, "ResultData"},
        {"player", [](ResponseResult& r) { r.ResultData->PlayerInfoData.reset(); },
         "ResultData.PlayerInfoData"},
        {"item infos", [](ResponseResult& r) { r.ResultData->PlayerInfoData->ItemInfoStateDatas.reset(); },
         "ResultData.PlayerInfoData.ItemInfoStateDatas"},
        {"works", [](ResponseResult& r) { r.ResultData->WorkValueStateDatas.reset(); },
         "ResultData.WorkValueStateDatas"},
        {"nil character",
         [](ResponseResult& r) { r.ResultData->CharacterValueStateDatas->begin()->second.reset(); },
         "ResultData.CharacterValueStateDatas[" + firstKey(valid.ResultData->CharacterValueStateDatas) + "]"},
        {"areas", [](ResponseResult& r) { FirstMap(r).AreaStateDatas.reset(); },
         "ResultData.MapValueStateDatas[" + map + "].AreaStateDatas"},
        {"drama id",
         [](ResponseResult& r) { FirstMap(r).DramaRandomStateDatas->begin()->second->ID.reset(); },
         "ResultData.MapValueStateDatas[" + map + "].DramaRandomStateDatas[" +
             firstKey(valid.ResultData->MapValueStateDatas->begin()->second->DramaRandomStateDatas) + "].ID"},
        {"make record", [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData.reset(); },
         "ResultData.MapValueStateDatas[" + map + "].BuildingStateDatas[" + building +
             "].BuildingMakeStateData"},
        {"product progress",
         [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData->BuildingProductProgress.reset(); },
         "ResultData.MapValueStateDatas[" + map + "].BuildingStateDatas[" + building +
             "].BuildingMakeStateData.BuildingProductProgress"},
        {"nil slot",
         [](ResponseResult& r) {
             FirstBuilding(r).BuildingCampfireStateData->CampfireQuestDatas->at(1).reset();
         },
         "ResultData.MapValueStateDatas[" + map + "].BuildingStateDatas[" + building +
             "].BuildingCampfireStateData.CampfireQuestDatas[1]"},
        {"workplace reward",
         [](ResponseResult& r) { FirstBuilding(r).BuildingWorkPlaceStateDate->Reward.reset(); },
         "ResultData.MapValueStateDatas[" + map + "].BuildingStateDatas[" + building +
             "].BuildingWorkPlaceStateDate.Reward"},
        {"old building lookout",
         [](ResponseResult& r) { r.OldBuildingValueStateData->BuildingLookoutStateData.reset(); },
         "OldBuildingValueStateData.BuildingLookoutStateData"},
        {"mission reward item", [](ResponseResult& r) { r.TempMissionValueStateData->Reward->at(0).reset(); },
         "TempMissionValueStateData.Reward[0]"},
        {"reward code list", [](ResponseResult& r) { r.RewardCodeData->Rewards.reset(); },
         "RewardCodeData.Rewards"},
    };
    for (const NilCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResponseResult reply = ValidReply();
        c.makeNil(reply);
        EXPECT_EQ(FindNilMemberForMerge(reply), c.path);
        const ResponseResult checked = ValidateReplyForMerge(reply);
        EXPECT_FALSE(checked.IsSuccess);
        EXPECT_EQ(checked.FailCode, 0);
        EXPECT_EQ(checked.FailMessage, "invalid server reply: " + c.path + " is nil");
        EXPECT_FALSE(checked.ResultData.has_value()) << "nothing may be merged";
        EXPECT_FALSE(checked.TempMissionValueStateData.has_value());
    }
}

TEST(ReplyValidationTest, DecodedNilsAreCaughtBeforeTheMerge) {
    const auto decoded =
        Decode<ResponseResult>(Wire("82 'IsSuccess' c3 'ResultData' 81 'MapValueStateDatas' 81 '1' 81 "
                                    "'BuildingStateDatas' c0"));
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(ValidateReplyForMerge(*decoded.value).FailMessage,
              "invalid server reply: ResultData.MapValueStateDatas[1].BuildingStateDatas is nil");
}

TEST(ReplyValidationTest, BareStateOfTheWholeFetch) {
    EXPECT_FALSE(RejectStateForMerge(*ValidReply().ResultData).has_value());
    ApiSaveData state = *ValidReply().ResultData;
    state.PlayerMissionRewardDatas.reset();
    const auto rejected = RejectStateForMerge(state);
    ASSERT_TRUE(rejected.has_value());
    EXPECT_EQ(rejected->FailCode, 0);
    EXPECT_EQ(rejected->FailMessage, "invalid server reply: PlayerMissionRewardDatas is nil");
}

}  // namespace
}  // namespace wire::test

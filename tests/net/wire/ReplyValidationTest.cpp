/*
 * Pins down which nil members of a server reply stop it from being merged into the local state and
 * which are accepted. FindNilMemberForMerge names the first offending member by its path,
 * ValidateReplyForMerge turns that into a failed reply without state, and RejectStateForMerge does
 * the same for a bare ApiSaveData. Most tests start from a fully filled reply, reset one member
 * through the First helpers and compare the outcome. Others decode hand-written MessagePack, so
 * the nils arrive the way they do on the wire.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WireTestSupport.h"
#include "net/wire/ReplyValidation.h"

namespace wire::test {
namespace {

// IsSuccess is set explicitly because a missing ResultData is only a fault on a successful reply.
// The tests index lists at 0 and 1 and take begin() of the dictionaries, so the filled reply must
// hold at least two list entries and one dictionary entry at those places.
ResponseResult ValidReply() {
    ResponseResult reply = Filled<ResponseResult>(2);
    reply.IsSuccess = true;
    return reply;
}

// Returns a reference into the reply, so a reset through it changes the reply itself. Nothing is
// checked on the way: ResultData, the dictionary and its first entry must all be present, which
// holds for a fresh ValidReply.
MapValueStateData& FirstMap(ResponseResult& reply) {
    return *reply.ResultData->MapValueStateDatas->begin()->second;
}

// Goes through FirstMap and therefore has the same preconditions, plus a first building that is
// not nil.
BuildingValueStateData& FirstBuilding(ResponseResult& reply) {
    return *FirstMap(reply).BuildingStateDatas->begin()->second;
}

// One refused nil: makeNil resets a single member of a valid reply, and path is the exact text
// expected back. In a path, members are joined by dots, dictionary entries appear as their key in
// brackets and list entries as their index, as in PointDatas[1].RewardItems[0].
struct NilCase {
    std::string name;
    std::function<void(ResponseResult&)> makeNil;
    std::string path;
};

// Equality with the input shows that validation hands back the whole reply and does not normalise
// or drop anything on the way.
TEST(ReplyValidationTest, ValidReplyPassesUnchanged) {
    const ResponseResult reply = ValidReply();
    EXPECT_FALSE(FindNilMemberForMerge(reply).has_value());
    EXPECT_EQ(ValidateReplyForMerge(reply), reply);
    // Members a call does not fill may be absent.
    ResponseResult sparse = reply;
    // Several absences are combined here to show they are also accepted together; the test of
    // accepted nils below takes them one at a time.
    sparse.OldAreaValueStateData.reset();
    sparse.OldBuildingValueStateData.reset();
    sparse.TempWorkValueStateData.reset();
    sparse.TempMissionValueStateData.reset();
    sparse.RewardCodeData.reset();
    // The outer workplace record stays present, because a nil BuildingWorkPlaceStateDate is
    // refused while a nil EquStateData inside it is not.
    FirstBuilding(sparse).BuildingWorkPlaceStateDate->EquStateData.reset();
    FirstMap(sparse).FestivalStateData.reset();
    EXPECT_EQ(ValidateReplyForMerge(sparse), sparse);
}

// ResultData is absent here as well, yet nothing is reported: a failed reply carries no state to
// merge, so its own code and message must reach the caller instead of being replaced by an invalid
// reply message.
TEST(ReplyValidationTest, FailedReplyPassesUnchanged) {
    ResponseResult reply;
    reply.FailCode = 1001;
    reply.FailMessage = "used";
    EXPECT_EQ(ValidateReplyForMerge(reply), reply);
}

// Same contract as FirstBuilding: a live reference into the reply, valid only while the island,
// its mission dictionary and the first mission are present.
MissionValueStateData& FirstMission(ResponseResult& reply) {
    return *FirstMap(reply).MissionStateDatas->begin()->second;
}

// Counterpart of the refusal test below. The two tables draw the line closely: a nil entry inside
// PurchasedIDList passes while a nil PurchasedIDList is refused, and a nil NickName passes while a
// nil drama ID is refused. A member that changes sides must move from one table to the other.
TEST(ReplyValidationTest, NilsThatMeanNonePass) {
    // No path is needed, since these cases expect no nil to be reported at all.
    struct AcceptedCase {
        std::string name;
        std::function<void(ResponseResult&)> makeNil;
    };
    const AcceptedCase cases[] = {
        {"festival", [](ResponseResult& r) { FirstMap(r).FestivalStateData.reset(); }},
        {"special point", [](ResponseResult& r) { FirstMission(r).SPPointData.reset(); }},
        {"choice event", [](ResponseResult& r) { FirstMission(r).SPEventData.reset(); }},
        {"song challenge",
         [](ResponseResult& r) { FirstMission(r).PointDatas->at(0)->MusicChallengeData.reset(); }},
        {"workplace piece",
         [](ResponseResult& r) { FirstBuilding(r).BuildingWorkPlaceStateDate->EquStateData.reset(); }},
        {"nil purchase id",
         [](ResponseResult& r) { r.ResultData->PlayerInfoData->PurchasedIDList->at(0).reset(); }},
        {"nil dialogue id",
         [](ResponseResult& r) { r.ResultData->PlayerInfoData->DialogueUnlcokList->at(1).reset(); }},
        {"nick name", [](ResponseResult& r) { r.ResultData->PlayerInfoData->NickName.reset(); }},
        {"old area", [](ResponseResult& r) { r.OldAreaValueStateData.reset(); }},
        {"old building", [](ResponseResult& r) { r.OldBuildingValueStateData.reset(); }},
        {"removed mission", [](ResponseResult& r) { r.TempMissionValueStateData.reset(); }},
        {"reward code", [](ResponseResult& r) { r.RewardCodeData.reset(); }},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh reply for each case keeps the nils from adding up, so a failure points at the
        // one member named in the trace.
        ResponseResult reply = ValidReply();
        c.makeNil(reply);
        EXPECT_EQ(FindNilMemberForMerge(reply), std::nullopt);
        EXPECT_EQ(ValidateReplyForMerge(reply), reply);
        // RejectStateForMerge sees only the state. For the cases that reset members of the reply
        // itself, such as the old area or the reward code, the state is still the untouched filled
        // one.
        EXPECT_FALSE(RejectStateForMerge(*reply.ResultData).has_value());
    }
}

// Each case makes one member nil and expects the same path from the finder, in the failure message
// and, for members of the state, from the check of the bare state. A new member the merge reads
// without a nil check needs a row here.
TEST(ReplyValidationTest, NilsTheMergeHasNoReadingForBecomeAFailureWithCodeZero) {
    // Formats the first key the way paths show it, so a dictionary starting with key 1 gives [1].
    // The keys are read from the data and not written out, which keeps the expected paths right if
    // the filled keys change.
    const auto firstKey = [](const auto& dictionary) { return "[" + dictionary->begin()->first + "]"; };
    // Stays unmodified, as the references below point into it and the expected paths are built
    // from its keys. Each case then breaks its own ValidReply, so the paths only match because
    // filling gives the same keys every time.
    const ResponseResult valid = ValidReply();
    const ApiSaveData& state = *valid.ResultData;
    const MapValueStateData& validMap = *state.MapValueStateDatas->begin()->second;
    const std::string profile = "ResultData.PlayerInfoData";
    const std::string character =
        "ResultData.CharacterValueStateDatas" + firstKey(state.CharacterValueStateDatas);
    const std::string map = "ResultData.MapValueStateDatas" + firstKey(state.MapValueStateDatas);
    const std::string building = map + ".BuildingStateDatas" + firstKey(validMap.BuildingStateDatas);
    const std::string mission = map + ".MissionStateDatas" + firstKey(validMap.MissionStateDatas);
    // Takes a pointer to a member of ApiSaveData and returns a function that resets that member.
    // The parameter is generic because the members have different types, while the resulting
    // functions all fit NilCase::makeNil. The parentheses are needed because .* binds more loosely
    // than the call to reset.
    const auto ofState = [](auto member) {
        return [member](ResponseResult& r) { ((*r.ResultData).*member).reset(); };
    };
    // Same idea one level down, in the player profile, which must be present.
    const auto ofProfile = [](auto member) {
        return [member](ResponseResult& r) { ((*r.ResultData->PlayerInfoData).*member).reset(); };
    };
    // Resets a whole member of the first island, so the expected path ends in the member name
    // without a key.
    const auto ofMap = [](auto member) {
        return [member](ResponseResult& r) { (FirstMap(r).*member).reset(); };
    };
    // Resets the value of the first entry but leaves its key in the dictionary. That is how a nil
    // entry differs from a missing one, and why the expected path ends in the key.
    const auto entryOf = [](auto member) {
        return [member](ResponseResult& r) { ((*r.ResultData).*member)->begin()->second.reset(); };
    };
    // The same for a dictionary of the first island, giving paths with two keys, one for the
    // island and one for the entry.
    const auto entryOfMap = [](auto member) {
        return [member](ResponseResult& r) { (FirstMap(r).*member)->begin()->second.reset(); };
    };
    // Most containers appear twice, once nil as a whole and once with a nil entry, because the two
    // are found at different steps of the walk and reported with different paths. List cases use
    // index 0 in some rows and 1 in others, so a check that looked only at the first entry would
    // fail.
    const NilCase cases[] = {
        {"no state", [](ResponseResult& r) { r.ResultData.reset(); }, "ResultData"},
        {"profile", ofState(&ApiSaveData::PlayerInfoData), profile},
        {"purchases", ofProfile(&PlayerInfoData::PurchasedIDList), profile + ".PurchasedIDList"},
        {"avatars", ofProfile(&PlayerInfoData::PlayerHeadList), profile + ".PlayerHeadList"},
        {"songs", ofProfile(&PlayerInfoData::SongUnlockList), profile + ".SongUnlockList"},
        {"charts 2", ofProfile(&PlayerInfoData::ChartNUnlockList), profile + ".ChartNUnlockList"},
        {"charts 3", ofProfile(&PlayerInfoData::ChartHUnlockList), profile + ".ChartHUnlockList"},
        {"charts 4", ofProfile(&PlayerInfoData::ChartMUnlockList), profile + ".ChartMUnlockList"},
        {"charts 5", ofProfile(&PlayerInfoData::ChartSPUnlockList), profile + ".ChartSPUnlockList"},
        {"search points", ofProfile(&PlayerInfoData::SearchPointUnlockList),
         profile + ".SearchPointUnlockList"},
        {"dialogues", ofProfile(&PlayerInfoData::DialogueUnlcokList), profile + ".DialogueUnlcokList"},
        {"finished tasks", ofProfile(&PlayerInfoData::FinishGameTaskList), profile + ".FinishGameTaskList"},
        {"finish times", ofProfile(&PlayerInfoData::SearchPointFinishTimes),
         profile + ".SearchPointFinishTimes"},
        {"items met", ofProfile(&PlayerInfoData::ItemInfoStateDatas), profile + ".ItemInfoStateDatas"},
        {"nil item met",
         [](ResponseResult& r) { r.ResultData->PlayerInfoData->ItemInfoStateDatas->begin()->second.reset(); },
         profile + ".ItemInfoStateDatas" + firstKey(state.PlayerInfoData->ItemInfoStateDatas)},
        {"characters", ofState(&ApiSaveData::CharacterValueStateDatas),
         "ResultData.CharacterValueStateDatas"},
        {"nil character", entryOf(&ApiSaveData::CharacterValueStateDatas), character},
        {"equipment slots",
         [](ResponseResult& r) {
             // The character itself stays present, so the path has to go past its key to the
             // missing slot dictionary.
             r.ResultData->CharacterValueStateDatas->begin()->second->CharacterEquValueDatas.reset();
         },
         character + ".CharacterEquValueDatas"},
        {"nil equipment slot",
         [](ResponseResult& r) {
             // Only the slot value goes; its key remains and closes the expected path after the
             // character key.
             r.ResultData->CharacterValueStateDatas->begin()
                 ->second->CharacterEquValueDatas->begin()
                 ->second.reset();
         },
         character + ".CharacterEquValueDatas" +
             firstKey(state.CharacterValueStateDatas->begin()->second->CharacterEquValueDatas)},
        {"works", ofState(&ApiSaveData::WorkValueStateDatas), "ResultData.WorkValueStateDatas"},
        {"nil work", entryOf(&ApiSaveData::WorkValueStateDatas),
         "ResultData.WorkValueStateDatas" + firstKey(state.WorkValueStateDatas)},
        {"islands", ofState(&ApiSaveData::MapValueStateDatas), "ResultData.MapValueStateDatas"},
        {"nil island", entryOf(&ApiSaveData::MapValueStateDatas), map},
        {"account items", ofState(&ApiSaveData::ItemValueStateDatas), "ResultData.ItemValueStateDatas"},
        {"nil account item", entryOf(&ApiSaveData::ItemValueStateDatas),
         "ResultData.ItemValueStateDatas" + firstKey(state.ItemValueStateDatas)},
        {"progress", ofState(&ApiSaveData::PlayerMissionProgressDatas),
         "ResultData.PlayerMissionProgressDatas"},
        {"nil progress", entryOf(&ApiSaveData::PlayerMissionProgressDatas),
         "ResultData.PlayerMissionProgressDatas" + firstKey(state.PlayerMissionProgressDatas)},
        {"rewards", ofState(&ApiSaveData::PlayerMissionRewardDatas), "ResultData.PlayerMissionRewardDatas"},
        {"nil reward", entryOf(&ApiSaveData::PlayerMissionRewardDatas),
         "ResultData.PlayerMissionRewardDatas" + firstKey(state.PlayerMissionRewardDatas)},
        {"areas", ofMap(&MapValueStateData::AreaStateDatas), map + ".AreaStateDatas"},
        {"nil area", entryOfMap(&MapValueStateData::AreaStateDatas),
         map + ".AreaStateDatas" + firstKey(validMap.AreaStateDatas)},
        {"buildings", ofMap(&MapValueStateData::BuildingStateDatas), map + ".BuildingStateDatas"},
        {"nil building", entryOfMap(&MapValueStateData::BuildingStateDatas), building},
        {"missions", ofMap(&MapValueStateData::MissionStateDatas), map + ".MissionStateDatas"},
        {"nil mission", entryOfMap(&MapValueStateData::MissionStateDatas), mission},
        {"research", ofMap(&MapValueStateData::ResearchStateData), map + ".ResearchStateData"},
        {"nil research", entryOfMap(&MapValueStateData::ResearchStateData),
         map + ".ResearchStateData" + firstKey(validMap.ResearchStateData)},
        {"dramas", ofMap(&MapValueStateData::DramaRandomStateDatas), map + ".DramaRandomStateDatas"},
        {"nil drama", entryOfMap(&MapValueStateData::DramaRandomStateDatas),
         map + ".DramaRandomStateDatas" + firstKey(validMap.DramaRandomStateDatas)},
        {"drama id",
         [](ResponseResult& r) { FirstMap(r).DramaRandomStateDatas->begin()->second->ID.reset(); },
         map + ".DramaRandomStateDatas" + firstKey(validMap.DramaRandomStateDatas) + ".ID"},
        {"island items", ofMap(&MapValueStateData::ItemStateDatas), map + ".ItemStateDatas"},
        {"nil island item", entryOfMap(&MapValueStateData::ItemStateDatas),
         map + ".ItemStateDatas" + firstKey(validMap.ItemStateDatas)},
        {"equipment", ofMap(&MapValueStateData::EquipageStateDatas), map + ".EquipageStateDatas"},
        {"nil piece", entryOfMap(&MapValueStateData::EquipageStateDatas),
         map + ".EquipageStateDatas" + firstKey(validMap.EquipageStateDatas)},
        {"make record", [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData.reset(); },
         building + ".BuildingMakeStateData"},
        {"finished products",
         [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData->FinishProductList.reset(); },
         building + ".BuildingMakeStateData.FinishProductList"},
        {"product in progress",
         [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData->BuildingProductProgress.reset(); },
         building + ".BuildingMakeStateData.BuildingProductProgress"},
        {"waiting products",
         [](ResponseResult& r) { FirstBuilding(r).BuildingMakeStateData->WaitProductList.reset(); },
         building + ".BuildingMakeStateData.WaitProductList"},
        {"campfire", [](ResponseResult& r) { FirstBuilding(r).BuildingCampfireStateData.reset(); },
         building + ".BuildingCampfireStateData"},
        {"campfire slots",
         [](ResponseResult& r) { FirstBuilding(r).BuildingCampfireStateData->CampfireQuestDatas.reset(); },
         building + ".BuildingCampfireStateData.CampfireQuestDatas"},
        {"nil slot",
         [](ResponseResult& r) {
             // Slot 0 stays filled, so the reported index 1 shows that the search goes on past a
             // good entry.
             FirstBuilding(r).BuildingCampfireStateData->CampfireQuestDatas->at(1).reset();
         },
         building + ".BuildingCampfireStateData.CampfireQuestDatas[1]"},
        {"lookout", [](ResponseResult& r) { FirstBuilding(r).BuildingLookoutStateData.reset(); },
         building + ".BuildingLookoutStateData"},
        {"workplace", [](ResponseResult& r) { FirstBuilding(r).BuildingWorkPlaceStateDate.reset(); },
         building + ".BuildingWorkPlaceStateDate"},
        {"workplace reward",
         [](ResponseResult& r) { FirstBuilding(r).BuildingWorkPlaceStateDate->Reward.reset(); },
         building + ".BuildingWorkPlaceStateDate.Reward"},
        {"mission rewards", [](ResponseResult& r) { FirstMission(r).Reward.reset(); }, mission + ".Reward"},
        {"nil mission reward", [](ResponseResult& r) { FirstMission(r).Reward->at(1).reset(); },
         mission + ".Reward[1]"},
        {"extra rewards", [](ResponseResult& r) { FirstMission(r).ExtraReward.reset(); },
         mission + ".ExtraReward"},
        {"nil extra reward", [](ResponseResult& r) { FirstMission(r).ExtraReward->at(0).reset(); },
         mission + ".ExtraReward[0]"},
        {"mission points", [](ResponseResult& r) { FirstMission(r).PointDatas.reset(); },
         mission + ".PointDatas"},
        {"nil search point", [](ResponseResult& r) { FirstMission(r).PointDatas->at(0).reset(); },
         mission + ".PointDatas[0]"},
        {"point rewards", [](ResponseResult& r) { FirstMission(r).PointDatas->at(1)->RewardItems.reset(); },
         mission + ".PointDatas[1].RewardItems"},
        {"nil point reward",
         [](ResponseResult& r) { FirstMission(r).PointDatas->at(1)->RewardItems->at(0).reset(); },
         mission + ".PointDatas[1].RewardItems[0]"},
        {"special point rewards", [](ResponseResult& r) { FirstMission(r).SPPointData->RewardItems.reset(); },
         mission + ".SPPointData.RewardItems"},
        {"nil special point reward",
         [](ResponseResult& r) { FirstMission(r).SPPointData->RewardItems->at(1).reset(); },
         mission + ".SPPointData.RewardItems[1]"},
        {"old building campfire",
         [](ResponseResult& r) { r.OldBuildingValueStateData->BuildingCampfireStateData.reset(); },
         "OldBuildingValueStateData.BuildingCampfireStateData"},
        {"old building slot",
         [](ResponseResult& r) {
             // The old building may be absent, but once present it is held to the same rules as a
             // building of the state, down to its campfire slots.
             r.OldBuildingValueStateData->BuildingCampfireStateData->CampfireQuestDatas->at(0).reset();
         },
         "OldBuildingValueStateData.BuildingCampfireStateData.CampfireQuestDatas[0]"},
        {"removed mission rewards",
         [](ResponseResult& r) { r.TempMissionValueStateData->ExtraReward.reset(); },
         "TempMissionValueStateData.ExtraReward"},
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
        // The nil is placed in reply, which is kept as it is: the check of the bare state further
        // down needs the same broken state again.
        c.makeNil(reply);
        EXPECT_EQ(FindNilMemberForMerge(reply), c.path);
        // The result is a separate reply, so the checks below look at the failure and not at the
        // input.
        const ResponseResult checked = ValidateReplyForMerge(reply);
        EXPECT_FALSE(checked.IsSuccess);
        EXPECT_EQ(checked.FailCode, ServerAPIResult::UnreadableReplyCode);
        // The path is embedded unchanged, so the message alone tells which member was nil.
        EXPECT_EQ(checked.FailMessage, "invalid server reply: " + c.path + " is nil");
        // Holds even when the nil lies outside the state, as in the reward code: the reply is
        // refused as a whole, never merged in part.
        EXPECT_FALSE(checked.ResultData.has_value()) << "nothing may be merged";
        // Members beside the state must be gone too, although the input still held a filled one in
        // all cases but its own.
        EXPECT_FALSE(checked.TempMissionValueStateData.has_value());
        // The bare state of the whole fetch is judged alike.
        if (reply.ResultData && c.path.starts_with("ResultData.")) {
            // The case without any state is left out because there is nothing to pass, and nils in
            // the old building, removed mission or reward code lie outside the state. The expected
            // path loses its 11 leading characters, so ResultData.PlayerInfoData becomes
            // PlayerInfoData.
            const auto refused = RejectStateForMerge(*reply.ResultData);
            ASSERT_TRUE(refused.has_value());
            EXPECT_EQ(refused->FailMessage, "invalid server reply: " +
                                                c.path.substr(std::string("ResultData.").size()) + " is nil");
        }
    }
}

TEST(ReplyValidationTest, DecodedNilsAreCaughtBeforeTheMerge) {
    // In this MessagePack, 82 and 81 open maps of two and one entries, c3 is true, 92 opens a list
    // of two, 80 is an empty map and c0 is nil. The first campfire slot is thus a record with no
    // keys given and the second is nil, hence index 1 in the path.
    const auto refused = Decode<ResponseResult>(Wire(
        "82 'IsSuccess' c3 'ResultData' 81 'MapValueStateDatas' 81 '1' 81 'BuildingStateDatas' 81 '7' 81 "
        "'BuildingCampfireStateData' 81 'CampfireQuestDatas' 92 80 c0"));
    // Decoding succeeds despite the nil, so the refusal can only come from the validation step.
    ASSERT_TRUE(refused.Ok()) << refused.error;
    EXPECT_EQ(ValidateReplyForMerge(*refused.value).FailMessage,
              "invalid server reply: ResultData.MapValueStateDatas[1].BuildingStateDatas[7]."
              "BuildingCampfireStateData.CampfireQuestDatas[1] is nil");

    // Here nil stands in place of the whole building dictionary of island 1, so the path stops at
    // the member name with no key after it.
    const auto islandsNil = Decode<ResponseResult>(
        Wire("82 'IsSuccess' c3 'ResultData' 81 'MapValueStateDatas' 81 '1' 81 'BuildingStateDatas' c0"));
    ASSERT_TRUE(islandsNil.Ok()) << islandsNil.error;
    EXPECT_EQ(ValidateReplyForMerge(*islandsNil.value).FailMessage,
              "invalid server reply: ResultData.MapValueStateDatas[1].BuildingStateDatas is nil");

    // Keys left out are not nil; a nil festival means none.
    const auto accepted = Decode<ResponseResult>(
        Wire("82 'IsSuccess' c3 'ResultData' 81 'MapValueStateDatas' 81 '1' 81 'FestivalStateData' c0"));
    ASSERT_TRUE(accepted.Ok()) << accepted.error;
    // Returned unchanged even though most members were never sent, the profile among them.
    EXPECT_EQ(ValidateReplyForMerge(*accepted.value), *accepted.value);
}

// The whole fetch yields a state without a reply around it, so paths begin at the state's own
// members and carry no ResultData prefix.
TEST(ReplyValidationTest, BareStateOfTheWholeFetch) {
    EXPECT_FALSE(RejectStateForMerge(*ValidReply().ResultData).has_value());
    ResponseResult reply = ValidReply();
    FirstBuilding(reply).BuildingCampfireStateData->CampfireQuestDatas->at(0).reset();
    // Built after the reset, which is fine because only a campfire slot was cleared and both
    // dictionary keys are still there.
    const std::string building =
        "MapValueStateDatas[" + reply.ResultData->MapValueStateDatas->begin()->first +
        "].BuildingStateDatas[" + FirstMap(reply).BuildingStateDatas->begin()->first + "]";
    const auto rejected = RejectStateForMerge(*reply.ResultData);
    // Must stop the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(rejected.has_value());
    EXPECT_EQ(rejected->FailCode, ServerAPIResult::UnreadableReplyCode);
    EXPECT_EQ(rejected->FailMessage, "invalid server reply: " + building +
                                         ".BuildingCampfireStateData.CampfireQuestDatas[0] is nil");
}

}  // namespace
}  // namespace wire::test

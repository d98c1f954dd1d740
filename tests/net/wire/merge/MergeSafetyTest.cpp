/*
 * Runs one list of merge operations against three kinds of state: a full one, one with a nil
 * campfire slot, and the absent one left by a rejected reply. The tests compare the data folder,
 * the preference keys or the live save before and after, so a stray write or a partial merge shows
 * as a difference. They share the list from EveryTransform, whose order one of them relies on, and
 * each test starts from a save loaded in SetUp.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/wire/ReplyValidation.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "tests/net/wire/merge/MergeTestFixture.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace {

using namespace server_states;
using State = std::optional<wire::ApiSaveData>;

class MergeSafetyTest : public MergeTestFixture {
protected:
    void SetUp() override {
        MergeTestFixture::SetUp();
        LoadNow("server-user");
        // Set after the load, so only merges that the test itself causes are counted.
        merge->merges = 0;
    }

    // Every operation, the whole-save merge last.
    std::vector<std::function<bool(const State&)>> EveryTransform() {
        using T = ApiSaveTranformer;
        // The lambdas call Live() when they run, not when the list is built, so each gets the
        // profile the save holds at that moment. The last place matters: one test removes the
        // whole-save merge with pop_back.
        return {
            [this](const State& s) { return T::Transform_PlayerInfo(s, Live().Get_PlayerInfoDataShared()); },
            [](const State& s) { return T::Transform_Character(s, 1); },
            [](const State& s) { return T::Transform_Character_All(s); },
            [](const State& s) { return T::Transform_Work(s, 2); },
            [](const State& s) { return T::Transform_Map(s, 0); },
            [](const State& s) { return T::Transform_Area(s, 0, 1); },
            [](const State& s) { return T::Transform_Area_All(s, 0); },
            [](const State& s) { return T::Transform_Building(s, 0, 10); },
            [](const State& s) { return T::Transform_Mission(s, 0, "Mission_0_3_AreaExplore"); },
            [](const State& s) { return T::Transform_Mission_All(s, 0); },
            [](const State& s) { return T::Transform_Research(s, 0); },
            [](const State& s) { return T::Transform_RandomDrama(s, 0); },
            [](const State& s) { return T::Transform_Equipage(s, 0); },
            [](const State& s) { return T::Transform_Festival(s, 0); },
            [](const State& s) { return T::Transform_Item(s, 0); },
            [](const State& s) { return T::Transform_PlayerMissionProgress(s); },
            [](const State& s) { return T::Transform_PlayerMissionReward(s); },
            [this](const State& s) { return T::Transform_All(s, LiveSave()); },
        };
    }

    // A state whose building 10 on island 0 has a nil campfire slot.
    static wire::ApiSaveData UnsafeState() {
        wire::ApiSaveData state = FullState();
        EntryOf(EntryOf(state.MapValueStateDatas, "0")->BuildingStateDatas, "10")
            ->BuildingCampfireStateData->CampfireQuestDatas =
            std::vector<std::optional<wire::CampfireQuestData>>{
                // Slot 0 is filled and slot 1 is nil, which is why the expected warning ends in
                // CampfireQuestDatas[1].
                wire::CampfireQuestData{30, At(2026, 2, 1), {}}, std::nullopt};
        return state;
    }
};

TEST_F(MergeSafetyTest, NoOperationWritesAStore) {
    ASSERT_TRUE(Live().Save());
    // Written before the snapshots, so this value belongs to the state that must not change.
    Store().SetString("LocalSaveFile", "{\"profile\":1}");
    const auto filesBefore = FolderSnapshot();
    const auto keysBefore = Store().Keys();
    const State state = FullState();

    for (const auto& transform : EveryTransform())
        EXPECT_TRUE(transform(state));

    EXPECT_EQ(FolderSnapshot(), filesBefore);
    EXPECT_EQ(Store().Keys(), keysBefore);
    EXPECT_EQ(Store().GetString("LocalSaveFile"), "{\"profile\":1}");
    // The merged save reaches the store only through the next Save.
    ASSERT_TRUE(Live().Save());
    // Had the merges changed nothing in memory either, the unchanged files above would prove
    // little.
    EXPECT_NE(FolderSnapshot(), filesBefore);
}

TEST_F(MergeSafetyTest, AStateThatFailsValidationMergesNothing) {
    const SaveData before = LiveSave();
    const State unsafe = UnsafeState();
    Log().Clear();

    for (const auto& transform : EveryTransform())
        EXPECT_FALSE(transform(unsafe));

    EXPECT_EQ(LiveSave(), before);
    EXPECT_EQ(merge->merges, 0);  // not even re-installed
    // One warning per operation, 18 in all, even from those that merge no building, such as
    // Transform_Work: the state is judged as a whole, not just the part being merged.
    EXPECT_EQ(Log().Count(engine::LogLevel::Warning), EveryTransform().size());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning,
                               "MapValueStateDatas[0].BuildingStateDatas[10].BuildingCampfireStateData."
                               "CampfireQuestDatas[1] is nil"));
}

TEST_F(MergeSafetyTest, AReplyRejectedByValidationLeavesNothingToMerge) {
    wire::ResponseResult reply;
    reply.IsSuccess = true;
    reply.ResultData = UnsafeState();
    const SaveData before = LiveSave();

    const wire::ResponseResult checked = wire::ValidateReplyForMerge(reply);

    ASSERT_FALSE(checked.IsSuccess);
    EXPECT_EQ(checked.FailCode, ServerAPIResult::UnreadableReplyCode);
    ASSERT_FALSE(checked.ResultData.has_value());
    std::vector<std::function<bool(const State&)>> partial = EveryTransform();
    partial.pop_back();
    // ResultData is now an empty optional, and the 17 operations left in the list each refuse it.
    for (const auto& transform : partial)
        EXPECT_FALSE(transform(checked.ResultData));
    // The whole-save merge of an absent state only re-installs the save as it was.
    ApiSaveTranformer::Transform_All(checked.ResultData, LiveSave());
    EXPECT_EQ(LiveSave(), before);
}

}  // namespace

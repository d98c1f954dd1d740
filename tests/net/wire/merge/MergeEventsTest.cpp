/*
 * Merges a server state into a live save and checks which change events come out, in what order,
 * and what the save holds at the moment each one is raised. The handlers read the live save while
 * they run and write the value into the recorded text, so an event raised before its value was
 * stored would show the old number. The item recorder is installed for each test in SetUp, after
 * the load; the mission tests connect handlers of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/wire/merge/ApiSaveTranformer.h"
#include "net/wire/merge/services/ApiMergeServices.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "tests/net/wire/merge/MergeTestFixture.h"
#include "tests/net/wire/merge/ServerStates.h"

namespace {

using namespace server_states;

// Records each item-count event with the count stored when it was raised.
class RecordingItemEvents : public IItemCountEvents {
public:
    // Must be set before the first event: calling an empty std::function throws.
    std::function<int(int mapID, int itemID)> storedCount;
    std::vector<std::string> events;
    void OnItemCountChange_Invoke(int mapID, int itemID) override {
        events.push_back(std::to_string(mapID) + ":" + std::to_string(itemID) + "=" +
                         std::to_string(storedCount(mapID, itemID)));
    }
};

class MergeEventsTest : public MergeTestFixture {
protected:
    void SetUp() override {
        MergeTestFixture::SetUp();
        LoadNow("server-user");
        items = std::make_shared<RecordingItemEvents>();
        items->storedCount = [this](int mapID, int itemID) {
            // The island's own items are searched first and the account's second, so 200 on island
            // 0 gives the island count, while 100000, raised under map 0 too, falls through to the
            // account's 500.
            const MapValueStateData* island = LiveSave().MapValueStateDatas.Find(mapID);
            if (const ItemValueStateData* item = island ? island->ItemStateDatas.Find(itemID) : nullptr)
                return item->Cnt;
            const ItemValueStateData* account = LiveSave().ItemValueStateDatas.Find(itemID);
            // -1 marks an item stored nowhere, so an event raised ahead of its item would be
            // recorded with =-1.
            return account ? account->Cnt : -1;
        };
        ApiMergeServices::SetItemCountEvents(items);
    }

    std::shared_ptr<RecordingItemEvents> items;
};

TEST_F(MergeEventsTest, ItemsRaiseOneEventPerServerItemIslandItemsFirstAfterEachIsStored) {
    // Item 200 starts at 1 and must be reported as 5, which tells the stored server count from the
    // old local one.
    Live().Set_Map_ItemValueStateData(0, ItemValueStateData(200, 1));
    Live().Set_Map_ItemValueStateData(0, ItemValueStateData(299, 4));

    ASSERT_TRUE(ApiSaveTranformer::Transform_Item(FullState(), 0));

    EXPECT_EQ(items->events, (std::vector<std::string>{"0:200=5", "0:201=6", "0:100000=500", "0:100004=30"}));
    // An item the server's island lacks keeps its local count.
    EXPECT_EQ(Live().Get_Map_ItemValueStateData(0, 299).Cnt, 4);
}

TEST_F(MergeEventsTest, ProgressRaisesOneEventPerRecordInOrderAfterEachIsStored) {
    wire::ApiSaveData state = FullState();
    state.PlayerMissionProgressDatas->Clear();
    state.PlayerMissionProgressDatas->TryAdd("1_a", Progress(1, "a", 10));
    state.PlayerMissionProgressDatas->TryAdd("2_b", Progress(2, "b", 20));
    state.PlayerMissionProgressDatas->TryAdd("3_c", Progress(3, "c", 30));
    std::vector<std::string> seen;
    // Declared after seen and so destroyed before it, while the vector the handler refers to still
    // exists.
    engine::ScopedConnection listening =
        PlayerMissionEvents::OnPlayerMissionProgressUpdate().Connect([&](int conditionID, std::string subID) {
            seen.push_back(std::to_string(conditionID) + subID + "=" +
                           std::to_string(Live().Get_PlayerMissionProgress(conditionID, subID)));
        });

    ASSERT_TRUE(ApiSaveTranformer::Transform_PlayerMissionProgress(state));

    EXPECT_EQ(seen, (std::vector<std::string>{"1a=10", "2b=20", "3c=30"}));
}

TEST_F(MergeEventsTest, RewardsRaiseOneEventPerEntryUnderTheServersKeyAfterEachIsStored) {
    wire::ApiSaveData state = FullState();
    state.PlayerMissionRewardDatas->TryAdd("B2", Reward("B2", 2));
    std::vector<std::string> seen;
    engine::ScopedConnection listening =
        PlayerMissionEvents::OnPlayerMissionRewardStateChange().Connect([&](std::string key) {
            seen.push_back(key + "=" + std::to_string(Live().Get_PlayerMissionRewardData(key).RewardState));
        });

    ASSERT_TRUE(ApiSaveTranformer::Transform_PlayerMissionReward(state));

    EXPECT_EQ(seen, (std::vector<std::string>{"A1=1", "B2=2"}));
    EXPECT_EQ(Live().Get_PlayerMissionRewardData("B2").FinishTime.Kind(), engine::DateTimeKind::Utc);
}

TEST_F(MergeEventsTest, NothingIsRaisedWhenTheIslandIsMissing) {
    EXPECT_FALSE(ApiSaveTranformer::Transform_Item(FullState(), 4));
    EXPECT_TRUE(items->events.empty());
}

}  // namespace

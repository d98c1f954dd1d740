/*
 * Checks that the order in which the server sends dictionary entries survives decoding, merging
 * and encoding. The state is written by hand as MessagePack, because only raw bytes fix the order
 * of the keys exactly. SetUp decodes those bytes into a state, and the tests then pass it to the
 * whole-save merge, to the partial merges that raise events, or back through the codec. What they
 * compare is key lists and event lists in sequence, so a container that sorts its keys anywhere on
 * that path would be noticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/wire/MessagePackWriter.h"
#include "net/wire/WireCodec.h"
#include "net/wire/merge/ApiSaveTranformer.h"
#include "net/wire/merge/services/ApiMergeServices.h"
#include "net/wire/merge/services/PlayerMissionEvents.h"
#include "tests/net/wire/merge/MergeTestFixture.h"

namespace {

using State = std::optional<wire::ApiSaveData>;

// Keeps each call as "map:item" text in the order it arrived, so a single list comparison covers
// both the arguments and the sequence.
class OrderRecordingItemEvents : public IItemCountEvents {
public:
    std::vector<std::string> events;
    void OnItemCountChange_Invoke(int mapID, int itemID) override {
        events.push_back(std::to_string(mapID) + ":" + std::to_string(itemID));
    }
};

// Writes one key and its value, which counts as one entry towards the map header written before
// it.
void Key(wire::MessagePackWriter& writer, const char* key, int32_t value) {
    writer.WriteString(key);
    writer.WriteInt32(value);
}

// A stack is written as a two-element array, ID then count, while the other records here are maps
// with named members. The count is the remainder by 97, for example 3 for item 100 and 94 for item
// 100004, and is above zero for the IDs used.
void ItemStacks(wire::MessagePackWriter& writer, const std::vector<int>& ids) {
    writer.WriteMapHeader(static_cast<uint32_t>(ids.size()));
    for (int id : ids) {
        writer.WriteString(std::to_string(id));
        writer.WriteArrayHeader(2);
        writer.WriteInt32(id);
        writer.WriteInt32(id % 97);
    }
}

// A server state as it comes off the wire, every dictionary in an order that is not the text
// order of its keys (which would be "10", "2", "9").
wire::Bytes ServerStateBytes() {
    wire::MessagePackWriter writer;
    // MessagePack states the size of a map before its content, so this 5 must equal the number of
    // top-level members written below. Adding or removing one without changing the header makes
    // the bytes unreadable as intended; the same goes for the nested headers.
    writer.WriteMapHeader(5);

    writer.WriteString("CharacterValueStateDatas");
    writer.WriteMapHeader(3);
    // Sorted as text these keys would read 10, 2, 9. They do follow number order, so sorting by
    // number is caught by the other dictionaries, such as the areas 12, 4, 30.
    for (int id : {2, 9, 10}) {
        writer.WriteString(std::to_string(id));
        writer.WriteMapHeader(2);
        Key(writer, "ID", id);
        Key(writer, "Level", id + 1);
    }

    writer.WriteString("MapValueStateDatas");
    writer.WriteMapHeader(2);
    writer.WriteString("3");
    // Three entries follow for this island: its ID, the areas and the items. Island 1 comes after
    // it with nothing but an ID, so its other members are missing from the bytes and not sent as
    // nil.
    writer.WriteMapHeader(3);
    Key(writer, "ID", 3);
    writer.WriteString("AreaStateDatas");
    writer.WriteMapHeader(3);
    for (int id : {12, 4, 30}) {
        writer.WriteString(std::to_string(id));
        writer.WriteMapHeader(1);
        Key(writer, "ID", id);
    }
    writer.WriteString("ItemStateDatas");
    ItemStacks(writer, {20, 100, 3});
    writer.WriteString("1");
    writer.WriteMapHeader(1);
    Key(writer, "ID", 1);

    writer.WriteString("ItemValueStateDatas");
    ItemStacks(writer, {100004, 100000});

    writer.WriteString("PlayerMissionProgressDatas");
    writer.WriteMapHeader(3);
    // The keys become "9_1", "10_1" and "2_1", which is neither text nor number order, with
    // progress 90, 100 and 20.
    for (int condition : {9, 10, 2}) {
        writer.WriteString(std::to_string(condition) + "_1");
        writer.WriteMapHeader(3);
        Key(writer, "ConditionID", condition);
        writer.WriteString("ConditionSubID");
        writer.WriteString("1");
        Key(writer, "Progress", condition * 10);
    }

    writer.WriteString("PlayerMissionRewardDatas");
    writer.WriteMapHeader(2);
    for (const char* achievement : {"B", "A"}) {
        writer.WriteString(achievement);
        writer.WriteMapHeader(2);
        writer.WriteString("AchievementID");
        writer.WriteString(achievement);
        Key(writer, "RewardState", 1);
    }
    return writer.TakeBytes();
}

class WireOrderMergeTest : public MergeTestFixture {
protected:
    void SetUp() override {
        MergeTestFixture::SetUp();
        LoadNow("server-user");
        // The recorder is created after the save has loaded, so it holds no events from the
        // loading. The fixture and the merge services share the one object, which lets a test read
        // what the merge reported.
        items = std::make_shared<OrderRecordingItemEvents>();
        ApiMergeServices::SetItemCountEvents(items);
        const auto decoded = wire::Decode<wire::ApiSaveData>(ServerStateBytes());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // state that was not decoded.
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        state = *decoded.value;
    }

    std::shared_ptr<OrderRecordingItemEvents> items;
    State state;
};

TEST_F(WireOrderMergeTest, TheWholeSaveMergeStoresEveryDictionaryInTheServersOrder) {
    ASSERT_TRUE(ApiSaveTranformer::Transform_All(state, LiveSave()));

    const SaveData& save = LiveSave();
    EXPECT_EQ(save.CharacterValueStateDatas.Keys(), (std::vector<int>{2, 9, 10}));
    EXPECT_EQ(save.MapValueStateDatas.Keys(), (std::vector<int>{3, 1}));
    const MapValueStateData& island = *save.MapValueStateDatas.Find(3);
    EXPECT_EQ(island.AreaStateDatas.Keys(), (std::vector<int>{12, 4, 30}));
    EXPECT_EQ(island.ItemStateDatas.Keys(), (std::vector<int>{20, 100, 3}));
    EXPECT_EQ(save.ItemValueStateDatas.Keys(), (std::vector<int>{100004, 100000}));
    EXPECT_EQ(save.PlayerMissionProgressDatas.Keys(), (std::vector<std::string>{"9_1", "10_1", "2_1"}));
    EXPECT_EQ(save.PlayerMissionRewardDatas.Keys(), (std::vector<std::string>{"B", "A"}));
}

// Each partial merge is run on the same state, and the order is checked in whatever it leaves
// behind: events for items, progress and rewards, stored keys for areas and characters.
TEST_F(WireOrderMergeTest, PartialMergesRaiseTheirEventsInTheServersOrder) {
    // Declared before the connection whose handler refers to it, so the list outlives that
    // connection object.
    std::vector<std::string> progress;
    engine::ScopedConnection progressListening = PlayerMissionEvents::OnPlayerMissionProgressUpdate().Connect(
        [&](int conditionID, std::string subID) { progress.push_back(std::to_string(conditionID) + subID); });
    std::vector<std::string> rewards;
    engine::ScopedConnection rewardListening =
        PlayerMissionEvents::OnPlayerMissionRewardStateChange().Connect(
            [&](std::string key) { rewards.push_back(key); });

    // New characters go after the ones the device already holds.
    std::vector<int> characters = LiveSave().CharacterValueStateDatas.Keys();
    // The expected keys are taken before the merge changes the live save. This works as long as
    // the device holds none of 2, 9 and 10 yet, since a key already there would be listed twice.
    characters.insert(characters.end(), {2, 9, 10});

    ASSERT_TRUE(ApiSaveTranformer::Transform_Item(state, 3));
    ASSERT_TRUE(ApiSaveTranformer::Transform_PlayerMissionProgress(state));
    ASSERT_TRUE(ApiSaveTranformer::Transform_PlayerMissionReward(state));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Area_All(state, 3));
    ASSERT_TRUE(ApiSaveTranformer::Transform_Character_All(state));

    // Transform_Item for island 3 reports that island's items first and the account's items after
    // them, and the account's items also carry map 3.
    EXPECT_EQ(items->events, (std::vector<std::string>{"3:20", "3:100", "3:3", "3:100004", "3:100000"}));
    // The handler joins condition and sub ID without a separator, so condition 10 with sub ID "1"
    // reads "101".
    EXPECT_EQ(progress, (std::vector<std::string>{"91", "101", "21"}));
    EXPECT_EQ(rewards, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Live().Get_MapValueStateData(3).AreaStateDatas.Keys(), (std::vector<int>{12, 4, 30}));
    EXPECT_EQ(LiveSave().CharacterValueStateDatas.Keys(), characters);
}

TEST_F(WireOrderMergeTest, TheStateIsWrittenBackInTheOrderItCameIn) {
    const auto again = wire::Decode<wire::ApiSaveData>(wire::Encode(*state));
    ASSERT_TRUE(again.Ok()) << again.error;
    // The key lists are compared on their own so that the order is shown directly, whatever the
    // equality of whole states takes into account.
    EXPECT_EQ(again.value->CharacterValueStateDatas->Keys(), (std::vector<std::string>{"2", "9", "10"}));
    EXPECT_EQ(again.value->PlayerMissionRewardDatas->Keys(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(*again.value, *state);
}

}  // namespace

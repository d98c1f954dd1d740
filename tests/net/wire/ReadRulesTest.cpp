/*
 * Pins how the decoder treats data that is valid but unusual: reordered, repeated, unknown or
 * missing keys, nil, short and long arrays, and numbers in wider forms than needed. Most tests
 * pass wire text through Read, which decodes one value and reports a failure, and then compare the
 * record. Some also encode the result again, to show that computed members and dictionary order
 * survive the way back. When two keys set the same integer, the winner depends on how the record
 * is built.
 */
#include <gtest/gtest.h>

#include "WireTestSupport.h"

namespace wire::test {
namespace {

// Decodes wire text that is expected to be valid. On failure it records the error and returns a
// default value, so the caller's comparisons still run.
template <class T>
T Read(std::string_view wire) {
    const auto decoded = Decode<T>(Wire(wire));
    EXPECT_TRUE(decoded.Ok()) << decoded.error;
    return decoded.value.value_or(T{});
}

TEST(ReadRulesTest, KeyOrderExtraKeysAndOtherCaseDoNotChangeTheRecord) {
    const auto inOrder = Read<FestivalValueStateData>("83 'ID' 04 'MapID' 02 'TotalSec' 3c");
    const auto reordered = Read<FestivalValueStateData>("83 'TotalSec' 3c 'MapID' 02 'ID' 04");
    // The unknown values include nested containers and a timestamp. Skipping one must consume it
    // to its last byte, or the decoder would take part of it for the next key.
    const auto withExtras = Read<FestivalValueStateData>(
        "86 'Unknown' 93 01 81 'a' 92 c0 c3 02 'ID' 04 'mapid' 09 'MapID' 02 'Extra' d6 ff 00 00 00 01 "
        "'TotalSec' 3c");
    // Checked against literals first, since the two comparisons below only show that the records
    // agree with each other. 3c is 60.
    EXPECT_EQ(inOrder.ID, 4);
    EXPECT_EQ(inOrder.MapID, 2);
    EXPECT_EQ(inOrder.TotalSec, 60);
    EXPECT_EQ(reordered, inOrder);
    EXPECT_EQ(withExtras, inOrder);
}

TEST(ReadRulesTest, KeysMustMatchEveryByte) {
    // Same length and first word as a member, a longer key than any member, and a prefix of one.
    const auto building = Read<BuildingValueStateData>(
        "85 'BuildingMakeStateDatX' c0 'BuildingWorkPlaceStateDateMore' c0 d9 25 "
        "\"BuildingWorkPlaceStateDateAndMoreText\" c0 'Building' c0 'CharI' 05");
    // None of the five keys is a member, so the record is all defaults and no key counts as read.
    // ID is 0 here, the value a bound member takes when its key is missing.
    EXPECT_EQ(building, (BuildingValueStateData{.ID = 0, .keysRead = {}}));
    // The exact spelling does reach the member, where nil makes it absent.
    EXPECT_EQ(Read<BuildingValueStateData>("81 'BuildingMakeStateData' c0").BuildingMakeStateData,
              std::nullopt);
}

TEST(ReadRulesTest, KeyThatComesTwiceKeepsTheLaterValue) {
    EXPECT_EQ(Read<PlayerInfoData>("82 'MainProgress' 05 'MainProgress' 09").MainProgress, 9);
    EXPECT_EQ(Read<ApiSaveData>("81 'SID' 'a'").SID, "a");
    // Case counts too: the lower-case key is unknown and is skipped, leaving SID absent.
    EXPECT_FALSE(Read<ApiSaveData>("81 'sid' 'a'").SID.has_value());
}

// Each row decodes its own record type inside a function and returns just the integer, so
// different types share one table.
struct ViewOrderCase {
    std::string name;
    std::function<int32_t()> decodedSerial;
    int32_t expected;
};

// The pairs of rows swap the key order. For work, 2 then 4 gives 4 and 4 then 2 gives 2, so the
// last key wins. For a mission, State 2 followed by SerialState 3 still gives 2, because the view
// wins wherever it stands.
TEST(ReadRulesTest, ViewAndItsIntegerMember) {
    // Records made first take the later key; records bound to a constructor always let the view win.
    const ViewOrderCase cases[] = {
        {"work serial then view",
         [] { return Read<WorkValueStateData>("82 'SerialWorkType' 02 'WorkType' 04").SerialWorkType; }, 4},
        {"work view then serial",
         [] { return Read<WorkValueStateData>("82 'WorkType' 04 'SerialWorkType' 02").SerialWorkType; }, 2},
        {"mission serial then view",
         [] { return Read<MissionValueStateData>("82 'SerialState' 02 'State' 04").SerialState; }, 4},
        {"mission view then serial",
         [] { return Read<MissionValueStateData>("82 'State' 02 'SerialState' 03").SerialState; }, 2},
        {"mission kind view wins",
         [] { return Read<MissionValueStateData>("82 'WorkType' 01 'SerialWorkType' 05").SerialWorkType; },
         1},
        {"area view wins",
         [] { return Read<AreaValueStateData>("82 'State' 04 'SerialState' 03").SerialState; }, 4},
        {"building sub-state view wins",
         [] { return Read<BuildingValueStateData>("82 'SubState' 03 'SerialSubState' 01").SerialSubState; },
         3},
        {"workplace later wins",
         [] {
             // Here the serial key comes last and its 3 replaces the 2 set by the view, the same
             // rule as for work records.
             return Read<BuildingWorkPlaceValueStateDate>("82 'CDState' 02 'SerialCDState' 03").SerialCDState;
         },
         3},
        {"reward kind from serial alone",
         [] { return Read<RewardCode_RewardData>("81 'SerialRType' 0b").SerialRType; }, 11},
    };
    for (const ViewOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.decodedSerial(), c.expected);
    }
    // The view has no storage of its own: it is worked out from the serial value, so 0b (11) alone
    // is enough to give Song.
    EXPECT_EQ(Read<RewardCode_RewardData>("81 'SerialRType' 0b").RType(), eRewardCode_Reward_RType::Song);
}

// Computed members are written for other readers but ignored on the way in. If they were believed,
// a record could contradict the state it is derived from.
TEST(ReadRulesTest, ComputedMembersAreRecomputedNotRead) {
    // The data claims c3 (true), but SerialState 1 means locked, and the state decides.
    EXPECT_FALSE(Read<AreaValueStateData>("82 'SerialState' 01 'IsUnlock' c3").IsUnlock());
    const auto mission = Read<MissionValueStateData>("81 'HaveSPChallenge' c3");
    EXPECT_FALSE(mission.HaveSPChallenge());

    MissionValueStateData festival;
    festival.SerialWorkType = 3;
    // Having event data, together with work type 3, is what the four answers below are computed
    // from; nothing sets them directly.
    festival.SPEventData = SPEventPointData{};
    EXPECT_TRUE(festival.HaveChallenge());
    EXPECT_TRUE(festival.HaveSPPoint());
    EXPECT_FALSE(festival.HaveSPChallenge());
    EXPECT_TRUE(festival.HaveSPEventPoint());
    const Bytes written = Encode(festival);
    // The four computed keys come last in the record, so they can be checked as a tail without
    // spelling out the members before them.
    const Bytes tail = Wire("'HaveChallenge' c3 'HaveSPPoint' c3 'HaveSPChallenge' c2 'HaveSPEventPoint' c3");
    // Has to stop the test if the record is too short, since stepping back from the end would
    // otherwise pass its beginning.
    ASSERT_GT(written.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), written.end() - static_cast<ptrdiff_t>(tail.size())));
}

// Missing elements become 0, and extra ones are skipped whole, nested maps and arrays included.
// The array 93 05 03 09 therefore reads as ID 5 and count 3, with the 09 dropped.
TEST(ReadRulesTest, ItemStackToleratesShortAndLongArrays) {
    EXPECT_EQ(Read<ItemValueStateData>("91 05"), (ItemValueStateData{5, 0}));
    EXPECT_EQ(Read<ItemValueStateData>("93 05 03 09"), (ItemValueStateData{5, 3}));
    EXPECT_EQ(Read<ItemValueStateData>("93 05 03 82 'a' 01 'b' 92 01 02"), (ItemValueStateData{5, 3}));
    EXPECT_EQ(Read<ItemValueStateData>("90"), (ItemValueStateData{0, 0}));
    // Nil is accepted when the item itself is optional and gives an absent item, not a stack of
    // zeros.
    EXPECT_FALSE(Read<std::optional<ItemValueStateData>>("c0").has_value());
}

// The record has no members to fill, so any value other than nil only says that it is present, and
// its content is skipped.
TEST(ReadRulesTest, LookoutAcceptsAnyValue) {
    for (std::string_view wire :
         {"80", "82 'a' 01 'b' 92 01 02", "93 01 02 03", "2a", "'text'", "cb 00 00 00 00 00 00 00 00"}) {
        SCOPED_TRACE(wire);
        const auto decoded = Decode<std::optional<BuildingLookoutValueStateData>>(Wire(wire));
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        // There are two layers: the outer optional is the success of the decode, the inner one the
        // presence of the record.
        EXPECT_TRUE(decoded.value->has_value());
    }
    const auto building = Read<BuildingValueStateData>("81 'BuildingLookoutStateData' c0");
    EXPECT_FALSE(building.BuildingLookoutStateData.has_value());
}

// Numbers without a name in the enumeration must not be rejected or replaced, or encoding the
// record again would change the data.
TEST(ReadRulesTest, EnumerationValuesWithoutAMemberPassUnchanged) {
    const auto production = Read<BuildingMakeEvent>("81 'EventName' 07");
    EXPECT_EQ(static_cast<int32_t>(production.EventName), 7);
    EXPECT_EQ(Decode<BuildingMakeEvent>(Encode(production)).value->EventName, production.EventName);
    const auto campfire = Read<CampfireEvent>("81 'EventName' 06");
    EXPECT_EQ(static_cast<int32_t>(campfire.EventName), 6);
    // 63 is hex for 99. The number goes through the integer member and comes back unchanged from
    // the view.
    EXPECT_EQ(static_cast<int32_t>(Read<WorkValueStateData>("81 'WorkType' 63").WorkType()), 99);
}

// The full form has four keys. With two of them missing, the transaction is absent and the
// platform is 0.
TEST(ReadRulesTest, PurchaseReadsTheTwoKeyForm) {
    const auto purchase = Read<IAP_TraData>("82 'ProductID' 'gem_1' 'MapID' 03");
    EXPECT_EQ(purchase.ProductID, "gem_1");
    EXPECT_EQ(purchase.MapID, 3);
    EXPECT_FALSE(purchase.TransactionID.has_value());
    EXPECT_EQ(purchase.Platform, 0);
}

TEST(ReadRulesTest, NilUnderAReferenceMemberIsAbsentNotTheDefault) {
    const auto map = Read<MapValueStateData>("82 'ID' 02 'AreaStateDatas' c0");
    // The key came with nil, so the member is absent. The member checked on the next line had no
    // key at all and keeps its default, which is present.
    EXPECT_FALSE(map.AreaStateDatas.has_value());
    EXPECT_TRUE(map.BuildingStateDatas.has_value());
    // A byte array of length 0 is a value of its own and must not be turned into an absent one.
    const auto songs = Read<ResponseResult_SongLibRecord>("81 'ResultData' c4 00");
    ASSERT_TRUE(songs.ResultData.has_value());
    EXPECT_TRUE(songs.ResultData->empty());
}

TEST(ReadRulesTest, NumbersWidenAndNarrowAsTheirMembersNeed) {
    // x is a 64-bit float holding 1.5 and is narrowed, while y is the integer 5 and becomes 5.0.
    EXPECT_EQ(Read<Vector2>("82 'x' cb 3f f8 00 00 00 00 00 00 'y' 05"), (Vector2{1.5f, 5.0f}));
    EXPECT_EQ(Read<Vector2>("81 'x' d0 f0"), (Vector2{-16.0f, 0.0f}));
    EXPECT_EQ(Read<ResearchValueStateData>("81 'Level' cf 00 00 00 00 00 00 00 07").Level, 7);
    // The width of the code does not matter, only the value: -2 is sent in eight bytes and still
    // fits the 32-bit member.
    EXPECT_EQ(Read<ResearchValueStateData>("81 'Level' d3 ff ff ff ff ff ff ff fe").Level, -2);
}

TEST(ReadRulesTest, DictionariesKeepEveryEntryUnderItsKey) {
    const auto state = Read<ApiSaveData>(
        "81 'ItemValueStateDatas' 83 '100000' 92 ce 00 01 86 a0 05 '7' 92 07 01 '7' 92 07 02");
    ASSERT_TRUE(state.ItemValueStateDatas.has_value());
    // The map announces three entries, but the key 7 comes twice, so two remain and the later
    // stack, with count 2, is kept.
    ASSERT_EQ(state.ItemValueStateDatas->size(), 2u);
    EXPECT_EQ(EntryOf(state.ItemValueStateDatas, "100000"), (ItemValueStateData{100000, 5}));
    EXPECT_EQ(EntryOf(state.ItemValueStateDatas, "7"), (ItemValueStateData{7, 2}));
}

TEST(ReadRulesTest, DictionariesKeepTheOrderOfTheMapAndWriteItBack) {
    // Not the text order, which would put "10" first.
    const Bytes times = Wire("83 '2' 01 '9' 02 '10' 03");
    const auto decoded = Decode<Dictionary<int32_t>>(times);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    // Sorting as text would give 10, 2, 9, so this order can only come from the data itself.
    EXPECT_EQ(decoded.value->Keys(), (std::vector<std::string>{"2", "9", "10"}));
    EXPECT_EQ(HexOf(Encode(*decoded.value)), HexOf(times));

    // A key that comes twice keeps its first place and the later value.
    const auto state = Read<ApiSaveData>(
        "81 'CharacterValueStateDatas' 84 '30' 81 'ID' 1e '4' 81 'ID' 04 '30' 81 'Level' 09 '12' 81 'ID' 0c");
    ASSERT_TRUE(state.CharacterValueStateDatas.has_value());
    EXPECT_EQ(state.CharacterValueStateDatas->Keys(), (std::vector<std::string>{"30", "4", "12"}));
    // The first entry for 30 held an ID; the Level of 9 comes from the second one, which shows
    // that the later value took effect in the old position.
    EXPECT_EQ(EntryOf(state.CharacterValueStateDatas, "30")->Level, 9);
    EXPECT_EQ(EntryOf(state.CharacterValueStateDatas, "12")->ID, 12);

    // Dictionaries built in code are written in the order their entries were added.
    MapValueStateData island;
    // Gives the optional a fresh dictionary, which must exist before Set can be called through it.
    island.ItemStateDatas = Dictionary<std::optional<ItemValueStateData>>{};
    island.ItemStateDatas->Set("300", ItemValueStateData{300, 1});
    island.ItemStateDatas->Set("21", ItemValueStateData{21, 2});
    island.ItemStateDatas->Set("1000", ItemValueStateData{1000, 3});
    const auto again = Decode<MapValueStateData>(Encode(island));
    ASSERT_TRUE(again.Ok()) << again.error;
    // The keys were added in an order that is neither numeric (21, 300, 1000) nor textual (1000,
    // 21, 300), so any sorting on the way would show.
    EXPECT_EQ(again.value->ItemStateDatas->Keys(), (std::vector<std::string>{"300", "21", "1000"}));
    EXPECT_EQ(*again.value, island);
}

}  // namespace
}  // namespace wire::test

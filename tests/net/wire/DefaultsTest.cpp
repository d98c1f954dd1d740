/*
 * Pins what a record holds when its keys are missing from the data. Most checks decode an empty
 * map through FromEmptyMap and compare the result with a default-made record or with literal
 * values; others send a single key and look at the members that did not come. Two kinds of record
 * behave differently: plain ones fall back to their member defaults, while members bound to a
 * constructor become 0 or absent. The last test changes the zone provider that all earliest-time
 * defaults read, and resets it at the end.
 */
#include <gtest/gtest.h>

#include "WireTestSupport.h"

namespace wire::test {
namespace {

// A failed decode is reported here, but the caller still gets a default record, so its remaining
// checks can run without touching an empty optional.
template <class T>
T FromEmptyMap() {
    const auto decoded = Decode<T>(Wire("80"));
    EXPECT_TRUE(decoded.Ok()) << decoded.error;
    return decoded.value.value_or(T{});
}

// Records made through their plain constructor read an empty map as their defaults.
template <class T>
class EmptyMapTest : public ::testing::Test {};
using PlainRecords =
    ::testing::Types<ApiSaveData, PlayerInfoData, ItemInfoStateData, CharacterEquValueData,
                     WorkValueStateData, FestivalValueStateData, BuildingMakeValueValueStateData,
                     BuildingProductProgress, BuildingCampfireValueStateData, BuildingWorkPlaceValueStateDate,
                     MusicChallengeData, SPEventPointData, Vector2, BuildingMakeEvent, CampfireEvent,
                     RewardCodeData, RewardCode_RewardData, CreateUserResponse, ResponseResult,
                     CharacterAddExpResult, IAP_TraData, ResponseResult_SongLibRecord,
                     ResponseResult_TableData>;
// A record belongs in this list only if an empty map equals T{}. CampfireQuestData could not be
// added: it reads OrderID as 0 but is constructed with -1.
TYPED_TEST_SUITE(EmptyMapTest, PlainRecords);

// Runs once per listed type and needs operator== on it, so a new default is covered without naming
// the member.
TYPED_TEST(EmptyMapTest, ReadsAsTheDefaultRecord) {
    EXPECT_TRUE(FromEmptyMap<TypeParam>() == TypeParam{});
}

// Absent and empty are kept apart here: the two optional strings have no value, while the nested
// player record and the dictionaries are present even though no key came.
TEST(DefaultsTest, SaveRootFromEmptyMap) {
    const auto state = FromEmptyMap<ApiSaveData>();
    EXPECT_FALSE(state.SID.has_value());
    EXPECT_FALSE(state.RequestToken.has_value());
    EXPECT_EQ(state.AppVer, "");
    ASSERT_TRUE(state.PlayerInfoData.has_value());
    EXPECT_EQ(state.PlayerInfoData->NickName, "");
    EXPECT_EQ(state.LoginTime, UtcTime::Min());
    EXPECT_EQ(state.RefreshPointTime, UtcTime::Min());
    for (bool present :
         {state.CharacterValueStateDatas.has_value(), state.WorkValueStateDatas.has_value(),
          state.MapValueStateDatas.has_value(), state.ItemValueStateDatas.has_value(),
          state.PlayerMissionProgressDatas.has_value(), state.PlayerMissionRewardDatas.has_value()}) {
        EXPECT_TRUE(present);
    }
}

// Members bound to a constructor become 0 or absent when their key does not come.
TEST(DefaultsTest, BoundMembersFromEmptyMap) {
    EXPECT_FALSE(FromEmptyMap<MissionValueStateData>().ID.has_value());
    EXPECT_FALSE(FromEmptyMap<EquipageValueStateData>().ID.has_value());
    EXPECT_FALSE(FromEmptyMap<DramaRandomValueStateData>().ID.has_value());
    EXPECT_FALSE(FromEmptyMap<PlayerMissionRewardData>().AchievementID.has_value());
    EXPECT_FALSE(FromEmptyMap<PlayerMissionProgressData>().ConditionSubID.has_value());
    EXPECT_EQ(FromEmptyMap<CampfireQuestData>().OrderID, 0);
    // The contrast with the line above: made in code the order is -1, but read without its key it
    // is 0.
    EXPECT_EQ(CampfireQuestData{}.OrderID, -1);
    EXPECT_EQ(FromEmptyMap<ResearchValueStateData>().ID, 0);

    // Only the bound ID is affected by the missing key; the other members checked here keep their
    // own defaults, such as 10 for CostSta.
    const auto mission = FromEmptyMap<MissionValueStateData>();
    EXPECT_EQ(mission.AreaPID, -1);
    EXPECT_EQ(mission.CharID, -1);
    EXPECT_EQ(mission.CostSta, 10);
    EXPECT_EQ(mission.SerialState, 1);
    EXPECT_EQ(mission.Attribute, -1);
    // The list is present with no elements, which differs from an absent list.
    EXPECT_EQ(mission.PointDatas, EmptyList<std::optional<SearchPointWorkingData>>());
    EXPECT_EQ(mission.StartTime, UtcTime::Min());

    const auto character = FromEmptyMap<CharacterValueStateData>();
    EXPECT_EQ(character.Level, 1);
    EXPECT_EQ(character.EquID, "");
    EXPECT_TRUE(character.CharacterEquValueDatas.has_value());

    // Reading some other key does not fill in the bound ID; it stays absent rather than becoming
    // empty text.
    const auto drama = Decode<DramaRandomValueStateData>(Wire("81 'AreaPointID' 05")).value.value();
    EXPECT_EQ(drama.AreaPointID, 5);
    EXPECT_FALSE(drama.ID.has_value());
}

TEST(DefaultsTest, OnlyTheKeyThatCameIsSet) {
    const auto map = Decode<MapValueStateData>(Wire("81 'ID' 02")).value.value();
    EXPECT_EQ(map.ID, 2);
    EXPECT_EQ(map.Level, 1);
    EXPECT_TRUE(map.FestivalStateData.has_value());
    // The presence check has to come first, since the second half dereferences the optional.
    EXPECT_TRUE(map.AreaStateDatas.has_value() && map.AreaStateDatas->empty());

    const auto building = Decode<BuildingValueStateData>(Wire("81 'ID' 07")).value.value();
    EXPECT_EQ(building.SerialState, 1);
    EXPECT_EQ(building.CharID, -1);
    EXPECT_EQ(building.UpgradeID, -1);
    EXPECT_EQ(building.BuildingWorkPlaceStateDate, BuildingWorkPlaceValueStateDate{});

    const auto challenge = Decode<MusicChallengeData>(Wire("81 'SongId' 05")).value.value();
    EXPECT_EQ(challenge.Rare, 1);
    EXPECT_EQ(challenge.CondMode, 1);
    EXPECT_EQ(challenge.DiffMode, 1);

    const auto code = FromEmptyMap<RewardCodeData>();
    EXPECT_EQ(code.Day, -1);
    EXPECT_EQ(code.MaxCount, 1);
    EXPECT_EQ(code.SDate, RewardCodeData_ComValue::SDate_AlwaysStart());
}

// The earliest time is the minimum local time turned into UTC, held at the UTC minimum. At -5
// hours it falls 5 * 3600 = 18000 seconds after that minimum; at +9 hours it would fall before it,
// so it stays at the minimum.
TEST(DefaultsTest, EarliestTimeFollowsTheZone) {
    struct ZoneCase {
        int64_t offsetSeconds;
        int64_t secondsAfterMinimum;
    };
    for (const ZoneCase zone : {ZoneCase{0, 0}, ZoneCase{9 * 3600, 0}, ZoneCase{-5 * 3600, 5 * 3600}}) {
        SCOPED_TRACE(zone.offsetSeconds);
        // The provider is shared by the whole process and is consulted when a record is made, so
        // it must be set before the records below are built.
        EarliestTime::SetUtcOffsetProvider([zone] { return zone.offsetSeconds; });
        EXPECT_EQ(EarliestTime::Get(), UtcTime::Min().PlusSeconds(zone.secondsAfterMinimum));
        EXPECT_EQ(AreaValueStateData{}.StartTime, EarliestTime::Get());
        EXPECT_EQ(FromEmptyMap<FestivalValueStateData>().EndTime, EarliestTime::Get());
    }
    // Without this reset the -5 hour provider would stay in force and shift the default times that
    // later tests compare with fixed bytes.
    EarliestTime::SetUtcOffsetProvider([] { return int64_t{0}; });
}

}  // namespace
}  // namespace wire::test

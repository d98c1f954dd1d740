/*
 * Runs every record type of the wire format through the same three checks: encoding and decoding a
 * filled record, comparing the computed size with the written one, and handling an absent record.
 * The tests are typed, so each one is instantiated per record in AllRecords. A new record is
 * covered only once it is added to that list.
 */
#include <gtest/gtest.h>

#include "WireTestSupport.h"

namespace wire::test {
namespace {

template <class T>
class RoundTripTest : public ::testing::Test {};

using AllRecords = ::testing::Types<
    ApiSaveData, AreaValueStateData, BuildingCampfireValueStateData, BuildingLookoutValueStateData,
    BuildingMakeEvent, BuildingMakeValueValueStateData, BuildingProductProgress, BuildingValueStateData,
    BuildingWorkPlaceValueStateDate, CampfireEvent, CampfireQuestData, CharacterAddExpResult,
    CharacterEquValueData, CharacterValueStateData, CreateUserResponse, DramaRandomValueStateData,
    EquipageValueStateData, FestivalValueStateData, IAP_TraData, ItemInfoStateData, ItemValueStateData,
    MapValueStateData, MissionValueStateData, MusicChallengeData, PlayerInfoData, PlayerMissionProgressData,
    PlayerMissionRewardData, ResearchValueStateData, ResponseResult, ResponseResult_SongLibRecord,
    ResponseResult_TableData, RewardCode_RewardData, RewardCodeData, SearchPointWorkingData, SPEventPointData,
    Vector2, WorkValueStateData>;
TYPED_TEST_SUITE(RoundTripTest, AllRecords);

TYPED_TEST(RoundTripTest, FilledRecordReadsBackEqualAndRewritesTheSameBytes) {
    const TypeParam original = Filled<TypeParam>();
    // A record that Filled left at its defaults would round trip even if its members were never
    // written, so this guards the test itself. One record is exempt from the guard.
    if constexpr (!std::is_same_v<TypeParam, BuildingLookoutValueStateData>) {
        EXPECT_FALSE(original == TypeParam{}) << "the filled record must differ from the default one";
    }
    const Bytes written = Encode(original);
    const auto decoded = Decode<TypeParam>(written);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_TRUE(*decoded.value == original);
    // Comparing bytes as well catches a difference that operator== would not see.
    EXPECT_EQ(Encode(*decoded.value), written);
}

// Encode sizes its buffer once, from the sizes the formatters give: they must be the written sizes,
// for filled and default records, alone and nested.
TYPED_TEST(RoundTripTest, EncodedSizeIsTheSizeWritten) {
    for (const TypeParam& record : {Filled<TypeParam>(), TypeParam{}, Filled<TypeParam>(5)}) {
        EXPECT_EQ(EncodedSize(record), Encode(record).size());
        // The absent entry in the middle checks that a nil is counted too and that the records
        // around it still add up.
        const std::vector<std::optional<TypeParam>> list{record, std::nullopt, record};
        EXPECT_EQ(EncodedSize(list), Encode(list).size());
    }
}

TYPED_TEST(RoundTripTest, AbsentRecordIsNilAndReadsAbsent) {
    const std::optional<TypeParam> absent;
    const Bytes written = Encode(absent);
    EXPECT_EQ(HexOf(written), "c0");
    const auto decoded = Decode<std::optional<TypeParam>>(written);
    // Value records have no nil form when read, so the same c0 byte must give an error for them
    // instead of an absent value.
    if constexpr (IsValueRecord<TypeParam>()) {
        EXPECT_EQ(decoded.error, "typecode is null, struct not supported at offset 0");
    } else {
        ASSERT_TRUE(decoded.Ok()) << decoded.error;
        EXPECT_FALSE(decoded.value->has_value());
    }
}

}  // namespace
}  // namespace wire::test

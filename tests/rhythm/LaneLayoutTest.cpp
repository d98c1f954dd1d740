/*
 * Checks the mapping between coordinates and lanes for a layout of four lanes. Lane n starts at
 * -100 + 20n and reaches up to the next start, so a coordinate gives a lane index and the index
 * gives a kind. Below the first lane the answer is lane 0; from the end of the last lane on there
 * is no kind. The layout is static state, which is why the setup resets it before each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RhythmFixture.h"
#include "rhythm/MGTrackSetting.h"

namespace rhythm_test {
namespace {

using TT = TrackType;

class LaneLayoutTest : public RhythmFixture {
protected:
    void SetUp() override {
        RhythmFixture::SetUp();
        // Two neighbouring lanes share the kind Track, so an index within a kind differs from the
        // lane's own index.
        MGTrackSetting::TrackTypeSettingReset({TT::MainTrack, TT::Track, TT::Track, TT::Fall});
    }
};

TEST_F(LaneLayoutTest, LanesLieTwentyApartFromMinusOneHundred) {
    EXPECT_EQ(MGTrackSetting::TrackTypeSetting().size(), 4u);
    // The lists are grouped by kind: lanes 1 and 2 are both Track and start at -80 and -60.
    EXPECT_EQ(MGTrackSetting::TrackPosDictionary().at(TT::Track), (std::vector<int>{-80, -60}));
    EXPECT_EQ(MGTrackSetting::TrackPosDictionary().at(TT::Fall), (std::vector<int>{-40}));
    EXPECT_EQ(MGTrackSetting::TrackIdDictionary()[2], TT::Track);
}

TEST_F(LaneLayoutTest, KindAtCoordinatesAtAndPastTheEdges) {
    // The start of a lane belongs to it: -81 is 19 above -100 and still lane 0, while -80 is 20
    // above and lane 1.
    const struct {
        float pos;
        TT kind;
    } cases[] = {
        {-100.0f, TT::MainTrack}, {-81.0f, TT::MainTrack},  {-80.0f, TT::Track},
        {-60.0f, TT::Track},      {-41.0f, TT::Track},      {-40.0f, TT::Fall},
        {-21.0f, TT::Fall},       {-110.0f, TT::MainTrack},  // below the first lane: lane 0 without warning
        {-119.9f, TT::MainTrack}, {-120.0f, TT::MainTrack}, {-5000.0f, TT::MainTrack},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MGTrackSetting::GetTrackType(c.pos), c.kind) << c.pos;
}

TEST_F(LaneLayoutTest, OnlyCoordinatesTwentyBelowTheFirstLaneWarn) {
    // The quiet case has to come first, since the log keeps its lines. At -119 the quotient -19/20
    // is cut to 0, but at -120 it is -1, a whole lane below the first.
    MGTrackSetting::GetTrackType(-119.0f);
    EXPECT_FALSE(Log().Contains(MGTrackSetting::BelowFirstLaneWarning));
    MGTrackSetting::GetTrackType(-120.0f);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, MGTrackSetting::BelowFirstLaneWarning));
}

TEST_F(LaneLayoutTest, CoordinatesPastTheLastLaneHaveNoKindAndAreNeverReadOutOfRange) {
    // -20 would be lane 4 of 0 to 3. Very large values, infinity and NaN cannot be converted to an
    // int with a defined result, so they must be sorted out before any conversion.
    for (float pos : {-20.0f, 0.0f, 1e9f, 3e38f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(MGTrackSetting::FindTrackType(pos).has_value()) << pos;
        EXPECT_EQ(MGTrackSetting::GetTrackType(pos), TT::NoUse) << pos;
    }
    // Negative infinity still counts as below the first lane and gets its kind.
    EXPECT_EQ(MGTrackSetting::FindTrackType(-std::numeric_limits<float>::infinity()), TT::MainTrack);
    EXPECT_FALSE(MGTrackSetting::CheckWordTrack(0.0f));
}

TEST_F(LaneLayoutTest, PositionsAndIdsByKind) {
    EXPECT_EQ(MGTrackSetting::GetTrackPos(TT::Track, 0), -80);
    EXPECT_EQ(MGTrackSetting::GetTrackPos(TT::Track, 5), -60);  // past the last: the last
    EXPECT_EQ(MGTrackSetting::GetTrackPos(TT::Track, -3), -80);
    // With four lanes, one past the end is -100 + 4 * 20 = -20.
    EXPECT_EQ(MGTrackSetting::GetTrackPos(TT::BigWord, 0), -20);  // no such lane: one past the end
    EXPECT_EQ(MGTrackSetting::GetTrackId(TT::Track, -60.0f), 1);
    // -50 lies inside the second Track lane but is not its start, so the id lookup finds no match
    // and gives 0. CheckTrack below works by range instead.
    EXPECT_EQ(MGTrackSetting::GetTrackId(TT::Track, -50.0f), 0);
    EXPECT_EQ(MGTrackSetting::GetTrackId(TT::Camera, -60.0f), 0);
    EXPECT_TRUE(MGTrackSetting::CheckTrack(TT::Fall, -40.0f));
    EXPECT_FALSE(MGTrackSetting::CheckTrack(TT::Fall, -41.0f));
    EXPECT_TRUE(MGTrackSetting::CheckTipTrack(-60.0f, 1));
    // Index 9 is held to the last Track lane, which starts at -60, so it agrees with index 1.
    EXPECT_TRUE(MGTrackSetting::CheckTipTrack(-60.0f, 9));
    EXPECT_FALSE(MGTrackSetting::CheckTipTrack(-80.0f, 1));
    EXPECT_TRUE(MGTrackSetting::CheckWordTrack(-100.0f));
    EXPECT_FALSE(MGTrackSetting::CheckWordTrack(-40.0f));
    EXPECT_FALSE(MGTrackSetting::CheckBgWordBTrack(-100.0f));
}

TEST_F(LaneLayoutTest, InitSetKeepsASetLayoutAndResetReplacesIt) {
    // With a layout already set, this call must change nothing; the Reset below replaces four
    // lanes with one, and -100 then belongs to the new kind.
    MGTrackSetting::TrackTypeSettingInitSet({TT::Camera});
    EXPECT_EQ(MGTrackSetting::TrackTypeSetting().size(), 4u);
    MGTrackSetting::TrackTypeSettingReset({TT::Camera});
    EXPECT_EQ(MGTrackSetting::TrackTypeSetting(), std::vector<TT>{TT::Camera});
    EXPECT_EQ(MGTrackSetting::GetTrackType(-100.0f), TT::Camera);
}

}  // namespace
}  // namespace rhythm_test

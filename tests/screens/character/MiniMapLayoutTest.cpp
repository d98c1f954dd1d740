/*
 * Checks the pure calculations behind the mini map: where its points lie, which ones count as
 * passed, and how the lines between them are turned and sized. A path holds one position more than
 * the work has points, because index 0 is the start.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "screens/character/MiniMapLayout.h"
#include "tests/screens/character/CharacterScreensFixture.h"

namespace character_test {
namespace {

using MiniMapLayoutTest = CharacterScreensFixture;

TEST_F(MiniMapLayoutTest, AStoredPathIsACopyOfTheSettingsAssetAndAMissingIdFallsBackToTheFirst) {
    // Taken by value before anything is changed, so it still holds the original positions when the
    // later results are compared with it.
    const MiniMapPosSetting::MiniMapPath stored = MiniMapPosSetting::Instance().GetData(1, 0);
    ASSERT_EQ(stored.PointPos.size(), 2u);
    MiniMapLayout::Path path = MiniMapLayout::PointPosSet(1, 0);
    EXPECT_EQ(path.PointPos[1].x, stored.PointPos[1].x);
    path.PointPos[1].x = 7.0f;
    EXPECT_NE(MiniMapPosSetting::Instance().GetData(1, 0).PointPos[1].x, 7.0f)
        << "the asset is never changed";
    // No path has id 999, so the result must equal path 0 for the same number of points.
    const MiniMapLayout::Path fallback = MiniMapLayout::PointPosSet(1, 999);
    EXPECT_EQ(fallback.PointPos[1].x, stored.PointPos[1].x);
}

TEST_F(MiniMapLayoutTest, ARandomPathRunsEdgeToEdgeInEqualStepsWithinAQuarterOfTheHeight) {
    for (uint32_t seed : {1u, 7u, 20260301u}) {
        // Fixed seeds make each random layout repeatable, so a failing one can be run again.
        engine::Random::InitState(seed);
        const MiniMapLayout::Path path = MiniMapLayout::AutoPlace(5);
        ASSERT_EQ(path.PointPos.size(), 5u);
        // Five positions leave four gaps over a width of 1000, so each step is 250.
        const float xs[] = {-500.0f, -250.0f, 0.0f, 250.0f, 500.0f};
        EXPECT_EQ(path.PointPos[0].y, 0.0f);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(path.PointPos[i].x, xs[i]);
            EXPECT_LE(std::abs(path.PointPos[i].y), 100.0f);
            // Comparing with the truncated value shows that the heights are whole numbers.
            EXPECT_EQ(path.PointPos[i].y, std::trunc(path.PointPos[i].y));
        }
        EXPECT_GE(path.SPPointPos.x, -333.0f);
        EXPECT_LE(path.SPPointPos.x, 250.0f);
        EXPECT_EQ(path.SPPointPos.y, 200.0f);
    }
    // No stored path for that many points: the positions are placed at random.
    EXPECT_EQ(MiniMapLayout::PointPosSet(40, 0).PointPos.size(), 41u);
}

TEST_F(MiniMapLayoutTest, MarkersArePassedUpToTheClearPointThenNextThenAhead) {
    // The share times the number of points is rounded down: 0.99 * 4 = 3.96 gives 3, so a point
    // counts only once it is fully reached.
    EXPECT_EQ(MiniMapLayout::ClearPointPos(0.5f, 4), 2);
    EXPECT_EQ(MiniMapLayout::ClearPointPos(0.99f, 4), 3);
    EXPECT_EQ(MiniMapLayout::ClearPointPos(1.0f, 4), 4);
    // With position 2 as the last one cleared, 0 to 2 are passed (1), 3 is next (0) and 4 lies
    // ahead (-1).
    const int states[] = {1, 1, 1, 0, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(MiniMapLayout::MarkerState(i, 2), states[i]) << i;
}

TEST_F(MiniMapLayoutTest, ALineTurnsByItsRiseAndAPointLineHasNoAngle) {
    EXPECT_FLOAT_EQ(MiniMapLayout::LineAngle({0, 0}, {10, 0}), 0.0f);
    EXPECT_NEAR(MiniMapLayout::LineAngle({0, 0}, {10, 10}), 45.0f, 1e-3f);
    EXPECT_NEAR(MiniMapLayout::LineAngle({0, 0}, {10, -10}), -45.0f, 1e-3f);
    // Two equal positions have no direction. The result must be a plain 0; a NaN would fail this
    // comparison too.
    EXPECT_FLOAT_EQ(MiniMapLayout::LineAngle({3, 3}, {3, 3}), 0.0f);
    EXPECT_FLOAT_EQ(MiniMapLayout::LineLength({0, 0}, {3, 4}), 5.0f);
}

}  // namespace
}  // namespace character_test

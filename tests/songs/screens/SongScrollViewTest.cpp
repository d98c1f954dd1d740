#include <gtest/gtest.h>

#include <optional>

#include "songs/screens/SongScrollView.h"

namespace {

// The strip announces a cell when it reaches that whole cell in the direction it moves, and never for
// a small back-and-forth around one cell.
TEST(SongScrollViewTest, TheSwitchCheckFiresOnReachingAnotherWholeCell) {
    struct Case {
        float position;
        int now;
        std::optional<int> fires;
    };
    const Case cases[] = {
        {3.5f, 3, std::nullopt},
        {3.76f, 3, std::nullopt},
        {4.0f, 3, 4},
        {3.0f, 4, 3},
        {3.3f, 4, std::nullopt},
        {3.2f, 4, std::nullopt},
        {6.1f, 3, 6},
        {0.9f, 3, 1},
        {-0.5f, 0, std::nullopt},
        {-1.0f, 0, -1},
        {3.0f, 3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SongScrollView::SwitchCandidate(c.position, c.now), c.fires)
            << "position " << c.position << " from " << c.now;
}

}  // namespace

/*
 * Checks the editor's rules that need neither a scene nor a loaded document: choosing a new id,
 * reading numbers from text, resizing an area by its handles and turning counts into percentages.
 * Nearly all of it is tables of inputs with their expected results, run through the function in a
 * loop that prints the failing input. The resize tests also work out the rectangle's sides from
 * its centre and size, to show which sides may move.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/mapeditor/store/AreaResize.h"
#include "tools/mapeditor/store/MapEditorIds.h"
#include "tools/mapeditor/store/MapEditorParse.h"
#include "tools/mapeditor/store/PoolShare.h"

namespace mapeditor_test {
namespace {

// The ids stand in table order, which need not be sorted; firstGap depends on that order.
struct IdCase {
    std::vector<int> ids;
    int firstGap;
    int maxPlusOne;
};

// FirstGap follows the run that starts at the first id and gives the number after it: {0, 1, 2, 5}
// gives 3, but {5, 0, 1, 2} gives 6 because the run ends at 5. Numbers below the first id are not
// offered, so {1, 2, 3} gives 4 and not 0. MaxPlusOne ignores the order, and {-4, -3} gives -2, so
// it does not start from 0. An empty table gives 0 for both.
TEST(MapEditorIdsTest, FirstGapWalksTheTablesOrderAndMaxPlusOneTakesTheLargest) {
    const IdCase cases[] = {
        {{}, 0, 0},     {{5, 1, 2}, 6, 6}, {{1, 2, 3}, 4, 4},    {{1, 3}, 2, 4},       {{0, 2}, 1, 3},
        {{2, 0}, 3, 3}, {{0, 1, 2}, 3, 3}, {{0, 1, 2, 5}, 3, 6}, {{5, 0, 1, 2}, 6, 6}, {{-4, -3}, -2, -2},
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(MapEditorIds::FirstGap(c.ids), c.firstGap) << ::testing::PrintToString(c.ids);
        EXPECT_EQ(MapEditorIds::MaxPlusOne(c.ids), c.maxPlusOne) << ::testing::PrintToString(c.ids);
    }
}

TEST(MapEditorIdsTest, PastTheLargestWholeNumberTheNewIdIsAGapNotAnOverwrite) {
    // 2147483647 is the largest int, so adding 1 would overflow. The free number after 3 is taken
    // instead.
    EXPECT_EQ(MapEditorIds::MaxPlusOne({3, 2147483647}), 4);
}

TEST(MapEditorParseTest, WholeNumbersTakeBlanksAndASignButNothingElse) {
    // An empty optional means the text was refused, which keeps a refusal apart from a real 0.
    // Blanks are allowed around the number but not inside it, a sign needs digits after it, and
    // 2147483648 is refused because it is one more than an int holds.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"7", 7},
        {" 7 ", 7},
        {"-7", -7},
        {"+7", 7},
        {"7.0", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"2147483648", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
    };
    // The quotes in the message make blanks and the empty text visible when a case fails.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MapEditorParse::Int(text), expected) << "'" << text << "'";
}

TEST(MapEditorParseTest, DecimalNumbersAreFiniteAndPlain) {
    // "inf", "nan" and "0x10" are forms that the C library's strtof accepts, so these rows pin a
    // stricter rule. "1e99" is beyond the range of a float and is refused, not turned into
    // infinity.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"12.5", 12.5f},        {"-3", -3.0f},          {" 1e2 ", 100.0f},     {"+0.5", 0.5f},
        {"x", std::nullopt},    {"", std::nullopt},     {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e99", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MapEditorParse::Float(text), expected) << "'" << text << "'";
    // The text has no padding zeros, so -3.0f becomes "-3" and not "-3.0".
    EXPECT_EQ(MapEditorParse::FloatText(12.5f), "12.5");
    EXPECT_EQ(MapEditorParse::FloatText(-3.0f), "-3");
}

// r is the scale at which the marker is drawn. size is in the marker's own units, before that
// scale, while anchor is the centre on the canvas.
struct HandleCase {
    eAreaHandle handle;
    float r;
    engine::Vector2 size;
    engine::Vector2 anchor;
};

TEST(AreaResizeTest, EveryHandleMovesItsSidesByThePointersTravelAndKeepsTheOthers) {
    // From a 200 x 100 rectangle at canvas (10, 20), the pointer travels 1 unit right and 1 unit up.
    const AreaMarkerRect start{{10.0f, 20.0f}, {200.0f, 100.0f}};
    // Pointer positions are in map units, and one map unit is 100 of the marker's own units.
    const engine::Vector2 from{3.0f, 4.0f};
    const engine::Vector2 to{4.0f, 5.0f};
    // Right at scale 1 widens 200 to 300 and moves the centre by half of that, from 10 to 60. Left
    // narrows 200 to 100, yet its centre also moves to 60, since the left side went right. The
    // corners combine two sides: 1 is left and top, 2 right and top, 3 left and bottom, 4 right
    // and bottom. A height of 0 is let through during a drag.
    const HandleCase cases[] = {
        {eAreaHandle::Right, 1.0f, {300.0f, 100.0f}, {60.0f, 20.0f}},
        {eAreaHandle::Left, 1.0f, {100.0f, 100.0f}, {60.0f, 20.0f}},
        {eAreaHandle::Top, 1.0f, {200.0f, 200.0f}, {10.0f, 70.0f}},
        {eAreaHandle::Bottom, 1.0f, {200.0f, 0.0f}, {10.0f, 70.0f}},
        {eAreaHandle::Corner1, 1.0f, {100.0f, 200.0f}, {60.0f, 70.0f}},
        {eAreaHandle::Corner2, 1.0f, {300.0f, 200.0f}, {60.0f, 70.0f}},
        {eAreaHandle::Corner3, 1.0f, {100.0f, 0.0f}, {60.0f, 70.0f}},
        {eAreaHandle::Corner4, 1.0f, {300.0f, 0.0f}, {60.0f, 70.0f}},
        // Zoomed out to size 10.8, the marker drawn at half scale: the side still moves 1 map unit, so
        // the size grows by 100 own units and the centre moves 25 on the canvas.
        {eAreaHandle::Right, 0.5f, {300.0f, 100.0f}, {35.0f, 20.0f}},
        {eAreaHandle::Corner3, 0.5f, {100.0f, 0.0f}, {35.0f, 45.0f}},
    };
    for (const HandleCase& c : cases) {
        const AreaMarkerRect rect = AreaResize::Drag(c.handle, start, from, to, c.r);
        EXPECT_FLOAT_EQ(rect.size.x, c.size.x) << static_cast<int>(c.handle) << " r " << c.r;
        EXPECT_FLOAT_EQ(rect.size.y, c.size.y) << static_cast<int>(c.handle) << " r " << c.r;
        EXPECT_FLOAT_EQ(rect.anchor.x, c.anchor.x) << static_cast<int>(c.handle) << " r " << c.r;
        EXPECT_FLOAT_EQ(rect.anchor.y, c.anchor.y) << static_cast<int>(c.handle) << " r " << c.r;
    }
}

TEST(AreaResizeTest, AtEveryZoomTheDraggedSideStaysUnderThePointerAndTheOtherStays) {
    // On the canvas a map unit is 100 x r and the marker is drawn at scale r.
    const AreaMarkerRect start{{40.0f, -30.0f}, {200.0f, 100.0f}};
    const engine::Vector2 from{1.0f, 2.0f};
    const engine::Vector2 to{2.5f, 1.25f};
    for (float r : {0.25f, 0.5f, 1.0f, 2.0f}) {
        // The size is multiplied by r because the marker is drawn scaled, but the anchor is
        // already a canvas position.
        const auto right = [r](const AreaMarkerRect& rect) { return rect.anchor.x + r * rect.size.x / 2.0f; };
        const auto left = [r](const AreaMarkerRect& rect) { return rect.anchor.x - r * rect.size.x / 2.0f; };
        const auto bottom = [r](const AreaMarkerRect& rect) {
            return rect.anchor.y - r * rect.size.y / 2.0f;
        };
        const auto top = [r](const AreaMarkerRect& rect) { return rect.anchor.y + r * rect.size.y / 2.0f; };
        // Corner4 drags the right and bottom sides. At r 0.5 the right side starts at 40 + 50 = 90
        // and the pointer travels 1.5 map units, or 75 on the canvas, so it ends at 165. The width
        // becomes 350 and the centre 77.5, which leaves the left side at -10.
        const AreaMarkerRect rect = AreaResize::Drag(eAreaHandle::Corner4, start, from, to, r);
        EXPECT_FLOAT_EQ(right(rect), right(start) + 100.0f * r * (to.x - from.x)) << "r " << r;
        EXPECT_FLOAT_EQ(bottom(rect), bottom(start) + 100.0f * r * (to.y - from.y)) << "r " << r;
        EXPECT_FLOAT_EQ(left(rect), left(start)) << "r " << r;
        EXPECT_FLOAT_EQ(top(rect), top(start)) << "r " << r;
    }
}

TEST(AreaResizeTest, ASideDraggedPastTheOtherTurnsTheRectangleOverAndTheDropKeepsItsExtent) {
    const AreaMarkerRect start{{0.0f, 0.0f}, {200.0f, 100.0f}};
    const AreaMarkerRect dragged =
        AreaResize::Drag(eAreaHandle::Left, start, {0.0f, 0.0f}, {3.0f, 0.0f}, 1.0f);
    // The left side travels 300 to the right across a width of 200, which leaves -100. Drag keeps
    // the sign, so the right side can stay put at 100 while the pointer is still down.
    EXPECT_FLOAT_EQ(dragged.size.x, -100.0f);
    const AreaMarkerRect dropped = AreaResize::Normalised(dragged);
    EXPECT_FLOAT_EQ(dropped.size.x, 100.0f);
    EXPECT_FLOAT_EQ(dropped.size.y, 100.0f);
    EXPECT_FLOAT_EQ(dropped.anchor.x, dragged.anchor.x) << "the same rectangle: its centre stays";
}

TEST(PoolShareTest, SharesAreCountsOverTheTotalWithTwoDecimalsAndNothingOverZero) {
    // Each share is rounded alone, so three thirds add up to 99.99. A zero total gives a bare "0"
    // without a division, whereas a zero count in a real total gives "0.00".
    const struct {
        std::vector<int> counts;
        long long total;
        std::vector<std::string> shares;
    } cases[] = {
        {{1, 2}, 3, {"33.33", "66.67"}},
        {{1, 1, 1}, 3, {"33.33", "33.33", "33.33"}},
        {{5}, 5, {"100.00"}},
        {{0}, 0, {"0"}},
        {{0, 0}, 0, {"0", "0"}},
        {{0, 4}, 4, {"0.00", "100.00"}},
    };
    for (const auto& c : cases) {
        HuntAreaSetting hunt;
        // Every count gets an id of its own, from 300000 up, so that equal counts stay separate
        // entries.
        for (size_t i = 0; i < c.counts.size(); ++i)
            hunt.AreaSearchPointDatas.Set(static_cast<int>(300000 + i),
                                          {static_cast<int>(300000 + i), c.counts[i]});
        EXPECT_EQ(PoolShare::Total(hunt), c.total);
        for (size_t i = 0; i < c.counts.size(); ++i)
            EXPECT_EQ(PoolShare::Percent(c.counts[i], c.total), c.shares[i])
                << ::testing::PrintToString(c.counts);
    }
}

}  // namespace
}  // namespace mapeditor_test

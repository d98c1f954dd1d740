/*
 * Exercises the helpers of CommonMethod: random picks and shuffles, sorting, swaps, range checks,
 * parsing of vectors, colours, emails and dates, Bezier sampling and a delayed callback. The cases
 * that draw random numbers seed engine::Random's shared state first, so that a run repeats the
 * same draws. Several cases walk a table of inputs with their expected results. Only the timer
 * case needs the headless fixture, because it moves time on by stepping.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/util/CommonMethod.h"
#include "engine/base/Random.h"
#include "engine/testing/HeadlessFixture.h"

namespace {

using engine::Vector3;

// Compares axis by axis with an absolute tolerance of 1e-5. EXPECT lets all three axes be checked
// even when one fails, but a failure is reported at the lines here and not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(CommonMethodTest, RandomElementsOfEmptyAndFilledLists) {
    engine::Random::InitState(7);
    // An empty vector gives the element type's default, so a caller cannot tell it from a list
    // whose drawn element is 0 or "". The span overload returns an optional and keeps the two
    // apart.
    EXPECT_EQ(CommonMethod::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(CommonMethod::GetRandomElement(std::vector<std::string>{}), "");
    EXPECT_FALSE(CommonMethod::GetRandomElement(std::span<const int>{}).has_value());
    const std::vector<int> list{4, 5, 6};
    std::set<int> seen;
    // With even odds, one given value is missed by all 200 draws with a chance of (2/3)^200, about
    // 1e-35, so a value missing from the set means that the draw cannot reach it.
    for (int i = 0; i < 200; ++i)
        seen.insert(CommonMethod::GetRandomElement(list));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    const std::array<int, 2> array{8, 9};
    EXPECT_TRUE(CommonMethod::GetRandomElement(std::span<const int>(array)).has_value());
}

TEST(CommonMethodTest, RandomSortPassesAlwaysSwapTheFirstPosition) {
    engine::Random::InitState(11);
    std::vector<int> unchanged{1, 2, 3, 4};
    CommonMethod::RandomSort(unchanged, 0);
    EXPECT_EQ(unchanged, (std::vector<int>{1, 2, 3, 4}));

    std::vector<int> empty;
    EXPECT_TRUE(CommonMethod::RandomSort(empty).empty());

    // One pass touches only position 0 and one other position.
    for (int i = 0; i < 50; ++i) {
        std::vector<int> list{1, 2, 3, 4, 5};
        CommonMethod::RandomSort(list, 1);
        // Counts the positions that no longer hold their starting value p + 1. One swap moves
        // either nothing (position 0 drawn with itself) or two elements, one of them the first:
        // {3, 2, 1, 4, 5} gives moved 2 with list[0] 3.
        int moved = 0;
        for (size_t p = 0; p < list.size(); ++p)
            moved += list[p] != static_cast<int>(p) + 1;
        EXPECT_TRUE(moved == 0 || (moved == 2 && list[0] != 1));
    }

    // The same seed gives the same shuffle; the list keeps its elements.
    engine::Random::InitState(3);
    std::vector<int> first{1, 2, 3, 4, 5, 6};
    CommonMethod::RandomSort(first, 99);
    // Seeding again is needed because the first shuffle moved the shared generator on. With equal
    // seeds, a count above the list's size (99) and a negative one (-1) must give the same order.
    engine::Random::InitState(3);
    std::vector<int> second{1, 2, 3, 4, 5, 6};
    CommonMethod::RandomSort(second, -1);
    EXPECT_EQ(first, second);
    // Multisets ignore the order but count repeats, so an element lost or doubled by a swap would
    // show.
    EXPECT_EQ(std::multiset<int>(first.begin(), first.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CommonMethodTest, SortListSortsInPlaceAndKeepsEqualsInOrder) {
    std::vector<int> list{3, 1, 2};
    // The comparer says whether a belongs after b, the reverse of std::sort's less-than, so a > b
    // sorts upwards. Both the returned list and the argument must come out sorted.
    const auto sorted = CommonMethod::SortList(list, [](int a, int b) { return a > b; });
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    std::vector<int> never{3, 1, 2};
    // A comparer that is never true makes all elements equal, so the order 3, 1, 2 has to stay.
    EXPECT_EQ(CommonMethod::SortList(never, [](int, int) { return false; }), (std::vector<int>{3, 1, 2}));

    using Pair = std::pair<int, char>;
    // The letters record the starting order of pairs with equal keys: 'b' must stay before 'd' and
    // 'a' before 'c', which an unstable sort would not promise.
    std::vector<Pair> stable{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    CommonMethod::SortList(stable, [](const Pair& a, const Pair& b) { return a.first > b.first; });
    EXPECT_EQ(stable, (std::vector<Pair>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

TEST(CommonMethodTest, SwapsAndRangeTests) {
    std::vector<int> list{1, 2, 3};
    CommonMethod::SwapList(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    std::array<int, 3> array{1, 2, 3};
    CommonMethod::SwapArray(array, 1, 2);
    EXPECT_EQ(array, (std::array<int, 3>{1, 3, 2}));
    int a = 1;
    int b = 2;
    CommonMethod::SwapData(a, b);
    // Packs both values into one number: 21 after the swap, 12 if nothing had happened.
    EXPECT_EQ(a * 10 + b, 21);

    struct Case {
        float num;
        bool equal;
        bool noEqual;
    };
    // The two tests differ only on the limits: 0 and 1 are inside for InRangeEqual and outside for
    // InRangeNoEqual.
    const Case cases[] = {
        {0.0f, true, false}, {0.5f, true, true}, {1.0f, true, false}, {1.01f, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CommonMethod::InRangeEqual(c.num, 0.0f, 1.0f), c.equal) << c.num;
        EXPECT_EQ(CommonMethod::InRangeNoEqual(c.num, 0.0f, 1.0f), c.noEqual) << c.num;
    }
}

TEST(CommonMethodTest, RandomNumbersCoverBothEndsAndRound) {
    engine::Random::InitState(5);
    EXPECT_EQ(CommonMethod::GetRandom(4, 4), 4);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(CommonMethod::GetRandom(-1, 2));
    // The integer overload includes its upper limit: 2 must turn up, and nothing outside -1 to 2
    // may.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
    for (int i = 0; i < 100; ++i) {
        // The last argument is the number of decimals. With 1, ten times the value must be a whole
        // number, up to float error, and rounding must not carry it past either limit.
        const float value = CommonMethod::GetRandom(0.0f, 10.0f, 1);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 10.0f);
        EXPECT_NEAR(value * 10.0f, std::round(value * 10.0f), 1e-3f);
    }
    // Equal limits take the chance out of the draw and leave the rounding alone: 2.5 gives 3,
    // where rounding half to even would give 2.
    EXPECT_FLOAT_EQ(CommonMethod::GetRandom(2.5f, 2.5f, 0), 3.0f);  // half away from zero
    EXPECT_FLOAT_EQ(CommonMethod::GetRandom(-2.5f, -2.5f, 0), -3.0f);
}

TEST(CommonMethodTest, TotalSecondFormula) {
    struct Case {
        int d, h, m, s, total;
    };
    // The row of ones adds up as 86400 + 3600 + 60 + 1 = 90061. Negative parts are added as they
    // are, not clamped to 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {1, 0, 0, 0, 86400}, {0, 1, 1, 1, 3661}, {1, 1, 1, 1, 90061}, {0, 0, 0, -5, -5}};
    for (const auto& c : cases)
        EXPECT_EQ(CommonMethod::TotalSecond(c.d, c.h, c.m, c.s), c.total);
}

TEST(CommonMethodTest, StringToVector3) {
    auto parsed = CommonMethod::StringToVector3("(1.5, -2, 3e2)");
    ASSERT_TRUE(parsed);
    ExpectNear(*parsed, {1.5f, -2.0f, 300.0f});
    // Brackets are optional and a fourth part does not make the parse fail, while fewer than three
    // parts or a part that is no number give no value.
    ASSERT_TRUE(CommonMethod::StringToVector3("1,2,3,4"));
    EXPECT_FALSE(CommonMethod::StringToVector3("(1, 2)"));
    EXPECT_FALSE(CommonMethod::StringToVector3("(1, x, 3)"));
    EXPECT_FALSE(CommonMethod::StringToVector3(""));
}

TEST(CommonMethodTest, HexToColor) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    // Eight digits end with the alpha pair, so ff000000 is red with alpha 0. Short forms double
    // each digit: the 8 in #fff8 becomes 0x88, which is 136 of 255. Text that is no colour gives 0
    // in all four channels, alpha included, so it differs from opaque black.
    const Case cases[] = {
        {"ff0000", {1, 0, 0, 1}},
        {"#00FF00", {0, 1, 0, 1}},
        {"#00f", {0, 0, 1, 1}},
        {"ff000000", {1, 0, 0, 0}},
        {"#fff8", {1, 1, 1, 136.0f / 255.0f}},
        {"red", {1, 0, 0, 1}},
        {"nonsense", {0, 0, 0, 0}},
        {"#12345", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const engine::Color color = CommonMethod::HexToColor(c.text);
        EXPECT_NEAR(color.r, c.color.r, 1e-3f) << c.text;
        EXPECT_NEAR(color.g, c.color.g, 1e-3f) << c.text;
        EXPECT_NEAR(color.b, c.color.b, 1e-3f) << c.text;
        EXPECT_NEAR(color.a, c.color.a, 1e-3f) << c.text;
    }
}

TEST(CommonMethodTest, IsEmailFollowsThePattern) {
    struct Case {
        const char* text;
        bool email;
    };
    // The dot needs at least one domain character before it and one after it. "a@.bc" has none
    // before, while in "a@..bc" the first dot is that character and the second one the separator.
    // The ideographic space U+3000 counts as white space like the plain one.
    const Case cases[] = {
        {"a@b.c", true},
        {"First.Last@Example.COM", true},
        {"name@sub.domain.org", true},
        {"a@b.c\n", true},  // the end anchor matches before one final line feed
        {"a@..bc", true},   // the dot may follow any character of the domain, even a dot
        {"a@.bc", false},
        {"使用者@例子.台灣", true},
        {"a@bc", false},
        {"a@b.", false},
        {"a@.b", false},
        {"@b.c", false},
        {"a@", false},
        {"a@b@c.d", false},
        {"a b@c.d", false},
        {"a@b.c d", false},
        {"a@b.c\n\n", false},
        {"a\u3000b@c.d", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonMethod::IsEmail(c.text), c.email) << c.text;
}

// Without a dot the first text can only fail after the whole domain was searched. A matcher that
// starts over at each character would need about 200000 squared steps, and one that recurses per
// character could run out of stack. No time limit is checked here, so slowness shows only as a
// long run.
TEST(CommonMethodTest, IsEmailStaysFastOnLongInput) {
    std::string text(200000, 'a');
    text += "@";
    text += std::string(200000, 'b');
    EXPECT_FALSE(CommonMethod::IsEmail(text));
    text += ".c";
    EXPECT_TRUE(CommonMethod::IsEmail(text));
}

TEST(CommonMethodTest, DateTimeParse) {
    const engine::DateTime may = CommonMethod::DateTimeParse("2023/5/7");
    EXPECT_EQ(may.Year(), 2023);
    EXPECT_EQ(may.Month(), 5);
    EXPECT_EQ(may.Day(), 7);
    // None of the three parts can be negative, so a sum of 0 means midnight.
    EXPECT_EQ(may.Hour() + may.Minute() + may.Second(), 0);

    // Wrong separators, too few or too many parts, a part that is no number and days that do not
    // exist all give tick 0 in UTC.
    for (const char* bad : {"2023-05-07", "2023/5", "2023/5/7/1", "2023/x/7", "2023/13/1", "2023/2/30", ""}) {
        const engine::DateTime earliest = CommonMethod::DateTimeParse(bad);
        EXPECT_EQ(earliest.Ticks(), 0) << bad;
        EXPECT_EQ(earliest.Kind(), engine::DateTimeKind::Utc) << bad;
    }
}

TEST(CommonMethodTest, BezierPointAndPaths) {
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1, y is 0.5 * 2
    // = 1 and z is 0.25 * 4 = 1.
    ExpectNear(CommonMethod::QuadraticBezierCurvesPoint(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 4}),
               {1.0f, 1.0f, 1.0f});
    const auto path = CommonMethod::QuadraticBezierCurvesPath({0, 0, 0}, {1, 1, 1}, {2, 2, 2});
    ASSERT_EQ(path.size(), 101u);
    ExpectNear(path.front(), {0, 0, 0});
    // The path stops just short of its end point. On these evenly spaced points x is 2t, so the
    // last t lies between 0.975 and 1.
    EXPECT_LT(path.back().x, 2.0f);
    EXPECT_GT(path.back().x, 1.95f);

    struct Case {
        Vector3 start;
        Vector3 end;
        Vector3 control;
    };
    // The control column is the point the two-point overload has to choose by itself. In these
    // rows it takes the higher y, the x of the lower end and the mean z: from (2, 2, 1) to (0, 0,
    // 3) that is (0, 2, 2).
    const Case cases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}},
        {{2, 0, 0}, {0, 2, 0}, {2, 2, 0}},
        {{2, 2, 1}, {0, 0, 3}, {0, 2, 2}},
        {{0, 2, 0}, {2, 0, 0}, {2, 2, 0}},
    };
    for (const auto& c : cases) {
        const auto twoPoint = CommonMethod::QuadraticBezierCurvesPath(c.start, c.end);
        const auto threePoint = CommonMethod::QuadraticBezierCurvesPath(c.start, c.control, c.end);
        ASSERT_EQ(twoPoint.size(), threePoint.size());
        // The control point weighs most near the middle of the path, so a wrong choice shows best
        // there.
        ExpectNear(twoPoint[50], threePoint[50]);
    }
}

TEST(CommonMethodTest, NicknameHelpers) {
    EXPECT_EQ(CommonMethod::Utf16Length("abc"), 3u);
    EXPECT_EQ(CommonMethod::Utf16Length("島民"), 2u);
    // A character beyond U+FFFF takes a surrogate pair, so one emoji counts as 2, just as the two
    // characters above do.
    EXPECT_EQ(CommonMethod::Utf16Length("\U0001F600"), 2u);
    EXPECT_TRUE(CommonMethod::IsAsciiLettersAndDigits("Abc123"));
    EXPECT_FALSE(CommonMethod::IsAsciiLettersAndDigits("Abc_123"));
    EXPECT_FALSE(CommonMethod::IsAsciiLettersAndDigits("é"));
}

class CommonMethodTimerTest : public engine::HeadlessFixture {};

TEST_F(CommonMethodTimerTest, TimerCallsOnceAndDisposingCancels) {
    int fired = 0;
    engine::Disposable timer = CommonMethod::Timer(0.1, [&] { ++fired; });
    int cancelled = 0;
    engine::Disposable cancelledTimer = CommonMethod::Timer(0.1, [&] { ++cancelled; });
    cancelledTimer.Dispose();
    // Half the delay has passed here. At 0.25 s in total the callback has run once, and at 0.75 s
    // still once, so the timer does not repeat. The disposed timer had the same delay and would
    // have fired in these steps too.
    StepSeconds(0.05);
    EXPECT_EQ(fired, 0);
    StepSeconds(0.2);
    EXPECT_EQ(fired, 1);
    StepSeconds(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

}  // namespace

/*
 * Checks the rating, condition and daily collection panels through the texts, bars and values they
 * show. A test places a panel from its template, gives it input, calls its show methods and reads
 * the result, stepping frames where a count or fade runs. The rating comes from
 * SongRecordManager::NowRating and the gauge's play from MGSysteam::musicScore, shared state
 * written before the panel is shown; the collection takes its values from its own fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/assets/eBundle.h"
#include "core/localization/StringTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/SongRecordManager.h"
#include "songs/screens/GroupCollectRewards.h"
#include "songs/screens/GroupConditionRate.h"
#include "songs/screens/GroupRating.h"
#include "tests/songs/screens/SongScreensFixture.h"

namespace songs_screens_test {
namespace {

using screens_test::ScreensFixture;

class SongPanelsTest : public SongScreens<ScreensFixture> {
protected:
    // The checks are EXPECT because an ASSERT cannot be used in a function that returns a value.
    // After a failure the code runs on: a missing layer gives a null parent and a missing panel
    // comes back as null, so the caller has to assert the pointer before using it.
    template <typename T>
    T* Place() {
        engine::RectTransform* layer = Station().RectTransformMainUIShow();
        EXPECT_NE(layer, nullptr);
        T* panel = engine::Templates::InstantiateAs<T>(BundleName(eBundle::ElementUI), T::TemplateName,
                                                       layer ? &layer->GetGameObject() : nullptr);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
};

TEST(GroupRatingText, CutsTheHundredthsAndSignsTheChange) {
    EXPECT_EQ(GroupRating::RatingText(12.349f), "12<size=20>.34</size>");
    EXPECT_EQ(GroupRating::RatingText(7.5f), "7<size=20>.50</size>");
    EXPECT_EQ(GroupRating::AddText(-0.123f), "-0.12");
    EXPECT_EQ(GroupRating::AddText(0.5f), "+0.50");
}

// The number a rating text shows ("8<size=20>.59</size>" → 8.59).
float ShownRating(std::string text) {
    // The opening tag has to go before std::stof runs, which stops at the first character that is
    // not part of a number: a shown 8.59 would read as 8.
    for (const std::string tag : {"<size=20>", "</size>"})
        if (const auto at = text.find(tag); at != std::string::npos)
            text.erase(at, tag.size());
    return std::stof(text);
}

// Every value lies between `from` and `to`, in order, the first within a tenth of the way.
void ExpectCountFrom(const std::vector<float>& values, float from, float to) {
    ASSERT_FALSE(values.empty());
    const float way = std::fabs(to - from);
    // For 8.5 to 12.25 the way is 3.75, so the first value may be at most 0.375 from 8.5.
    EXPECT_LE(std::fabs(values.front() - from), 0.1f * way) << "starts at " << values.front();
    for (size_t i = 1; i < values.size(); ++i) {
        // The sign lets a falling count pass the same check: from 12.5 to 8, a move from 12.0 to
        // 11.9 gives +0.1. Equal neighbours give 0 and pass. Values in order that end on `to`
        // cannot overshoot it.
        const float step = (values[i] - values[i - 1]) * (to > from ? 1.0f : -1.0f);
        EXPECT_GE(step, 0.0f) << "value " << i << " goes back";
    }
    EXPECT_FLOAT_EQ(values.back(), to);
}

struct RatingChange {
    float from;
    float to;
};

// GoogleTest finds PrintTo through the parameter's namespace, so it has to stay beside the type;
// without it a failing case prints as raw bytes.
void PrintTo(const RatingChange& c, std::ostream* os) {
    *os << c.from << " to " << c.to;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in ::testing::Test a
// second time, next to the fixture's own.
class GroupRatingChangeTest : public SongPanelsTest, public ::testing::WithParamInterface<RatingChange> {};

TEST_P(GroupRatingChangeTest, CountsFromTheShownRatingToTheNewOne) {
    const RatingChange change = GetParam();
    GroupRating* rating = Place<GroupRating>();
    ASSERT_NE(rating, nullptr);
    SongRecordManager::NowRating = change.from;
    rating->Show();
    EXPECT_EQ(rating->TextRating->GetText(), GroupRating::RatingText(change.from));
    EXPECT_EQ(rating->TextAddRating->GetText(), "Rating");

    // The new rating is stored before the count starts, while the call passes just the difference.
    // The panel still counts from the rating it took in Show: 8.5 with +3.75 ends on 12.25.
    SongRecordManager::NowRating = change.to;
    rating->ShowAddAction(change.to - change.from);
    EXPECT_EQ(rating->TextAddRating->GetText(), GroupRating::AddText(change.to - change.from));
    std::vector<float> seen;
    for (int frame = 0; frame < 90; ++frame) {
        StepFrame();
        seen.push_back(ShownRating(rating->TextRating->GetText()));
    }
    // The texts are cut to hundredths, so both limits are cut the same way before the comparison.
    ExpectCountFrom(seen, std::floor(change.from * 100.0f) / 100.0f, std::floor(change.to * 100.0f) / 100.0f);
    EXPECT_EQ(rating->TextRating->GetText(), GroupRating::RatingText(change.to));
    EXPECT_FLOAT_EQ(rating->RatingValue, change.from) << "the count does not move the start value";
}

INSTANTIATE_TEST_SUITE_P(Changes, GroupRatingChangeTest,
                         ::testing::Values(RatingChange{8.5f, 12.25f}, RatingChange{12.5f, 8.0f},
                                           RatingChange{0.0f, 0.37f}));

// With a change of zero there is nothing to count: the text and RatingValue take the new rating
// within the call, with no frame stepped, and the label stays "Rating" instead of showing "+0.00".
TEST_F(SongPanelsTest, ANoChangeRewritesTheRatingAtOnce) {
    GroupRating* rating = Place<GroupRating>();
    ASSERT_NE(rating, nullptr);
    SongRecordManager::NowRating = 3.0f;
    rating->Show();
    SongRecordManager::NowRating = 4.56f;
    rating->ShowAddAction(0.0f);
    EXPECT_FLOAT_EQ(rating->RatingValue, 4.56f);
    EXPECT_EQ(rating->TextRating->GetText(), GroupRating::RatingText(4.56f));
    EXPECT_EQ(rating->TextAddRating->GetText(), "Rating");
}

TEST_F(SongPanelsTest, AClickOnTheRatingPanelRunsItsEvent) {
    GroupRating* rating = Place<GroupRating>();
    ASSERT_NE(rating, nullptr);
    int clicks = 0;
    // No event is set yet, so this click must pass without effect; only the second one counts.
    rating->button->OnClick().Invoke();
    rating->onClickEvent = [&] { ++clicks; };
    rating->button->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

// A play so far: the chart's notes and the counts judged.
struct ConditionCase {
    const char* name;
    // Kind, target and what is counted, in that order. The cases use kind 1 for a rank, 2 for a
    // score, 3 and 4 for at least and at most a count, 5 and 6 for the same as a percentage, 7 for
    // a full combo.
    MusicConditionData condition;
    int notes;
    int perfectPlus;
    int great;
    int miss;
    // Share of the allowed loss that is still left, not clamped: it can fall below 0 when more was
    // lost than the target allows.
    float reverse;
    float finish;
    bool clear;
    const char* nowText;  // null: not checked
};

void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << c.name;
}

class GroupConditionGaugeTest : public SongPanelsTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(GroupConditionGaugeTest, FillsTheBarWithTheMarginLeft) {
    const ConditionCase& c = GetParam();
    GroupConditionRate* panel = Place<GroupConditionRate>();
    ASSERT_NE(panel, nullptr);
    MusicScore score(c.notes);
    score.Perfect_P = c.perfectPlus;
    score.Great = c.great;
    score.Miss = c.miss;
    score.MaxCombo = c.perfectPlus + c.great;
    MGSysteam::musicScore = score;
    panel->Show(c.condition);

    // A target that allows no loss, or a chart without notes, can put a zero under a division; an
    // infinity or NaN from it shows up here. NowValue and SafeValue have no other check.
    for (float value : {panel->ReverseRate, panel->FinishRate, panel->NowValue, panel->SafeValue})
        EXPECT_TRUE(std::isfinite(value)) << value;
    EXPECT_NEAR(panel->ReverseRate, c.reverse, 1e-4f);
    EXPECT_NEAR(panel->FinishRate, c.finish, 1e-4f);
    // The bar cannot show a negative rate: RankOutOfReach expects -1 in ReverseRate but an empty
    // bar.
    EXPECT_NEAR(panel->ImagePointBar->FillAmount(), std::clamp(c.reverse, 0.0f, 1.0f), 1e-4f);
    EXPECT_EQ(panel->ImageClear->GetGameObject().ActiveSelf(), c.clear);
    if (c.nowText != nullptr)
        EXPECT_EQ(panel->TextNowPoint->GetText(), c.nowText);
}

// The full score is 1,000,000. A target of 850,000 allows 150,000 to be lost; with 100,000 gone,
// 50,000 / 150,000 is left. Rank 6 starts at 950,000, so the same play is 50,000 past a margin of
// 50,000, which gives -1. Eighty of 100 notes allow 20 others; 10 Great use half of them, leaving
// "+10" and 0.5. Each case's name becomes its test's suffix, so it has to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Conditions, GroupConditionGaugeTest,
    ::testing::Values(
        // 90 Perfect+ and 10 Miss of 100: score 900,000, 100,000 lost.
        ConditionCase{"ScoreWithMarginLeft",
                      {2, 850000, 0},
                      100,
                      90,
                      0,
                      10,
                      50000.0f / 150000.0f,
                      1.0f,
                      true,
                      "+50000"},
        ConditionCase{"RankOutOfReach",
                      {1, 6, 0},
                      100,
                      90,
                      0,
                      10,
                      -50000.0f / 50000.0f,
                      900000.0f / 950000.0f,
                      false,
                      "A"},
        // 30 Perfect+ and 10 Great judged of 100, at least 80 Perfect or better.
        ConditionCase{
            "CountHalfwayThroughItsMargin", {3, 80, 4}, 100, 30, 10, 0, 0.5f, 30.0f / 80.0f, true, "+10"},
        ConditionCase{
            "ShareHalfwayThroughItsMargin", {5, 80, 4}, 100, 30, 0, 10, 0.5f, 30.0f / 80.0f, true, "+10%"},
        ConditionCase{"FullComboWithOneMiss", {7, 0, 0}, 100, 30, 0, 1, 0.0f, 0.0f, false, nullptr},
        // Targets that leave no margin: full while nothing was lost, empty once something was.
        ConditionCase{"TopScoreNothingLost", {2, 1000000, 0}, 100, 40, 0, 0, 1.0f, 0.4f, true, "+0"},
        ConditionCase{"TopScoreOneMiss", {2, 1000000, 0}, 100, 40, 0, 1, 0.0f, 0.4f, false, "Failed"},
        ConditionCase{"TopRankNothingLost", {1, 8, 0}, 100, 100, 0, 0, 1.0f, 1.0f, true, nullptr},
        ConditionCase{"ScoreTargetZero", {2, 0, 0}, 100, 0, 0, 50, 0.5f, 1.0f, true, nullptr},
        ConditionCase{"NoMissAllowedNoneYet", {4, 0, 1}, 100, 20, 0, 0, 1.0f, 1.0f, true, "+0"},
        ConditionCase{"NoMissAllowedOneMiss", {4, 0, 1}, 100, 20, 0, 1, 0.0f, 0.0f, false, "Failed"},
        ConditionCase{"CountTargetIsTheWholeChart", {3, 100, 1}, 100, 20, 0, 0, 1.0f, 0.2f, true, nullptr},
        ConditionCase{"ShareOfAFullChart", {5, 100, 4}, 100, 20, 0, 0, 1.0f, 0.2f, true, "+0%"},
        // A chart without notes: nothing judged, nothing lost.
        ConditionCase{"ShareOnAChartWithoutNotes", {5, 80, 4}, 0, 0, 0, 0, 1.0f, 0.0f, true, "+20%"},
        ConditionCase{"AtMostShareWithoutNotes", {6, 0, 1}, 0, 0, 0, 0, 1.0f, 1.0f, true, "+0%"},
        // Targets past 100 %.
        ConditionCase{
            "ShareAbove100Percent", {5, 120, 4}, 100, 20, 0, 0, 0.0f, 20.0f / 120.0f, false, "Failed"},
        ConditionCase{"AtMostShareAbove100Percent",
                      {6, 150, 1},
                      100,
                      0,
                      0,
                      40,
                      110.0f / 150.0f,
                      110.0f / 150.0f,
                      true,
                      "+110%"}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(SongPanelsTest, TheConditionNamesItsKindAndTarget) {
    GroupConditionRate* panel = Place<GroupConditionRate>();
    ASSERT_NE(panel, nullptr);
    MGSysteam::musicScore = MusicScore(100);
    panel->SetData({5, 80, 4});
    EXPECT_EQ(panel->TextCondition->GetText(), "Perfect");
    EXPECT_EQ(panel->TextTargetPoint->GetText(), "80%");
    panel->SetData({1, 5, 0});
    EXPECT_EQ(panel->TextCondition->GetText(), "Rank");
    EXPECT_EQ(panel->TextTargetPoint->GetText(), "A");
    panel->SetData({3, 300, 0});
    EXPECT_EQ(panel->TextCondition->GetText(), "Combo");
    EXPECT_EQ(panel->TextTargetPoint->GetText(), "300");
}

// Rank r is shown on plate r - 1 of the rank pictures (F, D, C, B, A, S, SS, SSS); its name says the same
// in every language, and a play without a score is an F as well.
TEST_F(SongPanelsTest, EveryRankIsNamedAsItsPlateInAllFourLanguages) {
    GroupConditionRate* panel = Place<GroupConditionRate>();
    ASSERT_NE(panel, nullptr);
    MGSysteam::musicScore = MusicScore(100);
    const char* const plates[9] = {"F", "F", "D", "C", "B", "A", "S", "SS", "SSS"};
    for (int language = 0; language < 4; ++language) {
        for (int rank = 0; rank <= 8; ++rank) {
            // Comparing with an optional lets a missing entry fail as an empty value, reported
            // with its rank and language.
            EXPECT_EQ(StringTables::Find(language, "MainGame", "Rank" + std::to_string(rank)),
                      std::optional<std::string>(plates[rank]))
                << "rank " << rank << " in language " << language;
        }
    }
    panel->SetData({1, 8, 0});
    EXPECT_EQ(panel->TextTargetPoint->GetText(), "SSS");
    panel->SetData({1, 1, 0});
    EXPECT_EQ(panel->TextTargetPoint->GetText(), "F");
}

TEST_F(SongPanelsTest, AnUnknownKindChangesNothing) {
    GroupConditionRate* panel = Place<GroupConditionRate>();
    ASSERT_NE(panel, nullptr);
    MGSysteam::musicScore = MusicScore(100);
    panel->Show({9, 1, 1});
    EXPECT_FLOAT_EQ(panel->ReverseRate, 1.0f);
    EXPECT_FLOAT_EQ(panel->FinishRate, 0.0f);
}

struct CollectCase {
    int start;
    int end;
    int add;
};

void PrintTo(const CollectCase& c, std::ostream* os) {
    *os << c.start << " to " << c.end << " (+" << c.add << ")";
}

class GroupCollectCountTest : public SongPanelsTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(GroupCollectCountTest, CountsFromTheStartToTheEndValue) {
    const CollectCase c = GetParam();
    GroupCollectRewards* panel = Place<GroupCollectRewards>();
    ASSERT_NE(panel, nullptr);
    // Both ends of the count are filled in before Show; ShowAddAction is given just the amount,
    // which appears as "+50" for 200 to 250.
    panel->StartValue = c.start;
    panel->EndValue = c.end;
    panel->Show();
    EXPECT_EQ(panel->TextDailyCollect->GetText(), GroupCollectRewards::CollectText(c.start));
    EXPECT_FALSE(panel->TextAddCollect->GetGameObject().ActiveSelf());
    panel->ShowAddAction(c.add);
    std::vector<float> seen;
    for (int frame = 0; frame < 90; ++frame) {
        StepFrame();
        const std::string text = panel->TextDailyCollect->GetText();
        ASSERT_EQ(text.substr(text.find('/')), "/1000");
        seen.push_back(std::stof(text.substr(0, text.find('/'))));
    }
    // Whole numbers up to 1000 are exact as floats. For 990 to 1000 the first value may be at most
    // 991.
    ExpectCountFrom(seen, static_cast<float>(c.start), static_cast<float>(c.end));
    EXPECT_TRUE(panel->TextAddCollect->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->TextAddCollect->GetText(), "+" + std::to_string(c.add));
}

INSTANTIATE_TEST_SUITE_P(Additions, GroupCollectCountTest,
                         ::testing::Values(CollectCase{200, 250, 50}, CollectCase{0, 1000, 1000},
                                           CollectCase{990, 1000, 10}));

TEST_F(SongPanelsTest, ACollectionWithoutAdditionShowsTheStartAtOnce) {
    GroupCollectRewards* panel = Place<GroupCollectRewards>();
    ASSERT_NE(panel, nullptr);
    panel->StartValue = 120;
    panel->EndValue = 170;
    // No addition means no count, so the text stays on the start value even though EndValue
    // differs.
    panel->ShowAddAction(0);
    StepSeconds(1.5);
    EXPECT_EQ(panel->TextDailyCollect->GetText(), "120/1000");
    EXPECT_FALSE(panel->TextAddCollect->GetGameObject().ActiveSelf());
}

TEST_F(SongPanelsTest, HidingFadesThePanelAndThenHidesTheAddition) {
    GroupCollectRewards* panel = Place<GroupCollectRewards>();
    ASSERT_NE(panel, nullptr);
    panel->StartValue = 1;
    panel->EndValue = 2;
    panel->ShowAddAction(1);
    // One frame lets the count begin, so that HideAction arrives while it is under way.
    StepFrame();
    panel->HideAction();
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(panel->Root->Alpha(), 0.0f);
    EXPECT_FALSE(panel->TextAddCollect->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace songs_screens_test

/*
 * Calls the effect strategies directly on hand-made numbers, without a character, a save or table
 * rows. A case names a strategy by its type number, runs its start or its finish step, and
 * compares the whole result with an Outcome whose defaults are the untouched input. A change to an
 * unrelated field therefore fails a case just as a wrong amount does. Further tests cover the
 * match between work codes and kinds of work, and a repeated festival effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/effects/IEffectStrategy.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

// The four attributes differ, so a change to the wrong one shows. Item 100000 is listed twice,
// which tells a reduction of each entry apart from one that stops at the first.
EffectMathData Numbers(eWorkType type) {
    EffectMathData data;
    data.WorkType = type;
    data.Attribute_Strength = 10;
    data.Attribute_Agile = 20;
    data.Attribute_Collect = 30;
    data.Attribute_Spirituality = 40;
    data.CostStamina = 25;
    data.AddExp = 30;
    data.TotalSecond = 3600;
    data.NeedItems = {{100000, 1000}, {200001, 999}, {100000, 999}};
    data.RewardItemList = {{200002, 2}};
    return data;
}

// The defaults must stay equal to what Numbers returns; a case that expects no change compares
// against them as they stand.
struct Outcome {
    int strength = 10;
    int agile = 20;
    int collect = 30;
    int spirituality = 40;
    int cost = 25;
    int exp = 30;
    float festival = 1.0f;
    float time = 1.0f;
    std::vector<ItemValueStateData> needs{{100000, 1000}, {200001, 999}, {100000, 999}};
    std::vector<ItemValueStateData> rewards{{200002, 2}};
};

void ExpectOutcome(const EffectMathData& data, const Outcome& o, const std::string& label) {
    EXPECT_EQ(data.Attribute_Strength, o.strength) << label;
    EXPECT_EQ(data.Attribute_Agile, o.agile) << label;
    EXPECT_EQ(data.Attribute_Collect, o.collect) << label;
    EXPECT_EQ(data.Attribute_Spirituality, o.spirituality) << label;
    EXPECT_EQ(data.CostStamina, o.cost) << label;
    EXPECT_EQ(data.AddExp, o.exp) << label;
    EXPECT_FLOAT_EQ(data.FestivalUp, o.festival) << label;
    EXPECT_FLOAT_EQ(data.TimeReducePercent, o.time) << label;
    EXPECT_EQ(data.NeedItems, o.needs) << label;
    EXPECT_EQ(data.RewardItemList, o.rewards) << label;
}

class EffectStrategyTest : public engine::HeadlessFixture {};

TEST_F(EffectStrategyTest, EachStrategyAtTheStartAndAtTheFinish) {
    using W = IEffectStrategy;
    struct Case {
        std::string label;
        int type;
        int work;
        int value1;
        int value2;
        bool finish;
        Outcome outcome;
    };
    // Starts from the defaults and applies one change, so a case states just what its strategy is
    // expected to alter.
    const auto with = [](auto change) {
        Outcome o;
        change(o);
        return o;
    };
    // Attribute, bonus and festival effects act here although their work code does not match an
    // exploration, while stamina and experience effects need a match. Percentage results are cut
    // to whole numbers: 25 * 0.9 = 22.5 gives 22, and 10 * 1.15 = 11.5 gives 11. A time cut stops
    // at 30 %, so 50 leaves 0.7, and -5 changes nothing. For attributes value2 picks the target: 2
    // agile, 3 collect, 5 the four together, 0 none.
    const Case cases[] = {
        {"value add agile", 0, W::Work_Hunt, 5, 2, false, with([](Outcome& o) { o.agile = 25; })},
        {"value add all", 0, W::Work_Hunt, 5, 5, false,
         with([](Outcome& o) { o.strength = 15, o.agile = 25, o.collect = 35, o.spirituality = 45; })},
        {"value add other", 0, W::Work_Any, 5, 0, false, Outcome{}},
        {"value add at finish", 0, W::Work_Any, 5, 2, true, Outcome{}},
        {"percent add collect", 1, W::Work_Hunt, 50, 3, false, with([](Outcome& o) { o.collect = 45; })},
        {"percent add all", 1, W::Work_Hunt, 15, 5, false,
         with([](Outcome& o) { o.strength = 11, o.agile = 23, o.collect = 34, o.spirituality = 46; })},
        {"cost reduce", 2, W::Work_AreaExplore, 10, 0, false, with([](Outcome& o) { o.cost = 22; })},
        {"cost reduce elsewhere", 2, W::Work_Festival, 10, 0, false, Outcome{}},
        {"exp add", 3, W::Work_Any, 50, 0, false, with([](Outcome& o) { o.exp = 45; })},
        {"exp add at finish", 3, W::Work_AreaExplore, 50, 0, true, with([](Outcome& o) { o.exp = 45; })},
        {"exp add elsewhere", 3, W::Work_Hunt, 50, 0, true, Outcome{}},
        {"time reduce", 4, W::Work_AreaExplore, 10, 0, false, with([](Outcome& o) { o.time = 0.9f; })},
        {"time reduce bounded", 4, W::Work_AreaExplore, 50, 0, false,
         with([](Outcome& o) { o.time = 0.7f; })},
        {"time reduce negative", 4, W::Work_AreaExplore, -5, 0, false, Outcome{}},
        {"drop rate", 5, W::Work_Any, 50, 0, false, Outcome{}},
        {"drop rate at finish", 5, W::Work_Any, 50, 0, true, Outcome{}},
        {"drop bonus item", 6, W::Work_Festival, 3, 200009, true, with([](Outcome& o) {
             o.rewards.push_back({200009, 3});
         })},
        {"drop bonus all", 6, W::Work_Festival, 3, 0, true, with([](Outcome& o) {
             // Without an item id the bonus goes onto the existing entry, 2 + 3 = 5, instead of
             // adding a new one.
             o.rewards = {{200002, 5}};
         })},
        {"drop bonus at start", 6, W::Work_Any, 3, 0, false, Outcome{}},
        {"condition reduce", 7, W::Work_Any, 20, 2, false, Outcome{}},
        {"festival up", 8, W::Work_Hunt, 30, 0, true, with([](Outcome& o) { o.festival = 1.3f; })},
        {"money reduce", 9, W::Work_AreaExplore, 25, 0, false, with([](Outcome& o) {
             // Both money entries shrink on their own, 1000 * 0.75 = 750 and 999 * 0.75 = 749.25,
             // cut to 749; item 200001 is not money and keeps its count.
             o.needs = {{100000, 750}, {200001, 999}, {100000, 749}};
         })},
        {"money reduce at finish", 9, W::Work_AreaExplore, 25, 0, true, Outcome{}},
        {"none", 12, W::Work_Any, 25, 5, false, Outcome{}},
    };
    for (const Case& c : cases) {
        EffectMathData data = Numbers(eWorkType::AreaExplore);
        // The result is used without a null check, so a type with no effect, such as 12, must
        // still give an object whose steps change nothing.
        std::unique_ptr<IEffectStrategy> strategy = IEffectStrategy::GetEffectStrategy(c.type);
        if (c.finish)
            strategy->OnMissionFinish(c.work, c.value1, c.value2, data);
        else
            strategy->OnMissionStart(c.work, c.value1, c.value2, data);
        ExpectOutcome(data, c.outcome, c.label);
    }
}

TEST_F(EffectStrategyTest, WorkCodesMatchTheirKindsOfWork) {
    using W = IEffectStrategy;
    struct Case {
        int work;
        eWorkType type;
        bool match;
    };
    // A code can cover several kinds of work: Work_Collect matches both HuntArea and MissionPoint,
    // and MissionPoint is matched by Work_Hunt as well. Work_Any matches even None, and the
    // unlisted code 9 does not match an exploration.
    const Case cases[] = {
        {W::Work_Any, eWorkType::None, true},
        {W::Work_AreaExplore, eWorkType::AreaExplore, true},
        {W::Work_AreaExplore, eWorkType::BuildingUpgrade, false},
        {W::Work_BuildingUpgrade, eWorkType::BuildingUpgrade, true},
        {W::Work_Festival, eWorkType::Festival, true},
        {W::Work_Collect, eWorkType::HuntArea, true},
        {W::Work_Collect, eWorkType::MissionPoint, true},
        {W::Work_Collect, eWorkType::Festival, false},
        {W::Work_Hunt, eWorkType::MissionPoint, true},
        {W::Work_Hunt, eWorkType::AreaExplore, false},
        {9, eWorkType::AreaExplore, false},
    };
    for (const Case& c : cases) {
        EffectMathData data;
        data.WorkType = c.type;
        EXPECT_EQ(IEffectStrategy::IsWorkMatch(c.work, data), c.match)
            << c.work << " " << static_cast<int>(c.type);
    }
}

// The factor is set afresh from 1: after 50 and then 20 it is 1.2, where adding would give 1.7 and
// multiplying 1.8.
TEST_F(EffectStrategyTest, TheLaterFestivalUpReplacesTheEarlierOne) {
    EffectMathData data;
    IEffectStrategy::GetEffectStrategy(8)->OnMissionFinish(0, 50, 0, data);
    IEffectStrategy::GetEffectStrategy(8)->OnMissionFinish(0, 20, 0, data);
    EXPECT_FLOAT_EQ(data.FestivalUp, 1.2f);
}

}  // namespace
}  // namespace player_test

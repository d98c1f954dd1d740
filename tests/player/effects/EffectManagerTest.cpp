/*
 * Runs the effect calculations for one owned character who wears a charm and whose work may name a
 * prop, then checks the numbers that the work starts and ends with. SetUp writes the table rows,
 * the charm's save record and the slot that links the two; a test then overwrites a row or the
 * charm's quality before it calls EffectManager. Results come back through the EffectMathData
 * passed in, so a new calculation gets a fresh object.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/character/CharacterManager.h"
#include "player/effects/EffectManager.h"
#include "player/effects/EffectMathCondition.h"
#include "player/effects/IEffectStrategy.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class EffectManagerTest : public PlayerFixture {
protected:
    static constexpr int Hero = 6;
    static constexpr int Prop = 910010;
    static constexpr int Charm = 910011;
    static constexpr int Festival = 910012;
    static constexpr int Buff = 910013;
    static constexpr int Point = 910014;

    void SetUp() override {
        PlayerFixture::SetUp();
        // Every working attribute is 100 at level 1.
        PutCharacter(Hero, 50, 0.0f, 95, 0.0f);
        Own(Hero);
        PutItem(ItemRow(Prop, 2));
        PutItem(ItemRow(Charm, 3));
        // The prop cuts time by 10 % for area exploration, and -1 leaves its second effect empty.
        // The charm cuts stamina by 20 % at the start and, with item id 0 at the finish, adds 2 to
        // the rewards already listed.
        PutProp(IEffectStrategy::Work_AreaExplore, 4, 10, 0, -1, 0, 0);
        PutCharm(IEffectStrategy::Work_Any, 2, 20, 0, 6, 2, 0);
        EquipageValueStateData piece("charm");
        piece.ItemID = Charm;
        Save().Set_EquipageValueStateData(Map, "charm", piece);
        Save().Get_CharacterValueStateData(Hero).SetCharacterEquValueData(Map, "charm", Now());
    }
    // Writes a whole row under the one prop id, so a later call in a test replaces the prop from
    // SetUp.
    static void PutProp(int work, int a, int a1, int a2, int b, int b1, int b2, int worktype = 0) {
        PropsData row;
        row.Id = Prop;
        row.Work = work;
        row.Worktype = worktype;
        row.Effecttypea = a;
        row.Valuea1 = a1;
        row.Valuea2 = a2;
        row.Effecttypeb = b;
        row.Valueb1 = b1;
        row.Valueb2 = b2;
        PutRow(TableManager::PropsTable, Prop, row);
    }
    static void PutCharm(int work, int a, int a1, int a2, int b, int b1, int b2) {
        EquipageData row;
        row.Id = Charm;
        row.Work = work;
        row.Effecttypea = a;
        row.Valuea1 = a1;
        row.Valuea2 = a2;
        row.Effecttypeb = b;
        row.Valueb1 = b1;
        row.Valueb2 = b2;
        PutRow(TableManager::EquipageTable, Charm, row);
    }
    static void CharmQuality(int quality) {
        // The record is copied, changed and stored back, which keeps the ItemID that leads to the
        // charm's table row.
        EquipageValueStateData charm = Save().Get_EquipageValueStateData(Map, "charm");
        charm.Quality = quality;
        Save().Set_EquipageValueStateData(Map, "charm", charm);
    }
    static WorkValueStateData Work(eWorkType type, int prop = -1, int festival = -1) {
        WorkValueStateData work(Hero);
        work.WorkType = type;
        work.MapID = Map;
        work.UseItem = prop;
        work.NowFest = festival;
        return work;
    }
    static AreaSetting Area() {
        AreaSetting area;
        area.ID = 3;
        // One hour is the 3600 seconds that the expected times are worked out from.
        area.UnlockHour = 1;
        area.CostStamina = 25;
        area.NeedItems = {{ItemManager::MoneyID, 1000}};
        return area;
    }
};

TEST_F(EffectManagerTest, AnExplorationsNumbersWithItsPropAndTheSuitedAttribute) {
    CharmQuality(0);
    EffectMathData data;
    EffectManager::AreaExploreStart(Area(), Work(eWorkType::AreaExplore, Prop), data);
    // The prop takes 0.1 and an attribute of 100 takes 0.1009, which leaves 0.7991; 3600 * 0.7991
    // = 2876.76 is cut to 2876.
    EXPECT_FLOAT_EQ(data.TimeReducePercent, 1.0f - 0.1f - 0.1009f);
    EXPECT_EQ(data.TotalSecond, 2876);
    EXPECT_EQ(data.CostStamina, 25) << "a Common piece gives no start effects";
    EXPECT_EQ(data.AddExp, 50);
    EXPECT_EQ(data.NeedItems, (std::vector<ItemValueStateData>{{ItemManager::MoneyID, 1000}}));
    EXPECT_EQ(data.Attribute_Agile, 100);
}

TEST_F(EffectManagerTest, APreviewWithoutAnAttributeStillTakesOneHundredth) {
    CharmQuality(0);
    EffectMathData data(Hero, Map);
    data.TotalSecond = 3600;
    // Prop id -1 keeps the 10 % cut out, so 3600 * 0.99 = 3564 remains. TotalSecond is set
    // beforehand because the preview scales the value it finds there.
    EffectManager::PreMathEffect_Start(Hero, -1, 0, Map, eCharacterAttributeType::None, data);
    EXPECT_EQ(data.TotalSecond, 3564);
}

TEST_F(EffectManagerTest, APiecesStartEffectsNeedEpicItsFinishEffectsAnyQuality) {
    struct Case {
        int quality;
        int cost;
    };
    // From quality 2 on the charm's 20 % cut applies: 25 * 0.8 = 20.
    const Case cases[] = {{0, 25}, {1, 25}, {2, 20}, {3, 20}};
    for (const Case& c : cases) {
        CharmQuality(c.quality);
        EffectMathData start;
        EffectManager::AreaExploreStart(Area(), Work(eWorkType::AreaExplore), start);
        EXPECT_EQ(start.CostStamina, c.cost) << c.quality;
        EffectMathData finish;
        MissionValueStateData mission;
        mission.CostSta = 10;
        EffectManager::DoEffectEnd(Work(eWorkType::AreaExplore), mission, finish);
        EXPECT_EQ(finish.AddExp, 20);
        // Emptied so that the bonus pass starts with no rewards; with item id 0 the effect can
        // raise just the entries it finds.
        finish.RewardItemList.clear();
        EffectManager::DoEffectEnd(Work(eWorkType::AreaExplore), mission, 20, finish);
        EXPECT_TRUE(finish.RewardItemList.empty()) << "a bonus on nothing adds nothing";
    }
    // With an item id as its second value, effect 6 adds an entry of its own, so an empty reward
    // list no longer matters.
    PutCharm(IEffectStrategy::Work_Any, 6, 4, 910099, -1, 0, 0);
    CharmQuality(1);
    EffectMathData finish;
    EffectManager::DoEffectEnd(Work(eWorkType::AreaExplore), MissionValueStateData{}, 20, finish);
    EXPECT_EQ(finish.RewardItemList, (std::vector<ItemValueStateData>{{910099, 4}}))
        << "a Rare piece's bonus";
}

TEST_F(EffectManagerTest, NoSumOfTimeReductionsEndsAWorkBeforeItStarts) {
    // Prop, piece and festival 30 % each, and an attribute worth the most (0.7).
    PutCharacter(Hero, 50, 0.0f, 3000, 0.0f);
    PutProp(IEffectStrategy::Work_Any, 4, 30, 0, -1, 0, 0);
    PutCharm(IEffectStrategy::Work_Any, 4, 30, 0, -1, 0, 0);
    // Below quality 2 the piece's 30 % would drop out of the sum.
    CharmQuality(3);
    FestivalData festival;
    festival.Id = Festival;
    festival.Buff_Id = Buff;
    PutRow(TableManager::FestivalTable, Festival, festival);
    BuffData buff;
    buff.Id = Buff;
    buff.Work = IEffectStrategy::Work_Any;
    buff.Effecttypea = 4;
    buff.Valuea1 = 30;
    buff.Effecttypeb = -1;
    PutRow(TableManager::BuffTable, Buff, buff);
    EffectMathData data;
    EffectManager::AreaExploreStart(Area(), Work(eWorkType::AreaExplore, Prop, Festival), data);
    // Three times 0.3 plus 0.7 is 1.6, which would leave 1 - 1.6 = -0.6; the factor stops at 0, so
    // the duration cannot turn negative.
    EXPECT_FLOAT_EQ(data.TimeReducePercent, 0.0f);
    EXPECT_EQ(data.TotalSecond, 0);
    EffectMathData preview(Hero, Map);
    preview.TotalSecond = 3600;
    EffectManager::PreMathEffect_Start(Hero, Prop, Festival, Map, eCharacterAttributeType::Agile, preview);
    EXPECT_EQ(preview.TotalSecond, 0);
}

TEST_F(EffectManagerTest, MaterialsHaveNoEffectsAndStaminaIgnoresEverything) {
    PutItem(ItemRow(910020, 1));
    EffectMathData data;
    data.CostStamina = 25;
    ItemManager::DoItemEffect_StartMission(910020, data);
    ItemManager::DoItemEffect_StartMission(0, data);
    EXPECT_EQ(data.CostStamina, 25);
    // Effect 0 with 5 as its second value raises the working attributes by 40, so Agile is 100 +
    // 40 = 140, while Stamina stays at the character's own 50.
    PutProp(IEffectStrategy::Work_Any, 0, 40, 5, -1, 0, 0);
    EXPECT_EQ(CharacterManager::GetAttribute_AllEffect(Map, Hero, Prop, eCharacterAttributeType::Agile,
                                                       eWorkType::AreaExplore),
              140);
    EXPECT_EQ(CharacterManager::GetAttribute_AllEffect(Map, Hero, Prop, eCharacterAttributeType::Stamina,
                                                       eWorkType::AreaExplore),
              50);
}

TEST_F(EffectManagerTest, RequirementsFallByTheirReducingEffects) {
    SearchPointData point;
    point.Id = Point;
    point.Subtype = 3;
    // Attribute 2 stands in the first place and attribute 1 in the second, so an effect has to be
    // matched by the attribute's number and not by its position.
    point.Attribute1 = 2;
    point.Attribute1_Value = 50;
    point.Attribute2 = 1;
    point.Attribute2_Value = 30;
    PutRow(TableManager::SearchPointTable, Point, point);
    // GetEffectMathCondition is given no map id, so the current map is set to the one where the
    // charm is worn.
    MapManager::SetNowMapID(Map);
    CharmQuality(0);
    struct Case {
        int value1;
        int value2;
        int worktype;
        int need1;
        int need2;
    };
    // The columns are the percentage, the attribute (5 means both), the work type and the two
    // expected needs. For {20, 5, 0} they are 50 * 0.8 = 40 and 30 * 0.8 = 24. Work type 3 equals
    // the point's subtype and counts, 4 does not, and 150 % stops at 0.
    const Case cases[] = {
        {20, 2, 0, 40, 30}, {20, 5, 0, 40, 24}, {20, 1, 3, 50, 24}, {20, 5, 4, 50, 30}, {150, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PutProp(IEffectStrategy::Work_Any, 7, c.value1, c.value2, -1, 0, 0, c.worktype);
        const EffectMathConditionData data = EffectMathCondition::GetEffectMathCondition(point, Hero, Prop);
        EXPECT_EQ(data.Attribute1_Value, c.need1) << c.value1 << " " << c.value2 << " " << c.worktype;
        EXPECT_EQ(data.Attribute2_Value, c.need2) << c.value1 << " " << c.value2 << " " << c.worktype;
    }
}

}  // namespace
}  // namespace player_test

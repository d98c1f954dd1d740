/*
 * Checks how a character's level, stamina and attributes are computed, using a flat experience
 * table so that outcomes can be worked out by hand. The set-up writes one character row, fifty
 * upgrade rows and one item row over the loaded tables. The tests then put the character in the
 * live save at a chosen level and call CharacterManager. Real additions are checked on the saved
 * record as well as on the returned result, while previews are checked by comparing whole-save
 * snapshots. The last test reads one attribute with and without a worn piece, so its expected
 * numbers are differences.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/character/IAttributeGrowStrategy.h"
#include "player/effects/EffectMathData.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class CharacterGrowthTest : public PlayerFixture {
protected:
    static constexpr int Hero = 6;
    static constexpr int Sword = 910004;

    void SetUp() override {
        PlayerFixture::SetUp();
        // Stamina is 20 and grows by 1.5 a level. The working attributes start at 10 and grow by
        // 0.5.
        PutCharacter(Hero, 20, 1.5f, 10, 0.5f);
        // Levels 1 to 49 each cost 100, so 250 experience from level 1 is two levels and 50 left
        // over. Level 50 asks for 0 because no level follows it.
        for (int level = 1; level <= 50; ++level) {
            CharacterUpgradeData row;
            row.Lv = level;
            row.Nextupexp = level == 50 ? 0 : 100;
            PutRow(TableManager::CharacterUpgradeTable, level, row);
        }
        PutItem(ItemRow(Sword, 3, 100, 1, 2));
    }
};

TEST_F(CharacterGrowthTest, AttributeFormulasAtALevel) {
    struct Case {
        int base;
        float add;
        int level;
        int value;
    };
    // The last row has neither base nor growth and still gives 5, so part of the value does not
    // come from the character row.
    const Case cases[] = {{10, 0.5f, 1, 15}, {10, 0.5f, 50, 185}, {12, 1.2f, 20, 126}, {0, 0.0f, 1, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(IAttributeGrowStrategy::AttributeValueFunction(c.level, c.base, c.add), c.value)
            << c.base << " " << c.add << " " << c.level;
    struct StaminaCase {
        int level;
        int value;
    };
    // Growth counts the levels gained and the fraction is dropped: at level 10, 20 + 9 x 1.5 =
    // 33.5 gives 33, and at level 50, 20 + 49 x 1.5 = 93.5 gives 93.
    const StaminaCase stamina[] = {{1, 20}, {10, 33}, {50, 93}};
    for (const StaminaCase& c : stamina)
        EXPECT_EQ(CharacterManager::GetAttributeAtLevel(Hero, eCharacterAttributeType::Stamina, c.level),
                  c.value);
    // None and All name no single attribute, so both read as 0 and not as a sum.
    EXPECT_EQ(CharacterManager::GetAttribute(Hero, eCharacterAttributeType::None), 0);
    EXPECT_EQ(CharacterManager::GetAttribute(Hero, eCharacterAttributeType::All), 0);
}

TEST_F(CharacterGrowthTest, ExperienceRaisesLevelsToTheCapAndRefillsStaminaOnEach) {
    struct Case {
        int level;
        int exp;
        int add;
        int newLevel;
        int newExp;
    };
    // From level 49 with 50, adding 300 makes 350. The step to 50 takes 100 and the other 250 is
    // lost, leaving 0 at the cap.
    const Case cases[] = {{1, 0, 250, 3, 50}, {1, 90, 5, 1, 95}, {49, 50, 300, 50, 0}, {50, 0, 500, 50, 0}};
    for (const Case& c : cases) {
        CharacterValueStateData& hero = Own(Hero, c.level);
        hero.Exp = c.exp;
        // A value far below the maximum shows whether a refill took place. It must still be 3
        // where no level was gained.
        hero.Stamina = 3;
        CharacterAddExpResult result;
        CharacterManager::AddExp(Hero, c.add, result);
        EXPECT_EQ(result.Old_Level, c.level);
        EXPECT_EQ(result.New_Level, c.newLevel) << c.level << " + " << c.add;
        EXPECT_EQ(result.New_Exp, c.newExp) << c.level << " + " << c.add;
        EXPECT_EQ(hero.Level, c.newLevel);
        const bool leveled = c.newLevel > c.level;
        EXPECT_EQ(hero.Stamina, leveled ? CharacterStaminaSystem::MaxStamina(Hero) : 3) << c.level;
        // The result reports the maximum at the new level, not the stamina held. In the second
        // case it is 20 while the character still has 3.
        EXPECT_EQ(result.New_Stamina,
                  CharacterManager::GetAttributeAtLevel(Hero, eCharacterAttributeType::Stamina, c.newLevel));
    }
}

TEST_F(CharacterGrowthTest, ThePreviewGivesTheSameOutcomeWithoutChangingAnything) {
    struct Case {
        int level;
        int exp;
        int add;
        int newLevel;
        int newExp;
    };
    // The last row starts at the cap with 40 experience. The addition is ignored and the 40 stays,
    // so the cap does not clear what was already there.
    const Case cases[] = {{1, 0, 250, 3, 50}, {49, 50, 300, 50, 0}, {50, 40, 500, 50, 40}};
    for (const Case& c : cases) {
        Own(Hero, c.level).Exp = c.exp;
        const std::string before = Snapshot();
        const CharacterAddExpResult preview = CharacterManager::PreAddExp(Hero, c.add);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(preview.New_Level, c.newLevel);
        EXPECT_EQ(preview.New_Exp, c.newExp) << c.level;
    }
    // An id that is no character gives a default result, so a caller can ask without checking the
    // id first.
    EXPECT_EQ(CharacterManager::PreAddExp(-1, 100), CharacterAddExpResult{});
}

TEST_F(CharacterGrowthTest, ALevelUpAboveTheMaximumSetsTheNewMaximum) {
    CharacterValueStateData& hero = Own(Hero, 1);
    // 90 lies above the maximum of either level. The refill assigns the new maximum and does not
    // keep the larger value: 20 + 1.5 = 21.5, cut to 21.
    hero.Stamina = 90;
    CharacterAddExpResult result;
    CharacterManager::AddExp(Hero, 100, result);
    EXPECT_EQ(hero.Stamina, 21);
}

TEST_F(CharacterGrowthTest, TheAttributeShareOfAWork) {
    struct Case {
        int value;
        float share;
    };
    // The share starts at 0.01 for a value of 0 and levels off at 0.7, which 3000 and 100000 both
    // give.
    const Case cases[] = {{0, 0.01f},    {100, 0.1009f}, {500, 0.3433f},
                          {1000, 0.51f}, {3000, 0.7f},   {100000, 0.7f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CharacterManager::AttributeEffectOf(c.value), c.share) << c.value;
    // The value comes from the data passed in, not from the saved character, so Agile at 100 gives
    // the same share as the row for 100 above. None counts as a value of 0.
    EffectMathData data;
    data.Attribute_Agile = 100;
    EXPECT_FLOAT_EQ(CharacterManager::GetAttributeEffect(Hero, eCharacterAttributeType::Agile, data),
                    0.1009f);
    EXPECT_FLOAT_EQ(CharacterManager::GetAttributeEffect(Hero, eCharacterAttributeType::None, data), 0.01f);
}

TEST_F(CharacterGrowthTest, TheWornPieceAddsItsAbilitiesOnItsIsland) {
    EquipageData row;
    row.Id = Sword;
    row.Abilitytypea = 5;
    row.Abilityvaluea = 5;
    row.Abilitytypeb = 2;
    row.Abilityvalueb = 10;
    PutRow(TableManager::EquipageTable, Sword, row);
    EquipageValueStateData piece("w");
    piece.ItemID = Sword;
    piece.Quality = 2;
    piece.Level = 3;
    // The record must be stored on the same island and under the same id as the slot set on the
    // next line, because the slot holds only the id.
    Save().Set_EquipageValueStateData(Map, "w", piece);
    Own(Hero).SetCharacterEquValueData(Map, "w", Now());
    const int strength = CharacterManager::GetAttribute(Hero, eCharacterAttributeType::Strength);
    const int agile = CharacterManager::GetAttribute(Hero, eCharacterAttributeType::Agile);
    // a: all, 5 + 8 = 13, + 3 x 4 = 25; b: agile, 18 + 3 x 6 = 36.
    EXPECT_EQ(CharacterManager::GetAttribute_WithEquipage(Hero, Map, eCharacterAttributeType::Strength),
              strength + 25);
    // Agile receives both abilities, 25 from the one for all attributes and 36 from its own, 61
    // together. Strength receives just the 25.
    EXPECT_EQ(CharacterManager::GetAttribute_WithEquipage(Hero, Map, eCharacterAttributeType::Agile),
              agile + 61);
    EXPECT_EQ(CharacterManager::GetAttribute_WithEquipage(Hero, 1, eCharacterAttributeType::Agile), agile)
        << "worn on another island";
    // Replacing the table row is enough to change the worn piece, since its abilities are looked
    // up by item id. The second ability still raises agile, so stamina is the attribute to read
    // here.
    row.Abilitytypea = 0;
    PutRow(TableManager::EquipageTable, Sword, row);
    EXPECT_EQ(CharacterManager::GetAttribute_WithEquipage(Hero, Map, eCharacterAttributeType::Stamina),
              CharacterManager::GetAttribute(Hero, eCharacterAttributeType::Stamina))
        << "ability type 0 adds nothing";
}

}  // namespace
}  // namespace player_test

/*
 * Follows an equipment piece from the quality roll through storage, reinforcement, pricing and
 * wearing to its display texts. SetUp provides one sword whose item row, equipment row and upgrade
 * row are linked by ids, and tests replace a row where they need other values. A piece is a plain
 * record until AddEquipage or the save setter stores it on an island. Calculations therefore run
 * on loose pieces, while tests of ids, wearers and lookups work on the save.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/gameapi/IBuildingStorageManager.h"
#include "engine/base/Random.h"
#include "player/api/PlayerGameAPI.h"
#include "player/equipment/EquipageManager.h"
#include "player/equipment/EquipageReinforce.h"
#include "player/items/ItemManager.h"
#include "tests/player/PlayerFixture.h"
#include "widgets/services/WidgetServices.h"

namespace player_test {
namespace {

class EquipageManagerTest : public PlayerFixture {
protected:
    static constexpr int Sword = 910004;

    void SetUp() override {
        PlayerFixture::SetUp();
        PutItem(ItemRow(Sword, 3, 100, 1, 2));
        EquipageData row;
        row.Id = Sword;
        row.Materialtype = 7;
        row.Specialmaterial = 920009;
        // Ability type 1 is Strength and type 5 is the bonus to all attributes, as the expected
        // texts further down show.
        row.Abilitytypea = 1;
        row.Abilityvaluea = 10;
        row.Abilitytypeb = 5;
        row.Abilityvalueb = 5;
        PutRow(TableManager::EquipageTable, Sword, row);
        EquipageUpgradeData upgrade;
        // The key 7 is the sword's Materialtype, which is how a piece finds its materials.
        upgrade.Id = 7;
        upgrade.Item1_Id = 920001;
        upgrade.Item1_Count = 3;
        upgrade.Item1_Add = 1;
        upgrade.Item2_Id = 920002;
        upgrade.Item2_Count = 2;
        upgrade.Item2_Add = -1;
        upgrade.Item3_Id = 920003;
        upgrade.Item3_Count = 1;
        upgrade.Item3_Add = 2;
        PutRow(TableManager::EquipageUpgradeTable, 7, upgrade);
    }
    static EquipageValueStateData Piece(int quality, int level, int itemID = Sword) {
        EquipageValueStateData piece("x");
        piece.ItemID = itemID;
        piece.Quality = quality;
        piece.Level = level;
        return piece;
    }
};

TEST_F(EquipageManagerTest, RollBoundsFallToTheLowerQuality) {
    struct Case {
        float r;
        int normal;
        int purchase;
    };
    // An upper bound belongs to the quality below it: 0.5 still gives 0, and 0.50001 gives 1. The
    // normal bounds are 0.5, 0.8 and 0.95; a purchase has the single bound 0.7 between qualities 2
    // and 3.
    const Case cases[] = {{0.0f, 0, 2},     {0.5f, 0, 2}, {0.50001f, 1, 2}, {0.7f, 1, 2},
                          {0.70001f, 1, 3}, {0.8f, 1, 3}, {0.80001f, 2, 3}, {0.95f, 2, 3},
                          {0.95001f, 3, 3}, {1.0f, 3, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(EquipageManager::QualityOfRoll(c.r), c.normal) << c.r;
        EXPECT_EQ(EquipageManager::QualityOfRoll_IAP(c.r), c.purchase) << c.r;
    }
}

TEST_F(EquipageManagerTest, SeededRollsFollowTheProbabilitiesAndReplayExactly) {
    auto roll = [](uint32_t seed) {
        // The generator is reset inside the lambda, so a second call with the same seed starts
        // from the same state.
        engine::Random::InitState(seed);
        std::array<int, 4> normal{};
        std::array<int, 4> purchase{};
        for (int i = 0; i < 4000; ++i) {
            // The quality is used as an array index, so a roll has to stay within 0 to 3. Normal
            // and purchase rolls alternate on one generator, and swapping them would change the
            // counts for a given seed.
            ++normal[static_cast<size_t>(EquipageManager::CreateNewEquipage(Sword).Quality)];
            ++purchase[static_cast<size_t>(EquipageManager::CreateNewEquipage_IAP(Sword).Quality)];
        }
        return std::pair{normal, purchase};
    };
    const auto [normal, purchase] = roll(99);
    EXPECT_EQ(roll(99), std::pair(normal, purchase)) << "the same seed gives the same pieces";
    const double shares[] = {0.5, 0.3, 0.15, 0.05};
    // The shares are the widths of the roll ranges, such as 0.95 - 0.8 = 0.15. The tolerance of
    // 0.03 allows 120 pieces out of 4000.
    for (size_t q = 0; q < 4; ++q)
        EXPECT_NEAR(normal[q] / 4000.0, shares[q], 0.03) << q;
    EXPECT_EQ(purchase[0] + purchase[1], 0) << "a purchase is Epic or Legend";
    EXPECT_NEAR(purchase[2] / 4000.0, 0.7, 0.03);
}

TEST_F(EquipageManagerTest, ANewPieceIsNamedAfterItsItemAndTheSecond) {
    const EquipageValueStateData piece = EquipageManager::CreateNewEquipage_SpecifyQuality(Sword, 2);
    // The id ends in whole seconds, hence the division by 1000. The comparison needs the clock to
    // stay within the same second between creation and this line.
    EXPECT_EQ(piece.ID, std::to_string(Sword) + "_" + std::to_string(Now().ToUnixMilliseconds() / 1000));
    EXPECT_EQ(piece.Quality, 2);
    EXPECT_EQ(piece.Level, 0);
}

TEST_F(EquipageManagerTest, TwoPiecesMadeInTheSameSecondKeepDistinctIds) {
    const EquipageValueStateData first = EquipageManager::CreateNewEquipage_SpecifyQuality(Sword, 0);
    EquipageValueStateData second = EquipageManager::CreateNewEquipage_SpecifyQuality(Sword, 3);
    EquipageValueStateData third = EquipageManager::CreateNewEquipage_SpecifyQuality(Sword, 1);
    // Creation alone does not make ids unique. Without this clash the suffixes below would prove
    // nothing, so the test stops here if the ids differ.
    ASSERT_EQ(first.ID, second.ID);
    EXPECT_EQ(EquipageManager::AddEquipage(Map, first), first.ID);
    // AddEquipage returns the id it stored the piece under, which can differ from the one passed
    // in; a caller that refers to the piece later has to use the returned id.
    const std::string secondID = EquipageManager::AddEquipage(Map, second);
    const std::string thirdID = EquipageManager::AddEquipage(1, third);
    EXPECT_EQ(secondID, first.ID + "_2");
    EXPECT_EQ(thirdID, first.ID + "_3") << "an id held on another island counts too";
    const auto& pieces = Save().Get_MapValueStateData(Map).EquipageStateDatas;
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces.Find(first.ID)->Quality, 0) << "the first piece is not replaced";
    EXPECT_EQ(pieces.Find(secondID)->Quality, 3);
    // The suffix must reach the record as well as the key, or the piece would carry the id of
    // another one.
    EXPECT_EQ(pieces.Find(secondID)->ID, secondID);
    ItemManager::AddItem(Map, Sword, 1);
    EXPECT_EQ(Save().Get_MapValueStateData(Map).EquipageStateDatas.size(), 3u)
        << "rewards make new ids as well";
}

TEST_F(EquipageManagerTest, TheBonusOfOneAbility) {
    struct Case {
        int base;
        int quality;
        int level;
        int bonus;
    };
    // At quality 0 and level 0 the base value comes back unchanged, and a base of 0 stays 0 even
    // at level 7.
    const Case cases[] = {{5, 0, 0, 5}, {5, 0, 1, 6}, {5, 3, 10, 67}, {10, 2, 3, 36}, {0, 0, 7, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(EquipageManager::AttributeValueFunction(c.level, c.base, c.quality), c.bonus)
            << c.base << " q" << c.quality << " l" << c.level;
}

TEST_F(EquipageManagerTest, ReinforcementMaterialsByLevel) {
    struct Case {
        int level;
        std::vector<ItemValueStateData> materials;
    };
    // The first material grows by 1 per level from 3. The second shrinks from 2 and is left out
    // once it reaches 0 at level 2. The third begins at level 5 and counts from there, so level 7
    // needs 1 + 2 * 2 = 5. The special material comes last with a count equal to the level, and is
    // absent at level 0.
    const Case cases[] = {
        {0, {{920001, 3}, {920002, 2}}},
        {1, {{920001, 4}, {920002, 1}, {920009, 1}}},
        {2, {{920001, 5}, {920009, 2}}},
        {4, {{920001, 7}, {920009, 4}}},
        {5, {{920001, 8}, {920003, 1}, {920009, 5}}},
        {7, {{920001, 10}, {920003, 5}, {920009, 7}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EquipageManager::ReinforceNeedMaterialIDList(Piece(1, c.level)), c.materials) << c.level;
    EquipageUpgradeData none;
    // An id of -1 marks an unused material, and with the special material at -1 too the list comes
    // out empty instead of holding entries with id -1.
    none.Item1_Id = -1;
    none.Item2_Id = -1;
    none.Item3_Id = -1;
    EXPECT_TRUE(EquipageReinforce(Sword, 6, -1, none).ReinforceNeedMaterialIDList().empty());
}

TEST_F(EquipageManagerTest, ValueAndSellPrice) {
    struct Case {
        int quality;
        int level;
        int rare;
        int point;
        float value;
        int price;
    };
    // The item's points are added as they are: at quality 2 and level 3 the rest is 1512, giving
    // 1562 with 50 points and 1612 with 100. The price is a fifth of the value, rounded up: 101 /
    // 5 = 20.2 gives 21.
    const Case cases[] = {
        {0, 0, 2, 100, 100.0f, 20},  {0, 0, 2, 101, 101.0f, 21},   {1, 1, 1, 0, 132.0f, 27},
        {2, 3, 2, 50, 1562.0f, 313}, {2, 3, 2, 100, 1612.0f, 323},
    };
    for (const Case& c : cases) {
        // Points and rarity belong to the item row and not to the piece, so the row is replaced
        // before the calculation.
        PutItem(ItemRow(Sword, 3, c.point, 1, c.rare));
        const EquipageValueStateData piece = Piece(c.quality, c.level);
        EXPECT_FLOAT_EQ(EquipageManager::EquipagePoint(piece), c.value) << c.quality << " " << c.level;
        EXPECT_EQ(EquipageManager::SellPrice(piece), c.price) << c.quality << " " << c.level;
    }
}

TEST_F(EquipageManagerTest, WearersAreOwnedCharactersOnAnyIsland) {
    Own(1).SetCharacterEquValueData(0, "a", Now());
    Own(2).SetCharacterEquValueData(3, "b", Now());
    Save().Get_CharacterValueStateData(4).SetCharacterEquValueData(0, "c", Now());
    // The second argument is a character to leave out of the search, so the wearer does not count
    // against itself; -1 leaves nobody out. CharacterOnEquip returns -1 when no owned character
    // wears the piece.
    EXPECT_FALSE(EquipageManager::CheckHasCharacterEquipage("a", 1)) << "its own wearer";
    EXPECT_TRUE(EquipageManager::CheckHasCharacterEquipage("a", 2));
    EXPECT_TRUE(EquipageManager::CheckHasCharacterEquipage("b", -1)) << "slots of every island";
    EXPECT_FALSE(EquipageManager::CheckHasCharacterEquipage("c", -1)) << "not owned";
    EXPECT_FALSE(EquipageManager::CheckHasCharacterEquipage("", -1));
    EXPECT_EQ(EquipageManager::CharacterOnEquip("b"), 2);
    EXPECT_EQ(EquipageManager::CharacterOnEquip("c"), -1);
}

TEST_F(EquipageManagerTest, ReadingAPieceTheIslandDoesNotHoldWritesNothing) {
    Save().Set_EquipageValueStateData(Map, "kept", Piece(2, 3));
    // Taken after the kept piece is stored, so a later difference comes from a read. Looking up an
    // unknown id must return a default record that carries the id and must not insert it, since an
    // insert would leave an empty piece in the save.
    const std::string before = Snapshot();
    const std::shared_ptr<IBuildingStorageManager> storage = PlayerGameAPI::MakeLocalBuildingStorageManager();
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"the record",
         [] {
             EXPECT_EQ(EquipageManager::GetEquipageValueStateData(Map, "gone"),
                       EquipageValueStateData("gone"));
         }},
        {"a kept piece", [] { EXPECT_EQ(EquipageManager::GetEquipageValueStateData(Map, "kept").Level, 3); }},
        {"the save", [] { EXPECT_EQ(Save().Get_EquipageValueStateData(Map, "gone").ItemID, 0); }},
        {"another island", [] { EXPECT_EQ(Save().Get_EquipageValueStateData(4, "gone").ID, "gone"); }},
        {"texts",
         [] {
             // The returned texts are ignored here; what counts is that building them leaves the
             // save alone.
             EquipageManager::GetEquipageLocalName(Map, "gone", 1);
             EquipageManager::AttributeValueText(Map, "gone");
             EquipageManager::GetEffectLocalString(Map, "gone", 0);
             EquipageManager::GetAttributeEffectLocalString(Map, "gone", 0);
         }},
        {"value",
         [] {
             EquipageManager::ReinforceNeedMaterialIDList(Map, "gone");
             EXPECT_EQ(EquipageManager::GetSellPrice(Map, "gone"), 0);
             EquipageManager::GetEquipagePoint(Map, "gone");
         }},
        {"the widgets",
         [] {
             EXPECT_EQ(WidgetServices::Equipment()->GetEquipageValueStateData(Map, "gone").ItemID, 0);
             WidgetServices::Equipment()->GetEquipageLocalName(Map, "gone", 0);
         }},
        {"the storage",
         [&storage] {
             EXPECT_EQ(storage->BuildingStorageManager_Getter().GetEquipageValueStateData(Map, "gone").ID,
                       "gone");
         }},
    };
    // The snapshot is compared after every read, so a failure names the first call that wrote.
    for (const auto& [name, read] : reads) {
        read();
        EXPECT_EQ(Snapshot(), before) << name;
    }
}

TEST_F(EquipageManagerTest, TextsOfTheBonusAndTheName) {
    const std::string strength = LocalizationManager::GetTranslation("UI", "Attribute_Strength");
    const std::string all = LocalizationManager::GetTranslation("UI", "Attribute_All");
    EXPECT_EQ(EquipageManager::AttributeValueText(Sword, 0, 1),
              strength + " <color=#fee019>+13</color> " + all + " <color=#fee019>+6</color>");
    EquipageData odd = *TableManager::EquipageTable.GetData(Sword);
    // An unknown first type loses its name and its value, but the separating space stays in front
    // of the second part.
    odd.Abilitytypea = 9;
    PutRow(TableManager::EquipageTable, Sword, odd);
    EXPECT_EQ(EquipageManager::AttributeValueText(Sword, 0, 0), " " + all + " <color=#fee019>+5</color>");
    // With neither type known the text is empty, without the space.
    odd.Abilitytypeb = -2;
    PutRow(TableManager::EquipageTable, Sword, odd);
    EXPECT_EQ(EquipageManager::AttributeValueText(Sword, 0, 0), "");
    const std::string before = Snapshot();
    EXPECT_EQ(EquipageManager::AttributeValueText(Map, ""), "");
    EXPECT_EQ(Snapshot(), before);

    EquipageValueStateData piece = Piece(0, 0);
    piece.ID = "n";
    Save().Set_EquipageValueStateData(Map, "n", piece);
    const std::string name = LocalizationManager::GetTranslation("Item", "ItemName_" + std::to_string(Sword));
    EXPECT_EQ(EquipageManager::GetEquipageLocalName(Map, "n", 0), name);
    // The stored piece is at level 0, so the +1 comes from the argument and not from the record;
    // an argument of 0 adds no suffix.
    EXPECT_EQ(EquipageManager::GetEquipageLocalName(Map, "n", 1), name + "<color=#ffff00>+1</color>");
}

}  // namespace
}  // namespace player_test

/*
 * Checks the name and effect lookups that game text makes through the IGameTextTables interface,
 * using the sample game's data. The fixture loads the global TableManager, registers the table
 * services and keeps the pointer that GameTextSources then returns. The tests query through that
 * pointer and compare with fixed values or with rows read straight from TableManager.
 */
#include <gtest/gtest.h>

#include "core/localization/GameTextSources.h"
#include "data/tables/manager/DataTableServices.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/FrameHooks.h"
#include "engine/storage/Resources.h"
#include "tests/data/tables/TableTestContent.h"

namespace {

class GameTextTablesTest : public ::testing::Test {
protected:
    // The order matters: the root must be set before Init reads the tables, and Tables is asked
    // after Register. A fatal failure here keeps the test body from running.
    void SetUp() override {
        TableManager::Reset();
        engine::Resources::SetRoot(TableTestContent::SampleRoot());
        ASSERT_TRUE(TableManager::Init());
        DataTableServices::Register();
        tables = GameTextSources::Tables();
        ASSERT_NE(tables, nullptr);
    }
    void TearDown() override {
        // Both the table source and TableManager are global, so they are cleared to keep one
        // test's state out of the next.
        GameTextSources::SetTables(nullptr);
        TableManager::Reset();
    }

    const IGameTextTables* tables = nullptr;
};

TEST_F(GameTextTablesTest, NamesComeFromTheRowsOfEachTable) {
    EXPECT_EQ(tables->ItemLocalName(100000), "ItemName_100000");
    EXPECT_EQ(tables->EtcItemLocalName(4), "ItemName_4");
    EXPECT_EQ(tables->SearchPointLocalName(100001), "SearchPoint_100001");
    // Item 4 is known to the etc item lookup and 100000 to the item lookup. Neither lookup falls
    // back to the other's table.
    EXPECT_EQ(tables->ItemLocalName(4), std::nullopt);
    EXPECT_EQ(tables->EtcItemLocalName(100000), std::nullopt);
    EXPECT_EQ(tables->SearchPointLocalName(-1), std::nullopt);
}

TEST_F(GameTextTablesTest, EffectsCarryTheRowsColumns) {
    const auto props = tables->PropsEffect(300003);
    ASSERT_TRUE(props.has_value());
    EXPECT_EQ(props->work, 4);
    EXPECT_EQ(props->effecttypea, 4);
    EXPECT_EQ(props->valuea1, 25);
    EXPECT_EQ(props->effecttypeb, 3);
    EXPECT_EQ(props->valueb1, 10);

    // A festival's effect is the buff row its buff_id names.
    const auto festival = tables->FestivalBuffEffect(400002);
    // The expected buff is found by hand, from festival 400002 to its Buff_Id and on to the buff
    // row, so the test holds no copy of the buff's numbers.
    const BuffData* buff =
        TableManager::BuffTable.GetData(TableManager::FestivalTable.GetData(400002)->Buff_Id);
    ASSERT_TRUE(festival.has_value());
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(festival->effecttypea, buff->Effecttypea);
    EXPECT_EQ(festival->valueb1, buff->Valueb1);

    const auto skill = tables->SkillEffect(5);
    ASSERT_TRUE(skill.has_value());
    EXPECT_GE(skill->effect.effecttypea, SkillTable::SongSkillEffectType);
    EXPECT_EQ(skill->condtype, 2);
    EXPECT_EQ(skill->conddiff, 2);
    EXPECT_EQ(skill->condvalue1, 800000);

    // Ids without an effect give an empty optional, not an effect filled with zeros.
    EXPECT_FALSE(tables->EquipageEffect(300001).has_value());
    EXPECT_FALSE(tables->FestivalBuffEffect(1).has_value());
    EXPECT_FALSE(tables->SkillEffect(99).has_value());
}

}  // namespace

/*
 * Checks that the widgets' services read the player's real state. Material frames are built from
 * the cell templates, given an item and a need, and must follow inventory changes, while the
 * preview frame follows a temporary inventory of its own. The equipment and inventory services are
 * then asked for a piece and a map that the test has just stored through the save and the map
 * manager.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "player/map/MapManager.h"
#include "tests/player/PlayerFixture.h"
#include "widgets/frames/ElementItemFrame2.h"
#include "widgets/frames/ElementItemFrame2_Fake.h"
#include "widgets/services/WidgetServices.h"
#include "widgets/templates/CellTemplates.h"

namespace player_test {
namespace {

constexpr int Material = 200001;

class PlayerWidgetBindingsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The frames are instantiated from these templates by group and name, so they must be
        // registered before a test body runs.
        CellTemplates::Register();
    }
};

TEST_F(PlayerWidgetBindingsTest, MaterialFramesFollowTheRealInventory) {
    MapManager::SetNowMapID(Map);
    Hold(Map, Material, 3);
    auto* frame =
        engine::Templates::InstantiateAs<ElementItemFrame2>(CellTemplates::Group, "ElementItemFrame2");
    ASSERT_NE(frame, nullptr);
    frame->SetData(Material, 5);
    StepFrames(3);
    // The held count is red while it is below the need, and plain once 2 more make it 5 of 5.
    EXPECT_EQ(frame->TextNeedCount->GetText(), "<color=#FF0000>3</color>/5");
    ItemManager::AddItem(Map, Material, 2);
    // No frame is stepped after the change, so the text must be updated within the AddItem call
    // itself.
    EXPECT_EQ(frame->TextNeedCount->GetText(), "5/5");
    ItemManager::AddItem(0, ItemManager::MoneyID, 10);  // money is not this frame's item
    EXPECT_EQ(frame->TextNeedCount->GetText(), "5/5");

    // Fills the temporary inventory from the island's counts at this moment, so the preview starts
    // at 5, with the 2 added above included.
    ItemManager_Fake::TempData(Map);
    auto* preview = engine::Templates::InstantiateAs<ElementItemFrame2_Fake>(CellTemplates::Group,
                                                                             "ElementItemFrame2_Fake");
    preview->SetData(Material, 7);
    StepFrames(3);
    EXPECT_EQ(preview->TextNeedCount->GetText(), "<color=#FF0000>5</color>/7");
    // Adds to the temporary inventory: the preview goes from 5 to 7, and the real frame must stay
    // at 5.
    ItemManager_Fake::AddItem(ItemValueStateData{Material, 2});
    EXPECT_EQ(preview->TextNeedCount->GetText(), "7/7");
    EXPECT_EQ(frame->TextNeedCount->GetText(), "5/5") << "the preview is not the inventory";
}

TEST_F(PlayerWidgetBindingsTest, TheEquipmentRecordsAreTheIslandsSavedPieces) {
    MapManager::SetNowMapID(Map);
    EquipageValueStateData piece("sword-1");
    piece.ItemID = 400001;
    piece.Quality = 2;
    piece.Level = 3;
    // Writes the piece straight into the island's save under its ID, the same key the service is
    // asked for below.
    SaveDataSystem::Instance().Set_EquipageValueStateData(Map, piece.ID, piece);
    const EquipageValueStateData read =
        WidgetServices::Equipment()->GetEquipageValueStateData(Map, "sword-1");
    EXPECT_EQ(read.ItemID, 400001);
    EXPECT_EQ(read.Quality, 2);
    EXPECT_EQ(read.Level, 3);
    // No character was given the piece, and -1 is the answer for that.
    EXPECT_EQ(WidgetServices::Equipment()->CharacterOnEquip("sword-1"), -1);
    EXPECT_EQ(WidgetServices::Inventory()->NowMapID(), Map);
}

}  // namespace
}  // namespace player_test

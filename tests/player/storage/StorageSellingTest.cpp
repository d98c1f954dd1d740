/*
 * Checks selling items and equipment pieces through the local storage manager. The fixture puts in
 * its own table rows, each test fills the save with counts or pieces, and a sale is judged by its
 * result, the money, the change events and what is left in the save. Refused sales are compared by
 * a snapshot of the state taken just before the call. The sales are expected to finish within the
 * call, so no frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/api/PlayerFailCodes.h"
#include "player/api/PlayerGameAPI.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class StorageSellingTest : public PlayerFixture {
protected:
    static constexpr int Wood = 910001;
    static constexpr int Potion = 910003;
    static constexpr int Sword = 910004;
    static constexpr int Badge = 910005;

    void SetUp() override {
        PlayerFixture::SetUp();
        // Works on a copy of the money row, so the row must already be in the table; the changed
        // copy is then put back.
        ItemData money = *TableManager::ItemTable.GetData(ItemManager::MoneyID);
        money.Point = 1;
        PutItem(money);
        PutItem(ItemRow(Wood, 1, 10));
        PutItem(ItemRow(Potion, 2, 2));
        PutItem(ItemRow(Sword, 3, 100, 1, 2));
        PutItem(ItemRow(Badge, 0, 10));
        // The sword needs a row in the equipment table beside its item row, since its pieces refer
        // to it by ItemID.
        EquipageData sword;
        sword.Id = Sword;
        PutRow(TableManager::EquipageTable, Sword, sword);
    }
    // Takes the result without stepping frames, so it suits only tasks that are complete on
    // return.
    static ServerAPIResult Run(engine::Task<ServerAPIResult> task) {
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    // Writes a sword piece straight into the island's save, without any acquiring rules or events.
    static void Piece(const std::string& id, int quality, int level) {
        EquipageValueStateData piece(id);
        piece.ItemID = Sword;
        piece.Quality = quality;
        piece.Level = level;
        Save().Set_EquipageValueStateData(Map, id, piece);
    }

    std::shared_ptr<IBuildingStorageManager> storage = PlayerGameAPI::MakeLocalBuildingStorageManager();
};

TEST_F(StorageSellingTest, ItemsSellForTheirPriceTimesTheCountItemEventFirst) {
    Hold(Map, Wood, 5);
    Hold(Map, Potion, 4);
    std::vector<std::string> events;
    // Both handlers append to one list, which makes the order of the item and money events
    // visible. The connections last until the end of the test, but the list is compared before the
    // second sale.
    engine::ScopedConnection item = ItemManager::OnItemCountChange().Connect(
        [&](int, int id, int) { events.push_back(std::to_string(id)); });
    engine::ScopedConnection money =
        ItemManager::OnMoneyCountChange().Connect([&](int) { events.push_back("money"); });
    EXPECT_TRUE(Run(storage->SellItem(Map, Wood, 3, false)).IsSuccess);
    EXPECT_EQ(ItemManager::GetItemCount(Map, Wood), 2);
    // 3 sold for 6 money, so one is worth 2.
    EXPECT_EQ(ItemManager::MoneyCount(), 6);
    EXPECT_EQ(events, (std::vector<std::string>{"910001", "money"}));
    EXPECT_TRUE(Run(storage->SellItem(Map, Potion, 4, false)).IsSuccess) << "a price of 0 still sells";
    EXPECT_EQ(ItemManager::GetItemCount(Map, Potion), 0);
    EXPECT_EQ(ItemManager::MoneyCount(), 6);
}

TEST_F(StorageSellingTest, ASaleOutsideOneToTheHeldCountOrOfAnUnsoldKindIsRefusedUnchanged) {
    Hold(Map, Wood, 5);
    // The badge and the money are held in sufficient number, so their refusals come from the kind
    // of item and not from a lack of it.
    Hold(0, Badge, 5);
    Hold(0, ItemManager::MoneyID, 50);
    struct Case {
        int item;
        int count;
        int code;
    };
    // Wood is held 5 times: 0 and -3 lie below the range and are not allowed, while 6 is one above
    // it and is not enough. The sword is refused here because pieces are sold by their own ID
    // through SellEquipage, and 987654 has no row put in by this fixture.
    const Case cases[] = {
        {Wood, 0, PlayerFailCodes::NotAllowed},
        {Wood, -3, PlayerFailCodes::NotAllowed},
        {Wood, 6, PlayerFailCodes::NotEnough},
        {Badge, 1, PlayerFailCodes::NotAllowed},
        {ItemManager::MoneyID, 1, PlayerFailCodes::NotAllowed},
        {Sword, 1, PlayerFailCodes::NotAllowed},
        {987654, 1, PlayerFailCodes::NotAllowed},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so a change is reported against the case that made it.
        const std::string before = Snapshot();
        const ServerAPIResult result = Run(storage->SellItem(Map, c.item, c.count, false));
        EXPECT_FALSE(result.IsSuccess) << c.item << " x " << c.count;
        EXPECT_EQ(result.FailCode, c.code) << c.item << " x " << c.count;
        EXPECT_EQ(Snapshot(), before) << c.item << " x " << c.count;
    }
}

TEST_F(StorageSellingTest, PiecesSellForTheirValueAndLeaveTheIsland) {
    struct Case {
        int quality;
        int level;
        int price;
    };
    // Item rare 2, point 100.
    const Case cases[] = {{2, 3, 323}, {0, 0, 20}, {3, 10, 3860}};
    int sold = 0;
    engine::ScopedConnection event = EquipageManager::OnSellEquipage().Connect([&] { ++sold; });
    for (const Case& c : cases) {
        // Starts each case without money, so the count after the sale is the price itself.
        Hold(0, ItemManager::MoneyID, 0);
        // The same ID can be used again because the sale before has removed that piece from the
        // island.
        Piece("s", c.quality, c.level);
        EXPECT_TRUE(Run(storage->SellEquipage(Map, "s", false)).IsSuccess);
        EXPECT_EQ(ItemManager::MoneyCount(), c.price) << c.quality << " " << c.level;
        EXPECT_FALSE(Save().Get_MapValueStateData(Map).EquipageStateDatas.Contains("s"));
    }
    EXPECT_EQ(sold, 3);
}

TEST_F(StorageSellingTest, AWornOrMissingPieceIsRefusedUnchanged) {
    Piece("worn", 1, 1);
    // A reference to the character's saved record, so clearing IsHave further down changes what
    // the storage manager sees.
    CharacterValueStateData& wearer = Own(2);
    wearer.SetCharacterEquValueData(5, "worn", Now());
    int sold = 0;
    engine::ScopedConnection event = EquipageManager::OnSellEquipage().Connect([&] { ++sold; });
    struct Case {
        std::string id;
        int code;
    };
    // The two refusals have different codes: one piece exists but is worn, the other is not on the
    // island.
    const Case cases[] = {{"worn", PlayerFailCodes::EquipageWorn}, {"nothing", PlayerFailCodes::NotFound}};
    for (const Case& c : cases) {
        const std::string before = Snapshot();
        const ServerAPIResult result = Run(storage->SellEquipage(Map, c.id, false));
        EXPECT_EQ(result.FailCode, c.code) << c.id;
        EXPECT_EQ(Snapshot(), before) << c.id;
    }
    EXPECT_EQ(sold, 0);
    // Worn by a character the player does not own: sold.
    wearer.IsHave = false;
    EXPECT_TRUE(Run(storage->SellEquipage(Map, "worn", false)).IsSuccess);
}

}  // namespace
}  // namespace player_test

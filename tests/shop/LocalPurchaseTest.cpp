// The shop's purchases on the device: what each product kind grants and shows, the payment in each
// currency, the store's answers, and the refusals that leave the save as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "data/save/store/SaveStrategy_Editor.h"
#include "data/tables/shop/ShopRowCheck.h"
#include "engine/base/Random.h"
#include "engine/storage/DataFolder.h"
#include "net/errors/IAPIErrorStrategy_IAP.h"
#include "player/items/EtcItemManager.h"
#include "shop/rules/ShopGrants.h"
#include "tests/shop/ShopFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"

namespace shop_test {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Buys through the local purchase manager of the fixture. The checks look at the save, the open
// popups and the requests that reached the payment store.
class LocalPurchaseTest : public ShopFixture {
protected:
    std::vector<std::string> Equipment() { return Save().GetIDList_EquipageValueStateData(Map); }
    // Returns an empty text when no message is open, so a comparison with an expected message
    // simply fails.
    std::string ShownMessage() {
        auto* message = station->FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() ? message->TextContent->GetText() : "";
    }
};

// One table covers every kind but the treasure, whose result is drawn at random and has its own
// test. Each case checks what was granted, what was paid, which popup opened and whether the
// purchase was recorded.
TEST_F(LocalPurchaseTest, EveryProductKindGrantsShowsAndPaysOnTheDevice) {
    struct Case {
        ShopProductKind kind;
        std::string product;
        std::function<bool()> granted;
        std::function<bool()> shown;
        // Whether the product's id goes into the list of purchases. The character is the exception
        // here: owning it is kept in the character's own data.
        bool recorded;
        std::function<bool()> paid;
    };
    // The live profile (each case starts a new save).
    const auto profile = [] { return Save().Get_PlayerInfoData(); };
    // The amounts are written as the starting balance minus the price, with the balances set in
    // the loop below: 1000 free gems less 120 for SongPack1. The two song packs differ in their
    // popup, as SongPack3 opens the one for a single song.
    const std::vector<Case> cases = {
        {ShopProductKind::SongPack, "SongPack1",
         [&] { return Contains(profile().SongUnlockList, 4) && Contains(profile().SongUnlockList, 5); },
         [this] { return PopupOpen<PopupUI_RewardSongPack>(); }, true,
         [] { return Count(ItemManager::FreeGem) == 1000 - 120; }},
        {ShopProductKind::SongPack, "SongPack3", [&] { return Contains(profile().SongUnlockList, 4); },
         [this] { return PopupOpen<PopupUI_RewardSong>(); }, true,
         [] { return Count(ItemManager::MusicCoin) == 1000 - 250; }},
        {ShopProductKind::GiftPack, "gift_explorer",
         [&] {
             // The size is checked first, and the chain stops there if it is wrong, so the first
             // piece is read only when there is one.
             const std::vector<std::string> pieces = Save().GetIDList_EquipageValueStateData(Map);
             return pieces.size() == 1 && Save().Get_EquipageValueStateData(Map, pieces[0]).Quality == 2 &&
                    Save().Get_EquipageValueStateData(Map, pieces[0]).ItemID == 400001 &&
                    Save().Get_Map_ItemValueStateData(Map, 200011).Cnt == 10 && Count(100006) == 5;
         },
         [this] { return PopupOpen<PopupUI_Reward>(); }, true,
         [] { return Count(ItemManager::MoneyID) == 100000 - 8000; }},
        {ShopProductKind::Gem, "gem_50", [] { return Count(ItemManager::FreeGem) == 1000 + 100; },
         [this] { return PopupOpen<PopupUI_Reward>(); }, true,
         [] { return Count(ItemManager::MusicCoin) == 1000 - 300; }},
        {ShopProductKind::PlayerHead, "head_3", [&] { return Contains(profile().PlayerHeadList, 3); },
         [this] { return PopupOpen<PopupUI_Reward>(); }, true,
         [] { return Count(ItemManager::FreeGem) == 1000 - 60; }},
        {ShopProductKind::Character, "char_3", [] { return Save().Get_CharacterValueStateData(3).IsHave; },
         [this] { return PopupOpen<PopupUI_RewardCharacter>(); }, false,
         [] { return Count(ItemManager::FreeGem) == 1000 - 300; }},
        {ShopProductKind::Chart, "chart_1_4", [&] { return Contains(profile().ChartMUnlockList, 1); },
         [] { return true; }, true, [] { return Count(ItemManager::FreeGem) == 1000 - 40; }},
        {ShopProductKind::Map, "map_1", [] { return Purchased("map_1"); },
         [this] { return ShownMessage() == "Windcliff Isle is now unlocked!"; }, true,
         [] { return Count(ItemManager::FreeGem) == 1000 - 500; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Save().Replace(SaveData{});
        // Must follow the new save, which would otherwise wipe the balances. The order is money,
        // free gems, paid gems, music coins, moonstones.
        Wallet(100000, 1000, 0, 1000, 10);
        int joined = 0;
        // The connection ends with this pass of the loop, so each case counts its own characters
        // only.
        engine::ScopedConnection added = EtcItemManager::OnCharacterAdd().Connect([&](int) { ++joined; });
        const ServerAPIResult result = BuyNow(*local, c.kind, c.product);
        ASSERT_TRUE(result.IsSuccess) << result.FailCode << " " << result.FailMessage;
        StepSeconds(0.3);
        EXPECT_TRUE(c.granted());
        EXPECT_TRUE(c.paid());
        EXPECT_TRUE(c.shown()) << "the kind's popup";
        EXPECT_EQ(Purchased(c.product), c.recorded);
        EXPECT_EQ(joined, c.kind == ShopProductKind::Character ? 1 : 0);
        EXPECT_FALSE(Waiting()) << "the network-wait popup is hidden";
        EXPECT_TRUE(Pending().empty()) << "the device keeps no pending record";
        // Holds for each case because the store is replaced at the end of the pass; a store kept
        // from the case before would still list the older requests.
        ASSERT_EQ(store->Requests().size(), 1u) << "the store is asked once";
        store = std::make_shared<DesktopPaymentStore>(DesktopPaymentStore::Mode::Confirm);
        ShopServices::SetPaymentStore(store);
        // A popup left open would satisfy the next case's check without having been opened by it.
        // Closing without callbacks keeps the old popups from starting anything further.
        station->HideAllPopup_NoCallBack();
        StepSeconds(0.3);
    }
}

// Reads the save file back from disk and parses it, so a purchase that changed only the save in
// memory would fail here.
TEST_F(LocalPurchaseTest, ALocalPurchaseWritesTheSaveWithWhatItPaidAndBought) {
    Wallet(0, 500, 0, 0, 0);
    ASSERT_TRUE(BuyNow(*local, ShopProductKind::SongPack, "SongPack1").IsSuccess);
    std::ifstream file(engine::DataFolder::Path() / SaveStrategy_Editor::FileName);
    std::stringstream text;
    text << file.rdbuf();
    const engine::JsonReadResult<SaveData> stored = SaveDocument::Read(text.str());
    ASSERT_TRUE(stored.Ok()) << text.str();
    const auto& bought = stored.value.PlayerInfoData->PurchasedIDList;
    EXPECT_NE(std::find(bought.begin(), bought.end(), "SongPack1"), bought.end())
        << "read back from the file";
}

// The first purchase adds the bonus and rounds halves to the even number: 15 with 10 % is 16.5 and
// gives 16, while 25 with 10 % is 27.5 and gives 28. Single precision matters for 30 with 5 %: the
// exact 31.5 would give 32, but 1.05 as a float lies slightly below, so the product rounds to 31.
TEST_F(LocalPurchaseTest, TheGemBonusCountsOnceAsSinglePrecisionRoundingToEvenSays) {
    struct Case {
        int amount;
        int bonus;
        int first;
        // The bonus is rounded by itself, so it need not be the difference between the two counts.
        // For 15 with 10 % it is 1.5, rounded to 2, although the first purchase gives 16 and not
        // 17.
        int bonusShown;
    };
    const Case cases[] = {{15, 10, 16, 2}, {25, 10, 28, 2}, {30, 5, 31, 2},  {100, 10, 110, 10},
                          {5, 50, 8, 2},   {3, 50, 4, 2},   {35, 10, 38, 4}, {30, 15, 34, 4}};
    for (const Case& c : cases) {
        IAP_GemData row;
        row.Amount = c.amount;
        row.Bonus = c.bonus;
        EXPECT_EQ(ShopGrants::GemCount(row, true), c.first) << c.amount << " +" << c.bonus << "%";
        EXPECT_EQ(ShopGrants::GemCount(row, false), c.amount);
        EXPECT_EQ(ShopGrants::GemBonus(row), c.bonusShown) << c.amount << " +" << c.bonus << "%";
    }
    // The sample's 50 gems with a bonus of 100 %: 100 the first time, 50 after.
    Wallet(0, 0, 0, 1000, 0);
    ASSERT_TRUE(BuyNow(*local, ShopProductKind::Gem, "gem_50").IsSuccess);
    EXPECT_EQ(Count(ItemManager::FreeGem), 100);
    // The same product again, now with the first purchase on record: 50 are added to the 100, with
    // no bonus.
    ASSERT_TRUE(BuyNow(*local, ShopProductKind::Gem, "gem_50").IsSuccess);
    EXPECT_EQ(Count(ItemManager::FreeGem), 150);
}

// Free gems are used up before paid ones: a price of 60 takes all 30 free gems and 30 of the 50
// paid, which leaves 20. A price of 30 leaves the paid gems untouched. A balance that is one short
// is refused whole, with no part of it taken.
TEST_F(LocalPurchaseTest, EachCurrencyPaysFreeGemsFirstAndAShortBalanceChangesNothing) {
    struct Case {
        const char* what;
        // The currency of the price: 1 is gems, 2 music coins, 3 money and 4 moonstones. A short
        // balance is refused with 100 plus this number, so moonstones give 104.
        int pay;
        int price;
        int free;
        int paid;
        int code;
        int freeLeft;
        int paidLeft;
    };
    const Case cases[] = {
        {"gems: 60 of 30 free and 50 paid", 1, 60, 30, 50, 0, 0, 20},
        {"gems: 30 of 30 free and 50 paid", 1, 30, 30, 50, 0, 0, 50},
        {"gems: 81 of 80", 1, 81, 30, 50, 101, 30, 50},
        {"gems: exactly all", 1, 80, 30, 50, 0, 0, 0},
        {"music coins short", 2, 801, 0, 0, 102, 0, 0},
        {"money short", 3, 100001, 0, 0, 103, 0, 0},
        {"moonstones short", 4, 11, 0, 0, 104, 0, 0},
        {"a price of 0", 4, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save().Replace(SaveData{});
        // The fixed balances are each one below the price of their case: 800 music coins against
        // 801, 100000 money against 100001 and 10 moonstones against 11.
        Wallet(100000, c.free, c.paid, 800, 10);
        store = std::make_shared<DesktopPaymentStore>(DesktopPaymentStore::Mode::Confirm);
        ShopServices::SetPaymentStore(store);
        // A copy of the table's row, put back under the same key after the change. The purchase
        // then finds the new currency and price under the usual product id.
        IAP_MapData row = *TableManager::IAP_MapTable.GetData("map_1");
        row.Pay = c.pay;
        row.Price = c.price;
        player_test::PutRow(TableManager::IAP_MapTable, std::string("map_1"), row);
        // Taken after the wallet is filled, so it holds exactly the state a refusal has to leave
        // behind.
        const std::string before = Snapshot();
        const ServerAPIResult result = BuyNow(*local, ShopProductKind::Map, "map_1");
        EXPECT_EQ(result.FailCode, c.code) << result.FailMessage;
        EXPECT_EQ(Count(ItemManager::FreeGem), c.freeLeft);
        EXPECT_EQ(Count(ItemManager::CostGem), c.paidLeft);
        if (c.code != 0) {
            EXPECT_EQ(Snapshot(), before) << "a refusal changes nothing";
            EXPECT_TRUE(store->Requests().empty()) << "the store is not asked for what cannot be paid";
        }
        station->HideAllPopup_NoCallBack();
        StepSeconds(0.2);
    }
}

// Mend: a pay kind outside the four currencies was sold for nothing on the device.
TEST_F(LocalPurchaseTest, APayKindOutsideTheCurrenciesIsRefusedAndNothingIsChargedOrGranted) {
    // Every balance is well filled, so the refusals below can't come from a lack of funds.
    Wallet(100000, 1000, 1000, 1000, 10);
    const std::string before = Snapshot();
    // The sample's real-money product.
    ServerAPIResult result = BuyNow(*local, ShopProductKind::Gem, "gem_1200_store");
    EXPECT_EQ(result.FailCode, 100);
    EXPECT_EQ(result.FailMessage, "IAP Fail");
    IAP_SongPackData row = *TableManager::IAP_SongPackTable.GetData("SongPack1");
    // 7 is none of the four currencies. The song pack is sellable in every other respect, so the
    // pay kind alone causes the refusal.
    row.Pay = 7;
    player_test::PutRow(TableManager::IAP_SongPackTable, std::string("SongPack1"), row);
    result = BuyNow(*local, ShopProductKind::SongPack, "SongPack1");
    EXPECT_EQ(result.FailCode, 100);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(store->Requests().empty());
    // In server mode alike, and nothing is sent.
    result = BuyNow(*Server(), ShopProductKind::SongPack, "SongPack1");
    EXPECT_EQ(result.FailCode, 100);
    EXPECT_EQ(result.FailMessage, "IAP Fail");
    // The refusal comes before the request is built up: no call goes out, and no pending purchase
    // is left to be sent again later.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Pending().empty());
}

// Mend: a treasure with an empty bag took the price for nothing; a draw past its candidates read past
// the list; a missing or bad equipment row made equipment of item 0 or -1.
TEST_F(LocalPurchaseTest, TreasuresAndGiftPacksThatCannotBeSoldAreRefusedBeforeAnythingIsPaid) {
    // Two equipment rows for the table below: row 9 names a material in its first slot, and row 10
    // has -1 in all eight slots. Both exist, so they differ from the case of a missing row.
    IAP_AdventureEquipageData bad;
    bad.Id = 9;
    bad.E1 = 200011;  // a material, not equipment
    bad.E2 = bad.E3 = bad.E4 = bad.E5 = bad.E6 = bad.E7 = bad.E8 = -1;
    player_test::PutRow(TableManager::IAP_AdventureEquipageTable, 9, bad);
    IAP_AdventureEquipageData empty = bad;
    empty.Id = 10;
    empty.E1 = -1;
    player_test::PutRow(TableManager::IAP_AdventureEquipageTable, 10, empty);
    // A copy, as the table's own row is overwritten in each pass. Every case starts from it and so
    // carries one change only.
    const IAP_AdventureData good = *TableManager::IAP_AdventureTable.GetData("treasure_1");
    struct Case {
        const char* what;
        std::function<void(IAP_AdventureData&)> change;
    };
    // The second case asks for 8 draws where the treasure has 7 candidates. Equipment row 77 is
    // not in the table, while 9 and 10 are the rows added above.
    const Case cases[] = {
        {"an empty bag", [](IAP_AdventureData& r) { r.Random1 = r.Random2 = 0; }},
        {"a draw past its candidates", [](IAP_AdventureData& r) { r.Randomitem2 = 8; }},
        {"a missing equipment row", [](IAP_AdventureData& r) { r.Equip = 77; }},
        {"an equipment row of no equipment", [](IAP_AdventureData& r) { r.Equip = 9; }},
        {"an equipment row of empty slots", [](IAP_AdventureData& r) { r.Equip = 10; }},
    };
    Wallet(100000, 1000, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IAP_AdventureData row = good;
        c.change(row);
        // The check is asked directly as well as through a purchase, since both the purchase and
        // the load below depend on its answer.
        EXPECT_TRUE(ShopRowCheck::Treasure(row).has_value());
        player_test::PutRow(TableManager::IAP_AdventureTable, std::string("treasure_1"), row);
        const std::string before = Snapshot();
        const ServerAPIResult result = BuyNow(*local, ShopProductKind::Treasure, "treasure_1");
        // The code for a product that can't be sold, not one of the balance codes 101 to 104.
        EXPECT_EQ(result.FailCode, 100);
        EXPECT_EQ(Snapshot(), before);
    }
    IAP_GiftPackData gift = *TableManager::IAP_GiftPackTable.GetData("gift_starter");
    // The rest of the pack stays as it was; one item with an unknown id is enough to refuse all of
    // it.
    gift.Item2_Id = 987654;
    player_test::PutRow(TableManager::IAP_GiftPackTable, std::string("gift_starter"), gift);
    const std::string before = Snapshot();
    EXPECT_EQ(BuyNow(*local, ShopProductKind::GiftPack, "gift_starter").FailCode, 100);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(store->Requests().empty());

    // The load drops such rows with a line each; the sellable ones stay.
    ShopRowCheck::DropUnsellableRows();
    EXPECT_FALSE(TableManager::IAP_AdventureTable.ContainsKey("treasure_1"));
    EXPECT_FALSE(TableManager::IAP_GiftPackTable.ContainsKey("gift_starter"));
    EXPECT_TRUE(TableManager::IAP_AdventureTable.ContainsKey("treasure_2"));
    EXPECT_TRUE(TableManager::IAP_GiftPackTable.ContainsKey("gift_explorer"));
    EXPECT_TRUE(TableManager::IAP_GemTable.ContainsKey("gem_1200_store")) << "real money stays listed";
}

// Each case sets the two weights so that one outcome is certain, then buys twice with the same
// seed. The first outcome of treasure_1 gives a piece of equipment and two stacks, the second
// gives three stacks and no equipment.
TEST_F(LocalPurchaseTest, TheTreasureDrawIsTheSeededRandomsAndGivesWholeCandidates) {
    struct Case {
        const char* product;
        int random1;
        int random2;
        bool equipment;
        int stacks;
    };
    const Case cases[] = {
        {"treasure_1", 1, 0, true, 2}, {"treasure_1", 0, 1, false, 3}, {"treasure_2", 0, 1, false, 2}};
    // Read before the loop starts to replace rows, so the count checked at the end is that of the
    // sample's own row.
    const std::vector<ItemValueStateData> candidates =
        ShopRowCheck::TreasureCandidates(*TableManager::IAP_AdventureTable.GetData("treasure_1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + std::to_string(c.random1) + "/" +
                     std::to_string(c.random2));
        IAP_AdventureData row = *TableManager::IAP_AdventureTable.GetData(c.product);
        row.Random1 = c.random1;
        row.Random2 = c.random2;
        player_test::PutRow(TableManager::IAP_AdventureTable, std::string(c.product), row);
        std::vector<std::string> runs;
        for (int run = 0; run < 2; ++run) {
            Save().Replace(SaveData{});
            Wallet(0, 1000, 0, 0, 10);
            // Seeded last, right before the purchase, so that both runs start the draw from the
            // same state.
            engine::Random::InitState(20260301);
            ASSERT_TRUE(BuyNow(*local, ShopProductKind::Treasure, c.product).IsSuccess);
            std::string drawn;
            int stacks = 0;
            for (const ItemValueStateData& candidate : ShopRowCheck::TreasureCandidates(row)) {
                // What the draw gave of this candidate. Moonstones also pay the price, so the rest
                // of the starting 10 is taken off: were the price 3, the 7 left over would not
                // count as drawn.
                const int got =
                    Count(candidate.ID) - (candidate.ID == ItemManager::MoonStone ? 10 - row.Price : 0);
                if (got != 0) {
                    EXPECT_EQ(got, candidate.Cnt) << "a chosen candidate gives its whole count";
                    ++stacks;
                }
                // Candidates that were not chosen add a 0, so the text records which ones were
                // drawn as well as how many.
                drawn += std::to_string(got) + ",";
            }
            EXPECT_EQ(stacks, c.stacks);
            EXPECT_EQ(Equipment().size(), c.equipment ? 1u : 0u);
            // Item and quality go into the comparison but the piece's id does not, because ids are
            // unique and would differ between two equal draws.
            for (const std::string& piece : Equipment()) {
                const EquipageValueStateData& made = Save().Get_EquipageValueStateData(Map, piece);
                EXPECT_TRUE(made.Quality == 2 || made.Quality == 3);
                EXPECT_GE(made.ItemID, 400001);
                drawn += std::to_string(made.ItemID) + "q" + std::to_string(made.Quality);
            }
            EXPECT_FALSE(Purchased(c.product)) << "a treasure is not recorded";
            EXPECT_FALSE(PopupOpen<PopupUI_Reward>()) << "a treasure shows no popup";
            runs.push_back(drawn);
        }
        EXPECT_EQ(runs[0], runs[1]) << "the same seed draws the same";
    }
    EXPECT_EQ(candidates.size(), 7u);
}

// Mend: two purchases in one second got the same transaction id; equipment of one item in one second
// the same id.
TEST_F(LocalPurchaseTest, TransactionAndEquipmentIdsAreUniqueWithinOneSecond) {
    std::set<std::string> ids;
    // The set drops duplicates, so 50 entries at the end mean 50 different ids.
    for (int i = 0; i < 50; ++i)
        ids.insert(IAPManager_Server::NewTransactionID("gem_50"));
    EXPECT_EQ(ids.size(), 50u);
    // An id starts with the product and the time in whole seconds. That part is equal for ids made
    // in the same second, so what follows the last underscore has to tell them apart.
    EXPECT_TRUE(
        ids.begin()->starts_with("gem_50_" + std::to_string(Now().ToUnixMilliseconds() / 1000) + "_"));
    // The pack already holds one piece of item 400001. Setting two more slots to the same item
    // makes a single purchase create three equal pieces at the same moment.
    IAP_GiftPackData row = *TableManager::IAP_GiftPackTable.GetData("gift_explorer");
    row.Item2_Id = 400001;
    row.Item3_Id = 400001;
    player_test::PutRow(TableManager::IAP_GiftPackTable, std::string("gift_explorer"), row);
    Wallet(100000, 0, 0, 0, 0);
    ASSERT_TRUE(BuyNow(*local, ShopProductKind::GiftPack, "gift_explorer").IsSuccess);
    const std::vector<std::string> pieces = Equipment();
    EXPECT_EQ(pieces.size(), 3u);
    // If two pieces shared an id, the set would be smaller than the list.
    EXPECT_EQ(std::set<std::string>(pieces.begin(), pieces.end()).size(), 3u);
}

// The price is taken only once the store confirms. The other three answers must leave the save as
// it was, each with its own code and message, and the waiting popup has to be gone after every one
// of them.
TEST_F(LocalPurchaseTest, TheStoresAnswersCancelRefuseOrHoldAndOnlyAConfirmationCharges) {
    struct Case {
        DesktopPaymentStore::Mode mode;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {DesktopPaymentStore::Mode::Cancel, IAPIErrorStrategy_IAP::CancelledCode, "Purchase Cancelled"},
        {DesktopPaymentStore::Mode::Fail, 100, "IAP Fail"},
        {DesktopPaymentStore::Mode::Pending, IAPIErrorStrategy_IAP::PendingCode, "Payment Pending"},
        {DesktopPaymentStore::Mode::Confirm, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Save().Replace(SaveData{});
        Wallet(0, 500, 0, 0, 0);
        // The store object is kept through the whole loop and only its answer changes, so its
        // request list grows with each case.
        store->SetMode(c.mode);
        const std::string before = Snapshot();
        const ServerAPIResult result = BuyNow(*local, ShopProductKind::SongPack, "SongPack1");
        EXPECT_EQ(result.FailCode, c.code);
        EXPECT_EQ(result.FailMessage, c.message);
        EXPECT_EQ(Purchased("SongPack1"), c.code == 0);
        if (c.code != 0)
            EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(Waiting());
    }
    // The question names the price and the product.
    ASSERT_FALSE(store->Requests().empty());
    // The last request is the one from the confirmed case.
    EXPECT_EQ(DesktopPaymentStore::Question(store->Requests().back()), "Pay Gem x120 for Tidewater Pack?");
}

// On the device a purchase is finished within its own call, so there is nothing to repeat or send
// again. With the repeat flag set, every kind reports success even for an id that is no product,
// and neither the save nor the store is touched.
TEST_F(LocalPurchaseTest, TheDevicesRepeatsAndResendHaveNothingToDo) {
    Wallet(0, 500, 0, 0, 0);
    const std::string before = Snapshot();
    for (ShopProductKind kind : {ShopProductKind::SongPack, ShopProductKind::GiftPack, ShopProductKind::Gem,
                                 ShopProductKind::Treasure, ShopProductKind::PlayerHead,
                                 ShopProductKind::Character, ShopProductKind::Chart, ShopProductKind::Map})
        EXPECT_TRUE(BuyNow(*local, kind, "anything", true).IsSuccess);
    EXPECT_TRUE(Finish(local->CheckLocalIAPData()).IsSuccess);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(store->Requests().empty());
}

TEST_F(LocalPurchaseTest, APurchaseAskedForWhileAnotherRunsIsRefusedAndChangesNothing) {
    Wallet(0, 500, 0, 0, 0);
    // The store keeps the request open until the test releases it, which holds the first purchase
    // in the middle of its run.
    store->SetMode(DesktopPaymentStore::Mode::Hold);
    engine::Task<ServerAPIResult> first = local->BuySongPack("SongPack1", 0);
    // Lets the first purchase get as far as the store before the second one is asked for.
    StepFrames(2);
    EXPECT_TRUE(local->IsBuying());
    // Finishes while the first is still held: it is refused at once and does not wait in line. The
    // single held request below shows that it did not reach the store.
    const ServerAPIResult second = BuyNow(*local, ShopProductKind::Gem, "gem_50");
    EXPECT_EQ(second.FailCode, 100);
    EXPECT_EQ(second.FailMessage, "another purchase is running");
    EXPECT_EQ(store->Held(), 1u);
    store->Release(PaymentOutcome::Confirmed);
    // The task is moved in because it is run to its end here and not used afterwards.
    EXPECT_TRUE(Finish(std::move(first)).IsSuccess);
    EXPECT_FALSE(local->IsBuying());
    // 500 less the 120 of the song pack. The refused gem purchase would have added to this
    // balance.
    EXPECT_EQ(Count(ItemManager::FreeGem), 380);
}

}  // namespace
}  // namespace shop_test

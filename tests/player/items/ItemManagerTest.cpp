/*
 * Pins down the rules of the real item store: where a count is kept, which event a change raises,
 * when a spend is refused, how storage slots are counted, how prices round, and how effect texts
 * read in each language. The cases write to the fixture's save and item table, call ItemManager,
 * and compare counts, recorded events or a snapshot of the save taken beforehand. The two text
 * cases switch the shared current language, so they set it back to English at their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "player/items/ItemManager.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class ItemManagerTest : public PlayerFixture {
protected:
    static constexpr int Wood = 910001;    // material, 99 a slot
    static constexpr int Stone = 910002;   // material, 50 a slot
    static constexpr int Potion = 910003;  // prop
    static constexpr int Sword = 910004;   // equipment
    static constexpr int Badge = 910005;   // account-wide

    void SetUp() override {
        PlayerFixture::SetUp();
        // ItemRow takes the id, the type, the point that prices are worked out from, and the slot
        // size. A slot size of 0 falls back to 99, which is why 150 Wood fill two slots further
        // down.
        PutItem(ItemRow(Wood, 1, 25, 0));
        PutItem(ItemRow(Stone, 1, 35, 50));
        PutItem(ItemRow(Potion, 2, 5, 20));
        PutItem(ItemRow(Sword, 3, 120, 1));
        PutItem(ItemRow(Badge, 0, 13, 0));
        ItemData money = *TableManager::ItemTable.GetData(ItemManager::MoneyID);
        money.Point = 2;
        PutItem(money);
    }
};

TEST_F(ItemManagerTest, CountsLiveOnTheAccountOrTheIslandByKind) {
    struct Case {
        int item;
        bool account;
    };
    const Case cases[] = {{ItemManager::MoneyID, true}, {Badge, true}, {Wood, false}, {Potion, false}};
    for (const Case& c : cases) {
        ItemManager::AddItem(Map, c.item, 7);
        EXPECT_EQ(ItemManager::GetItemCount(Map, c.item), 7) << c.item;
        // The count alone can't tell where it is stored, so both stores are looked at: an item
        // must be in exactly one of them.
        EXPECT_EQ(Save().SaveData.ItemValueStateDatas.Contains(c.item), c.account) << c.item;
        EXPECT_EQ(Save().Get_MapValueStateData(Map).ItemStateDatas.Contains(c.item), !c.account) << c.item;
        // The other island sees account items only.
        EXPECT_EQ(ItemManager::GetItemCount(1, c.item), c.account ? 7 : 0) << c.item;
    }
}

TEST_F(ItemManagerTest, AnUnknownIdCountsZeroAndStoresNothingAWalletIdIsCreatedAtZero) {
    // The snapshot has to be compared before MoonStone is read, because reading the count of a
    // wallet id adds its record to the save, while an unknown id leaves the save unchanged even
    // when it is added.
    const std::string before = Snapshot();
    EXPECT_EQ(ItemManager::GetItemCount(Map, 987654), 0);
    ItemManager::AddItem(Map, 987654, 5);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ItemManager::GetItemCount(Map, ItemManager::MoonStone), 0);
    EXPECT_TRUE(Save().SaveData.ItemValueStateDatas.Contains(ItemManager::MoonStone));
}

TEST_F(ItemManagerTest, EachWalletIdRaisesItsOwnEventAfterTheStoreChanged) {
    std::vector<std::string> events;
    engine::ScopedConnection money = ItemManager::OnMoneyCountChange().Connect(
        [&](int c) { events.push_back("money " + std::to_string(c)); });
    engine::ScopedConnection gem = ItemManager::OnGemCountChange().Connect(
        [&](int id, int c) { events.push_back("gem " + std::to_string(id) + " " + std::to_string(c)); });
    engine::ScopedConnection ticket = ItemManager::OnSkipTickerChange().Connect(
        [&](int c) { events.push_back("ticket " + std::to_string(c)); });
    engine::ScopedConnection coin = ItemManager::OnMusicCoinChange().Connect(
        [&](int c) { events.push_back("coin " + std::to_string(c)); });
    engine::ScopedConnection moon = ItemManager::OnMoonStoneChange().Connect(
        [&](int c) { events.push_back("moon " + std::to_string(c)); });
    engine::ScopedConnection item = ItemManager::OnItemCountChange().Connect([&](int m, int id, int c) {
        events.push_back("item " + std::to_string(m) + " " + std::to_string(id) + " " + std::to_string(c));
    });
    ItemManager::AddItem(Map, ItemManager::MoneyID, 10);
    ItemManager::AddItem(Map, ItemManager::CostGem, 3);
    ItemManager::AddItem(Map, ItemManager::SkipTicket, 1);
    ItemManager::AddItem(Map, ItemManager::MusicCoin, 4);
    ItemManager::AddItem(Map, ItemManager::MoonStone, 2);
    ItemManager::AddItem(Map, Wood, 9);
    ItemManager::AddItem(Map, ItemManager::WhiteStone, 1);
    // One list collects the events of six signals, so it proves their order and also that a wallet
    // id with its own signal does not raise the general item event as well. WhiteStone has no such
    // signal here and is reported as an item, on map 0 like the other account items would be
    // stored.
    EXPECT_EQ(events, (std::vector<std::string>{"money 10", "gem 100002 3", "ticket 1", "coin 4", "moon 2",
                                                "item 0 910001 9", "item 0 100005 1"}));
}

TEST_F(ItemManagerTest, GemsAreTakenFreeOnesFirstAndNotAtAllWhenShort) {
    struct Case {
        int free;
        int paid;
        int spend;
        int freeAfter;
        int paidAfter;
        int events;
    };
    // With 4 free and 10 paid, a spend of 10 takes 4 and then 6, which leaves 0 and 4 and raises
    // two events. With 4 and 5 the sum of 9 is short, so neither kind is touched. With 12 free the
    // paid ones stay at 3, and the single kind that changed raises one event.
    const Case cases[] = {
        {4, 10, 10, 0, 4, 2}, {4, 5, 10, 4, 5, 0},  {12, 3, 10, 2, 3, 1},
        {0, 10, 10, 0, 0, 1}, {10, 0, 10, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Hold sets a count rather than adding to it, so a case does not inherit what the one
        // before left over. It runs before the handler is connected, which keeps the event count
        // to the spend itself.
        Hold(0, ItemManager::FreeGem, c.free);
        Hold(0, ItemManager::CostGem, c.paid);
        int events = 0;
        engine::ScopedConnection gem = ItemManager::OnGemCountChange().Connect([&](int, int) { ++events; });
        ItemManager::ReduceGem(c.spend);
        EXPECT_EQ(ItemManager::FreeGemCount(), c.freeAfter) << c.free << "+" << c.paid;
        EXPECT_EQ(ItemManager::CostGemCount(), c.paidAfter) << c.free << "+" << c.paid;
        EXPECT_EQ(events, c.events) << c.free << "+" << c.paid;
    }
}

TEST_F(ItemManagerTest, ASpendAboveWhatIsHeldIsRefusedAndLeavesTheSaveAsItWas) {
    Hold(Map, Wood, 5);
    Hold(0, ItemManager::MoneyID, 100);
    struct Case {
        int item;
        int count;
    };
    // The refusals are one more than is held, a negative count, a wallet item one short, and an
    // item that was never held. The last must not leave an empty record behind either, which the
    // snapshot would show.
    const Case refused[] = {{Wood, 6}, {Wood, -1}, {ItemManager::MoneyID, 101}, {Stone, 1}};
    for (const Case& c : refused) {
        const std::string before = Snapshot();
        int events = 0;
        engine::ScopedConnection item =
            ItemManager::OnItemCountChange().Connect([&](int, int, int) { ++events; });
        EXPECT_FALSE(ItemManager::ReduceItem(Map, c.item, c.count)) << c.item << " " << c.count;
        EXPECT_EQ(Snapshot(), before) << c.item << " " << c.count;
        EXPECT_EQ(events, 0);
    }
    const std::string before = Snapshot();
    // A list is spent as a whole or not at all. Wood is asked for twice, 3 + 3 = 6 against 5 held,
    // so the 50 money in between must stay too, although 100 are held.
    EXPECT_FALSE(ItemManager::ReduceItems(Map, {{Wood, 3}, {ItemManager::MoneyID, 50}, {Wood, 3}}))
        << "the same id twice sums to 6 of 5";
    EXPECT_EQ(Snapshot(), before) << "nothing of the list is spent";
    // Ids -1 and 0 stand for empty entries and do not block the spend, whatever their count. What
    // is left is 5 - 3 = 2 Wood and 100 - 50 = 50 money.
    EXPECT_TRUE(ItemManager::ReduceItems(Map, {{Wood, 3}, {-1, 9}, {0, 9}, {ItemManager::MoneyID, 50}}));
    EXPECT_EQ(ItemManager::GetItemCount(Map, Wood), 2);
    EXPECT_EQ(ItemManager::MoneyCount(), 50);
}

TEST_F(ItemManagerTest, EnoughAndShortfallSkipEmptyIdsAndJudgeRepeatsAlone) {
    Hold(Map, Wood, 5);
    Hold(0, ItemManager::MoneyID, 30);
    const std::vector<ItemValueStateData> needs{
        {Wood, 4}, {-1, 99}, {0, 99}, {ItemManager::MoneyID, 50}, {Wood, 7}};
    EXPECT_FALSE(ItemManager::IsEnoughItem(Map, needs));
    // Each entry is measured against the full held count: money lacks 50 - 30 = 20 and the second
    // Wood entry 7 - 5 = 2, while the first, 4 of 5, is covered and is left out. The order of the
    // list is kept.
    EXPECT_EQ(ItemManager::MathItemNotEnough(Map, needs),
              (std::vector<ItemValueStateData>{{ItemManager::MoneyID, 20}, {Wood, 2}}));
    EXPECT_TRUE(ItemManager::IsEnoughItem(Map, {}));
    // Two entries of 5 both pass against 5 held, because repeats are not added up here.
    // ReduceItems does add them up, so a true answer for a list with repeated ids does not mean
    // that the list can be spent.
    EXPECT_TRUE(ItemManager::IsEnoughItem(Map, {{Wood, 5}, {Wood, 5}}));
}

TEST_F(ItemManagerTest, StorageUseCountsSlotsPerStackAndOnePerPieceAgainstTheStorageLevel) {
    struct Case {
        std::vector<ItemValueStateData> held;
        int pieces;
        int used;
    };
    // A started stack takes a whole slot: 150 Wood at 99 need 2, 150 Stone at 50 need 3. Counts of
    // zero or below take none. In the last case Wood takes 1, 21 Potions at 20 take 2 and the
    // piece takes 1; the 500 Badges, an account-wide kind, add nothing even though they are
    // written to the island's record.
    const Case cases[] = {
        {{{Wood, 150}}, 0, 2},
        {{{Stone, 150}}, 0, 3},
        {{{Stone, 50}}, 0, 1},
        {{{Wood, 0}, {Stone, -4}}, 0, 0},
        {{}, 3, 3},
        {{{Wood, 1}, {Potion, 21}, {Badge, 500}}, 1, 4},
    };
    for (const Case& c : cases) {
        // An empty save for each case, or the stacks and pieces of the earlier ones would be
        // counted as well.
        Save().Replace(SaveData{});
        for (const ItemValueStateData& item : c.held)
            Save().Get_Map_ItemValueStateData(Map, item.ID).Cnt = item.Cnt;
        // Pieces are stored under their id, so each one needs an id of its own to count
        // separately.
        for (int i = 0; i < c.pieces; ++i)
            Save().Set_EquipageValueStateData(Map, "p" + std::to_string(i),
                                              EquipageValueStateData("p" + std::to_string(i)));
        EXPECT_EQ(ItemManager::GetStorageNowCount(Map), c.used) << c.used;
    }
}

TEST_F(ItemManagerTest, CapacityFollowsTheFirstStorageBuildingAndIsFortyWithoutOne) {
    EXPECT_EQ(ItemManager::GetStorageMaxCount(Map), 40) << "no layout";
    AddSite(5, 0);
    EXPECT_EQ(ItemManager::StorageLevel(Map), 0) << "a layout without a storage building";
    EXPECT_EQ(ItemManager::GetStorageMaxCount(Map), 40);
    // Taken before the two storage sites are added, so the comparison further down covers both the
    // sites and the capacity read: neither may create a building record in the save.
    const std::string before = Snapshot();
    AddSite(7, BuildingSetting::Type_Storage);
    AddSite(8, BuildingSetting::Type_Storage);
    EXPECT_EQ(ItemManager::GetStorageMaxCount(Map), 40) << "a storage building not built yet";
    EXPECT_EQ(Snapshot(), before) << "reading the capacity creates nothing";
    // Site 8 gets the higher level and its level is written first, yet the answer is 50, the
    // capacity for level 1 at site 7. The order of the sites in the layout decides, not the best
    // level or the order of the writes.
    Save().Get_BuildingValueStateData(Map, 8).Level = 5;
    Save().Get_BuildingValueStateData(Map, 7).Level = 1;
    EXPECT_EQ(ItemManager::GetStorageMaxCount(Map), 50) << "the first storage site counts";
}

TEST_F(ItemManagerTest, FullMeansNoSlotFreeAndNeverForWalletItems) {
    // 39 x 99 Wood fill 39 of the 40 slots of an island without a storage building, so one is
    // still free. A single Stone takes it, although its stack has room for 49 more.
    Save().Get_Map_ItemValueStateData(Map, Wood).Cnt = 39 * 99;
    EXPECT_FALSE(ItemManager::IsItemFull(Map));
    Save().Get_Map_ItemValueStateData(Map, Stone).Cnt = 1;
    EXPECT_TRUE(ItemManager::IsItemFull(Map));
    // Wood counts as full once no slot is free. The id -1 and the wallet item are never held back
    // by the island's storage, so they stay false.
    EXPECT_TRUE(ItemManager::IsItemFull(Map, Wood));
    EXPECT_FALSE(ItemManager::IsItemFull(Map, -1));
    EXPECT_FALSE(ItemManager::IsItemFull(Map, ItemManager::MoneyID));
}

TEST_F(ItemManagerTest, SellPricesRoundHalvesToEven) {
    struct Case {
        int point;
        int price;
    };
    // Money's point is 2: point / 2 x 0.2.
    const Case cases[] = {{25, 2}, {35, 4}, {5, 0}, {13, 1}, {20, 2}, {2, 0}, {0, 0}};
    for (const Case& c : cases) {
        PutItem(ItemRow(Wood, 1, c.point, 0));
        EXPECT_EQ(ItemManager::GetItemSellPrice(Wood), c.price) << c.point;
    }
}

TEST_F(ItemManagerTest, SkipPricesRoundUpInSinglePrecision) {
    struct Case {
        int minutes;
        int gems;
    };
    // The prices fit 0.15 gems a minute, rounded up: 7 minutes make 1.05 and cost 2. For 100
    // minutes exact arithmetic gives 15, but the single-precision product lands just above it and
    // is rounded up to 16, so a change to double would alter this price. Negative minutes cost
    // nothing.
    const Case cases[] = {{0, 0}, {1, 1}, {7, 2}, {20, 3}, {60, 9}, {100, 16}, {125, 19}, {150, 23}, {-5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemManager::MathSkipGemCost(c.minutes), c.gems) << c.minutes;
}

TEST_F(ItemManagerTest, DailyMusicCoinLimitsAndLevelPrices) {
    struct Case {
        int level;
        int limit;
        int price;
    };
    // The limits fit 500 plus 50 a level, so level 3 gives 650, and the prices fit 20 gems a
    // level, so level 3 costs 60.
    const Case cases[] = {{0, 500, 0}, {3, 650, 60}, {4, 700, 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemManager::MathMathDailyMusicCoinLimit(c.level), c.limit);
        EXPECT_EQ(ItemManager::MathDailyMusicCoinLevelUpCostGem(c.level), c.price);
    }
}

TEST_F(ItemManagerTest, AnEquipmentAddMakesOnePieceWhateverTheCount) {
    std::vector<int> counts;
    engine::ScopedConnection item =
        ItemManager::OnItemCountChange().Connect([&](int, int, int c) { counts.push_back(c); });
    ItemManager::AddItem(Map, Sword, 5);
    const auto& pieces = Save().Get_MapValueStateData(Map).EquipageStateDatas;
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.begin()->second.ItemID, Sword);
    EXPECT_EQ(pieces.begin()->second.Quality, 0);
    // The event is raised once and carries 0, not the number of pieces, so a listener can't read
    // from it how many are owned.
    EXPECT_EQ(counts, std::vector<int>{0});
}

TEST_F(ItemManagerTest, AReplacedRecordRaisesItsEventAndTheCountedResultRecordsBothSides) {
    ItemManager::SetItemValueState(Map, ItemValueStateData(Wood, 120));
    EXPECT_EQ(ItemManager::GetItemCount(Map, Wood), 120);
    ItemCountChangeResult result;
    EXPECT_TRUE(ItemManager::ReduceItem(Map, ItemValueStateData(Wood, 30), result));
    // The result holds the id, the count before and after, and the slots before and after: 120
    // Wood need 2 slots of 99, the remaining 90 need 1.
    EXPECT_EQ(result, (ItemCountChangeResult{Wood, 120, 90, 2, 1}));
    ItemCountChangeResult untouched;
    // For an unknown id the result object is not written to, so a caller that reuses one would
    // still see its earlier values.
    ItemManager::ReduceItem(Map, ItemValueStateData(987654, 1), untouched);
    EXPECT_EQ(untouched, ItemCountChangeResult{});
}

// A special item's or a material's effect entry names a shared text ("EffectText_Special",
// "EffectText_Material"), and an equipment effect of type 6 is a template: both read as words in every
// language.
TEST_F(ItemManagerTest, MaterialEffectsAndTheMultiplierTemplateReadInEveryLanguage) {
    // The game's own (not this fixture's rows).
    std::vector<int> items;
    for (int id : TableManager::ItemTable.ListID()) {
        const int type = TableManager::ItemTable.GetData(id)->Typeid;
        // The fixture's own rows start at the id of Wood, so the comparison leaves them out and
        // the texts checked are those of the game's table.
        if (id < Wood && (type == ItemTable::Type_Special || type == ItemTable::Type_Material))
            items.push_back(id);
    }
    // Without this guard an empty list would let the loops below pass without checking a text.
    ASSERT_GT(items.size(), 20u);
    std::vector<std::string> english;
    for (int item : items)
        english.push_back(ItemManager::GetEffectText(item, 0));
    const auto& locales = LocalizationManager::AvailableLocales();
    for (int index = 0; index < static_cast<int>(locales.size()); ++index) {
        LocalizationManager::ChangeLanguage(index);
        const std::string code = locales[static_cast<size_t>(index)].code;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string text = ItemManager::GetEffectText(items[i], 0);
            EXPECT_FALSE(text.empty()) << code << " " << items[i];
            // A text that still contains "Effect" is the name of the shared text and not its
            // translation.
            EXPECT_EQ(text.find("Effect"), std::string::npos) << code << " " << items[i] << ": " << text;
            // A text equal to the English one means that the language has no words of its own for
            // it. English itself is left out, since it would always match.
            if (index != LocalizationManager::EnglishIndex)
                EXPECT_NE(text, english[i]) << code << " " << items[i];
        }
        // Three effects follow the first two arguments, each starting with its type, and -1 marks
        // an empty one. The first here is type 6 with the value 3, which must fill the template as
        // " x3 " after the name of attribute 0.
        EXPECT_EQ(LocalizationGameManager::GetEffectLocalString(0, 0, 6, 3, 0, -1, 0, 0, -1, 0, 0, 0),
                  LocalizationGameManager::GetAttributeLocalString(0) + " x3 ")
            << code;
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

// The work an effect holds for comes before it as a condition, and never reads as the attribute the
// effect raises ("Gathering: Gathering +5").
TEST_F(ItemManagerTest, TheWorkBeforeAnEffectNeverReadsAsTheAttributeItRaises) {
    // The text without the colons and blanks it ends in.
    auto bare = [](std::string text) {
        static const std::string ends[] = {"\xef\xbc\x9a", ":", " "};
        // Passes repeat until one cuts nothing, because the endings can be stacked. A text ending
        // in a colon and a blank loses the blank in the first pass and the colon in the second.
        for (bool cut = true; cut;) {
            cut = false;
            for (const std::string& end : ends) {
                if (text.size() >= end.size() &&
                    text.compare(text.size() - end.size(), end.size(), end) == 0) {
                    text.resize(text.size() - end.size());
                    cut = true;
                }
            }
        }
        return text;
    };
    const auto& locales = LocalizationManager::AvailableLocales();
    for (int index = 0; index < static_cast<int>(locales.size()); ++index) {
        LocalizationManager::ChangeLanguage(index);
        const std::string code = locales[static_cast<size_t>(index)].code;
        for (int work = 1; work <= 5; ++work) {
            // With no effect at all the text is the work's condition and the blank between the two effects.
            std::string condition =
                LocalizationGameManager::GetEffectLocalString(work, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0);
            ASSERT_FALSE(condition.empty()) << code << " work " << work;
            // Removes the blank that separates the two effects, so the condition can be joined
            // with an effect below. The check before it matters, as pop_back on an empty string is
            // undefined.
            condition.pop_back();
            // A condition made of nothing but colons and blanks would differ from every attribute
            // name and pass the comparison below without saying anything.
            ASSERT_FALSE(bare(condition).empty()) << code << " work " << work;
            for (int attribute = 0; attribute <= 5; ++attribute) {
                const std::string name = LocalizationGameManager::GetAttributeLocalString(attribute);
                EXPECT_NE(bare(condition), name) << code << " work " << work << " attribute " << attribute;
                const std::string text = LocalizationGameManager::GetEffectLocalString(
                    work, 0, 0, 5, attribute, -1, 0, 0, -1, 0, 0, 0);
                // The whole text is rebuilt from its parts, so a missing condition, a doubled
                // blank or a changed sign shows up in each language.
                EXPECT_EQ(text, condition + name + " +5 ") << code;
            }
        }
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

}  // namespace
}  // namespace player_test

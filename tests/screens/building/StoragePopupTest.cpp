// The storage popup: stacks, lines of 7, the use against the capacity, and one rebuild per frame
// however many counts change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "data/save/SaveDataSystem.h"
#include "engine/ui/Graphic.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingStorage.h"
#include "screens/building/StoragePages.h"
#include "tests/screens/building/BuildingScreensFixture.h"

namespace building_test {
namespace {

// Every test here compares text, cell lists or colours that the popup itself shows with lists
// worked out by hand. The two helpers serve the sorting test: FillStorage makes the contents known
// to the last item, and Shown reads them back from the cells.
class StoragePopupTest : public BuildingScreensFixture {
protected:
    // The island's storage emptied, then: materials of rarity 1, 2 and 3 (5, 30 and 2 of them), a prop
    // of rarity 2 (7) and two pieces, "spear" (work 3, rarity 2) and "axe" (work 2, target type 6,
    // rarity 3).
    void FillStorage() {
        // Both lists are cleared because the sorting test compares whole pages, so one leftover
        // item or piece would break every expected list. The order of the calls below matters too:
        // it decides which of two entries with an equal key comes first.
        SaveDataSystem& save = SaveDataSystem::Instance();
        save.Get_MapValueStateData(Map).ItemStateDatas.Clear();
        save.Get_MapValueStateData(Map).EquipageStateDatas.Clear();
        ItemManager::AddItem(Map, 200001, 5);
        ItemManager::AddItem(Map, 200011, 30);
        ItemManager::AddItem(Map, 200016, 2);
        ItemManager::AddItem(Map, 300001, 7);
        EquipageValueStateData spear("spear");
        spear.ItemID = 400001;
        save.Set_EquipageValueStateData(Map, spear.ID, spear);
        EquipageValueStateData axe("axe");
        axe.ItemID = 400003;
        save.Set_EquipageValueStateData(Map, axe.ID, axe);
    }
    // The filled cells of a page as "item x count" or the piece's id.
    static std::vector<std::string> Shown(const PopupUI_BuildingStorage& popup, StoragePages::Page page) {
        // Cells with neither a piece nor an item are skipped, so the padding of a line never
        // reaches the result. The piece is asked for first, so a cell that has one is listed by
        // its id alone, without a count. The count comes from the cell's text, which checks what
        // the player reads.
        std::vector<std::string> shown;
        for (const auto& cell : popup.ElementStorages[static_cast<size_t>(page)]) {
            if (!cell->EquipageID().empty())
                shown.push_back(cell->EquipageID());
            else if (cell->ItemID() != 0)
                shown.push_back(std::to_string(cell->ItemID()) + "x" + cell->TextCount->GetText());
        }
        return shown;
    }
};

TEST_F(StoragePopupTest, PagesFillWholeLinesOfSevenWithAtLeastOneEmptyCell) {
    struct Case {
        int used;
        int cells;
    };
    // An exactly full line gets another one: 6 used cells fit in 7, but 7 used give 14 and 14 give
    // 21. Nothing used is the exception and gives no cells at all, not an empty line.
    for (const Case c : {Case{0, 0}, Case{1, 7}, Case{6, 7}, Case{7, 14}, Case{8, 14}, Case{14, 21}})
        EXPECT_EQ(StoragePages::CellCount(c.used), c.cells) << c.used;
    EXPECT_EQ(StoragePages::Capacity(1), 50);
}

TEST_F(StoragePopupTest, AStackHoldsNinetyNineAndPagesListTheirKinds) {
    // Everything held is taken away first, so that the cells counted below come from the one item
    // added next.
    for (int id : ItemManager::GetItemIDListHave(Map))
        ItemManager::ReduceItem(Map, id, ItemManager::HeldCount(Map, id));
    ItemManager::AddItem(Map, 200004, 250);
    const auto all = StoragePages::Build(Map, StoragePages::Page::All);
    // 250 splits into 99, 99 and 52, which is three used cells padded to one line of 7. The props
    // page has no entries and therefore no cells.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0].count, 99);
    EXPECT_EQ(all[1].count, 99);
    EXPECT_EQ(all[2].count, 52);
    EXPECT_EQ(all[3].kind, StoragePages::Cell::Kind::Empty);
    EXPECT_EQ(StoragePages::Build(Map, StoragePages::Page::Materials).size(), 7u);
    EXPECT_TRUE(StoragePages::Build(Map, StoragePages::Page::Props).empty());
}

TEST_F(StoragePopupTest, AHundredChangesInOneFrameRebuildOnce) {
    auto* popup = Open<PopupUI_BuildingStorage>(Storage);
    // Taken after the opening, so that rebuilds done while opening are not counted.
    const int before = popup->RebuildCount();
    // The hundred calls raise ten different items by ten each, with no frame between them. They
    // may only mark the popup as pending; the rebuild itself comes with the frames that Settle
    // runs.
    for (int i = 0; i < 100; ++i)
        ItemManager::AddItem(Map, 200001 + i % 10, 1);
    EXPECT_TRUE(popup->RebuildPending());
    Settle();
    EXPECT_EQ(popup->RebuildCount(), before + 1);
    // The expected texts are worked out from the save after the changes, so the single rebuild
    // must have seen all hundred of them and not just the first.
    const int used = StoragePages::UsedCount(Map, StoragePages::Page::All);
    EXPECT_EQ(popup->TextStorageCount->GetText(),
              std::to_string(used) + "/" + std::to_string(StoragePages::Capacity(Record(Storage).Level)));
    EXPECT_EQ(popup->ElementStorages[0].size(), static_cast<size_t>(StoragePages::CellCount(used)));
}

TEST_F(StoragePopupTest, TheSortButtonCyclesItsLabelsInThePlayersLanguage) {
    auto* popup = Open<PopupUI_BuildingStorage>(Storage);
    for (const char* label : {"Rarity", "Work type", "Target type", "Quantity"}) {
        popup->ClickSort();
        EXPECT_EQ(popup->TextButtonSort->GetText(), label);
    }
    struct Case {
        int language;
        const char* label;
    };
    for (const Case c : {Case{0, "稀有度"}, Case{1, "稀有度"}, Case{3, "レア度"}}) {
        LocalizationManager::ChangeLanguage(c.language);
        // Sets the cycle back so that the next click lands on rarity again. Without it the second
        // language would be compared with the work type label.
        popup->StorageSortNow = 0;
        popup->ClickSort();
        EXPECT_EQ(popup->TextButtonSort->GetText(), c.label) << c.language;
    }
    // The language belongs to the static manager and not to the popup, so it is put back before
    // the test ends.
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

// The order's name shows from the first opening, and a switch of the language, made while the popup
// shows or while it is away, renames it in the new language.
TEST_F(StoragePopupTest, TheSortButtonNamesItsOrderFromTheFirstOpeningInTheLanguageOfTheMoment) {
    auto* popup = Open<PopupUI_BuildingStorage>(Storage);
    EXPECT_EQ(popup->TextButtonSort->GetText(), "Quantity");
    popup->ClickSort();
    struct Case {
        int language;
        const char* rarity;
    };
    // The list starts with a language other than English and ends with English, so the first step
    // of either loop must change the label.
    const Case cases[] = {{3, "レア度"}, {0, "稀有度"}, {1, "稀有度"}, {2, "Rarity"}};
    for (const Case c : cases) {
        // No frame runs between the switch and the check: an open popup has to rename its button
        // at once.
        LocalizationManager::ChangeLanguage(c.language);
        EXPECT_EQ(popup->TextButtonSort->GetText(), c.rarity) << "shown, language " << c.language;
    }
    for (const Case c : cases) {
        popup->ClickX();
        Settle();
        // The switch is made while the popup is closed, so the new name has to come from the
        // opening. The rarity order picked before the first loop must also outlive each closing.
        LocalizationManager::ChangeLanguage(c.language);
        popup = Open<PopupUI_BuildingStorage>(Storage);
        EXPECT_EQ(popup->TextButtonSort->GetText(), c.rarity) << "opened again, language " << c.language;
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

TEST_F(StoragePopupTest, TheSortButtonOrdersTheCellsByItsKeyAndTheOrderStaysForLaterRebuilds) {
    FillStorage();
    auto* popup = Open<PopupUI_BuildingStorage>(Storage);
    struct Case {
        const char* label;
        std::vector<std::string> all;
    };
    // Equal keys keep the order the save lists them in: the items as added, then the pieces.
    const Case cases[] = {
        {"Rarity", {"200016x2", "axe", "200011x30", "300001x7", "spear", "200001x5"}},
        {"Work type", {"axe", "spear", "200001x5", "200011x30", "200016x2", "300001x7"}},
        {"Target type", {"spear", "axe", "200001x5", "200011x30", "200016x2", "300001x7"}},
        {"Quantity", {"200011x30", "300001x7", "200001x5", "200016x2", "spear", "axe"}},
    };
    // The first click leads from quantity, the order at opening, to rarity, so the cases must stay
    // in the order of the cycle. Rarity and quantity run from high to low, work type from low to
    // high (axe 2 before spear 3), and plain items follow the pieces in both type orders.
    for (const Case& c : cases) {
        popup->ClickSort();
        Settle();
        EXPECT_EQ(popup->TextButtonSort->GetText(), c.label);
        EXPECT_EQ(Shown(*popup, StoragePages::Page::All), c.all) << c.label;
    }
    // The props and materials pages follow the same order.
    EXPECT_EQ(Shown(*popup, StoragePages::Page::Materials),
              (std::vector<std::string>{"200011x30", "200001x5", "200016x2"}));
    // A count change rebuilds the pages in the order chosen, and so does the next opening.
    popup->ClickSort();
    Settle();
    // Raises the item of rarity 1 from 5 to 55, the largest count on the page. By quantity it
    // would now come first; that it stays last shows the rebuild kept the rarity order.
    ItemManager::AddItem(Map, 200001, 50);
    Settle();
    EXPECT_EQ(Shown(*popup, StoragePages::Page::Materials),
              (std::vector<std::string>{"200016x2", "200011x30", "200001x55"}));
    popup->ClickX();
    Settle();
    popup = Open<PopupUI_BuildingStorage>(Storage);
    EXPECT_EQ(popup->TextButtonSort->GetText(), "Rarity");
    EXPECT_EQ(Shown(*popup, StoragePages::Page::Materials),
              (std::vector<std::string>{"200016x2", "200011x30", "200001x55"}));
}

TEST_F(StoragePopupTest, TheTabOfThePageShownIsLit) {
    auto* popup = Open<PopupUI_BuildingStorage>(Storage);
    // Each page is checked against all the tabs, so a tab left lit from the page before fails as
    // well as one that does not light up.
    for (int page = 0; page < PopupUI_BuildingStorage::PageCount; ++page) {
        popup->ShowPage(static_cast<StoragePages::Page>(page));
        for (int tab = 0; tab < PopupUI_BuildingStorage::PageCount; ++tab)
            EXPECT_EQ(popup->ToggleType[static_cast<size_t>(tab)]->TargetGraphic()->GetColor(),
                      tab == page ? PopupUI_BuildingStorage::TabSelected : PopupUI_BuildingStorage::TabIdle)
                << page << " " << tab;
    }
}

}  // namespace
}  // namespace building_test

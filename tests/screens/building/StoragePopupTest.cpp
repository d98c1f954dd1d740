// The storage popup: stacks, lines of 7, the use against the capacity, and one rebuild per frame
// however many counts change.
#include <gtest/gtest.h>

#include "core/localization/LocalizationManager.h"
#include "engine/ui/Graphic.h"
#include "player/items/ItemManager.h"
#include "screens/building/PopupUI_BuildingStorage.h"
#include "screens/building/StoragePages.h"
#include "tests/screens/building/BuildingScreensFixture.h"

namespace building_test {
namespace {

class StoragePopupTest : public BuildingScreensFixture {};

TEST_F(StoragePopupTest, PagesFillWholeLinesOfSevenWithAtLeastOneEmptyCell) {
    struct Case {
        int used;
        int cells;
    };
    for (const Case c : {Case{0, 0}, Case{1, 7}, Case{6, 7}, Case{7, 14}, Case{8, 14}, Case{14, 21}})
        EXPECT_EQ(StoragePages::CellCount(c.used), c.cells) << c.used;
    EXPECT_EQ(StoragePages::Capacity(1), 50);
}

TEST_F(StoragePopupTest, AStackHoldsNinetyNineAndPagesListTheirKinds) {
    for (int id : ItemManager::GetItemIDListHave(Map))
        ItemManager::ReduceItem(Map, id, ItemManager::HeldCount(Map, id));
    ItemManager::AddItem(Map, 200004, 250);
    const auto all = StoragePages::Build(Map, StoragePages::Page::All);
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
    const int before = popup->RebuildCount();
    for (int i = 0; i < 100; ++i)
        ItemManager::AddItem(Map, 200001 + i % 10, 1);
    EXPECT_TRUE(popup->RebuildPending());
    Settle();
    EXPECT_EQ(popup->RebuildCount(), before + 1);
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
        popup->StorageSortNow = 0;
        popup->ClickSort();
        EXPECT_EQ(popup->TextButtonSort->GetText(), c.label) << c.language;
    }
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
}

TEST_F(StoragePopupTest, TheTabOfThePageShownIsLit) {
    auto* popup = Open<PopupUI_BuildingStorage>(Storage);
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

/*
 * Opens the map editor's popups on an area or hunting area and presses their rows, then reads the
 * lists that the presses left in the static store. The popups write each change straight to the
 * store, so most checks need no frame; only the marker on the map is given one to follow. Rows are
 * built for every entry of a table, and choosing or removing an entry shows or hides rows instead
 * of creating them. Expected lists are compared in full, order included.
 */
#include <gtest/gtest.h>

#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_AreaUnlockItem.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_ChooseEventPool.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_HuntAreaPool.h"
#include "tools/mapeditor/store/MapEditorTables.h"
#include "tools/mapeditor/store/PoolShare.h"
#include "tools/mapeditor/view/Element_MapEdit_Area.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

class MapEditPopupTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        LoadLayout(0);
        StringTables::Select(0);
    }
    // Opening is a request that completes over later frames, so this steps until the station shows
    // the popup, then gives it 12 more frames before the rows are used. EXPECT is used because the
    // fatal assertions of GoogleTest need a function that returns void.
    template <typename Popup>
    Popup& Open(int id) {
        Popup::Open(id);
        EXPECT_TRUE(StepUntil([] { return Station().IsPopupShow<Popup>(); }));
        StepFrames(12);
        return *Station().FindPopup<Popup>();
    }
};

TEST_F(MapEditPopupTest, UnlockItemsAreToggledInClickOrderWithCountsOfZeroOrMore) {
    AreaSetting area = *Store::Get_AreaSettings()->Find(1);
    // The whole list is compared later, so it has to start out empty.
    ASSERT_TRUE(area.NeedItems.empty());
    auto& popup = Open<PopupUI_MapEditor_AreaUnlockItem>(1);
    const std::vector<int>& items = MapEditorTables::Items().ListID();
    ASSERT_EQ(popup.Element_MapEdit_AreaUnlockItems.size(), items.size()) << "every item of the table";
    auto& second = *popup.Element_MapEdit_AreaUnlockItems[1];
    auto& first = *popup.Element_MapEdit_AreaUnlockItems[0];
    EXPECT_EQ(first.ImageThis->GetColor(), Element_MapEdit_AreaUnlockItem::NotNeeded);
    EXPECT_FALSE(first.InputFieldCount->GetGameObject().ActiveSelf());
    // The second row is pressed before the first, so that click order and table order give
    // different lists.
    second.ButtonThis->Press();
    first.ButtonThis->Press();
    EXPECT_EQ(Store::Get_AreaSettings()->Find(1)->NeedItems,
              (std::vector<ItemValueStateData>{{items[1], 0}, {items[0], 0}}));
    EXPECT_EQ(first.ImageThis->GetColor(), Element_MapEdit_AreaUnlockItem::Needed);
    EXPECT_TRUE(first.InputFieldCount->GetGameObject().ActiveSelf());
    first.InputFieldCount->SetText("5");
    // The first row's item was added last, so it is at index 1.
    EXPECT_EQ(Store::Get_AreaSettings()->Find(1)->NeedItems[1].Cnt, 5);
    // An empty count is refused with a tip, and both the stored count and the field go to 0.
    first.InputFieldCount->SetText("");
    EXPECT_EQ(Store::Get_AreaSettings()->Find(1)->NeedItems[1].Cnt, 0);
    EXPECT_EQ(first.InputFieldCount->GetText(), "0");
    EXPECT_EQ(LastTip(), "需求數量格式錯誤");
    // This one is a number, so it gets the tip for negatives and not the one for bad form.
    first.InputFieldCount->SetText("-3");
    EXPECT_EQ(Store::Get_AreaSettings()->Find(1)->NeedItems[1].Cnt, 0);
    EXPECT_EQ(LastTip(), "需求數量不能為負數");
    // A second press takes the item out again, and the other moves up to index 0.
    second.ButtonThis->Press();
    EXPECT_EQ(Store::Get_AreaSettings()->Find(1)->NeedItems,
              (std::vector<ItemValueStateData>{{items[0], 0}}));
    StepFrame();
    EXPECT_EQ(static_cast<Element_MapEdit_Area*>(View().MarkerOf(eMapEditKind::Area, 1))
                  ->Element_MapEdit_Area_NeedItems.size(),
              1u)
        << "the marker shows the need";
}

TEST_F(MapEditPopupTest, TheUnlockPopupOfAnAreaThatIsGoneChangesNothing) {
    // The popup still builds its rows for an id without an area; the press must not create area 42
    // by storing a need for it.
    auto& popup = Open<PopupUI_MapEditor_AreaUnlockItem>(42);
    popup.Element_MapEdit_AreaUnlockItems[0]->ButtonThis->Press();
    EXPECT_EQ(Store::Get_AreaSettings()->Find(42), nullptr);
}

TEST_F(MapEditPopupTest, ThePoolShowsItsTotalAndSharesAndRefusesNegativeCounts) {
    // A fresh hunting area has an empty pool, so the total starts at 0 whatever the sample
    // contains.
    HuntAreaSetting hunt;
    hunt.ID = 30;
    Store::Set_HuntAreaSettings(30, hunt);
    auto& popup = Open<PopupUI_MapEditor_HuntAreaPool>(30);
    EXPECT_EQ(popup.TextTotalCount->GetText(), "池子總數:0");
    for (const auto& row : popup.Element_MapEdit_HuntAreaPools)
        EXPECT_FALSE(row->GetGameObject().ActiveSelf());
    for (const auto& row : popup.Element_MapEdit_HuntAreaLists)
        EXPECT_TRUE(row->GetGameObject().ActiveSelf());
    // Row i of both lists stands for the same search point: adding candidate 2 shows pool row 2.
    popup.Element_MapEdit_HuntAreaLists[2]->ClickAdd();
    popup.Element_MapEdit_HuntAreaLists[0]->ClickAdd();
    auto& a = *popup.Element_MapEdit_HuntAreaPools[0];
    auto& b = *popup.Element_MapEdit_HuntAreaPools[2];
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
    // Both counts are still 0, so the share would be 0 / 0; it is shown as 0%.
    EXPECT_EQ(a.TextPercent->GetText(), "0%") << "a share of a zero total";
    a.InputFieldPoolCount->SetText("1");
    b.InputFieldPoolCount->SetText("2");
    EXPECT_EQ(popup.TextTotalCount->GetText(), "池子總數:3");
    // 1 of 3 is 33.33% and 2 of 3 is 66.67%. Changing one count alters the total, so the other
    // row's share has to be refreshed too.
    EXPECT_EQ(a.TextPercent->GetText(), "33.33%");
    EXPECT_EQ(b.TextPercent->GetText(), "66.67%");
    b.InputFieldPoolCount->SetText("-1");
    EXPECT_EQ(LastTip(), "搜尋點池子數不能為負數");
    // A refused count leaves the stored 2 alone, unlike the unlock items, where an empty count
    // becomes 0.
    EXPECT_EQ(
        Store::Get_HuntAreaSettings()->Find(30)->AreaSearchPointDatas.Find(b.SearchPointID)->InPoolCount1, 2);
    b.InputFieldPoolCount->SetText("x");
    EXPECT_EQ(LastTip(), "搜尋點池子數 格式錯誤");
    EXPECT_EQ(PoolShare::Total(*Store::Get_HuntAreaSettings()->Find(30)), 3);
    // Removing drops the count of 1 along with the entry, so adding the point again starts from 0.
    a.ClickRemove();
    popup.Element_MapEdit_HuntAreaLists[0]->ClickAdd();
    EXPECT_EQ(
        Store::Get_HuntAreaSettings()->Find(30)->AreaSearchPointDatas.Find(a.SearchPointID)->InPoolCount1, 0)
        << "back with count 0";
}

TEST_F(MapEditPopupTest, ChoiceEventsAreAppendedRemovedFirstAndRaiseOnlyTheirKindsEvent) {
    const int hunt = Store::Get_HuntAreaSettings()->Keys().front();
    HuntAreaSetting cleared = *Store::Get_HuntAreaSettings()->Find(hunt);
    cleared.ChooseEventIDList.clear();
    // Stored before the counters are connected, so this change is not among the events counted.
    Store::Set_HuntAreaSettings(hunt, cleared);
    int huntEvents = 0;
    int areaEvents = 0;
    engine::ScopedConnection a = Store::OnHuntAreaChange().Connect([&] { ++huntEvents; });
    engine::ScopedConnection b = Store::OnAreaChange().Connect([&] { ++areaEvents; });
    auto& popup = Open<PopupUI_MapEditor_ChooseEventPool>(hunt);
    const std::vector<std::string>& events = MapEditorTables::OptionEvents().ListID();
    ASSERT_GE(events.size(), 2u);
    popup.CandidateRows[1]->Click();
    // A chosen candidate hides its own row and shows the member row with the same index; the list
    // itself keeps click order.
    popup.CandidateRows[0]->Click();
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(hunt)->ChooseEventIDList,
              (std::vector<std::string>{events[1], events[0]}));
    EXPECT_TRUE(popup.MemberRows[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.CandidateRows[0]->GetGameObject().ActiveSelf());
    popup.MemberRows[1]->Click();
    popup.CandidateRows[1]->Click();
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(hunt)->ChooseEventIDList,
              (std::vector<std::string>{events[0], events[1]}))
        << "removed and added again: at the end";
    // One event for each click: two additions, a removal and an addition.
    EXPECT_EQ(huntEvents, 4);
    EXPECT_EQ(areaEvents, 0);

    auto& random = Open<PopupUI_MapEditor_AreaRandomChooseEventPool>(2);
    // A copy, since the click below changes the stored list whose old size is needed.
    const std::vector<std::string> before = Store::Get_AreaSettings()->Find(2)->RandomChooseEventIDList;
    random.CandidateRows[1]->Click();
    EXPECT_EQ(areaEvents, 1);
    EXPECT_EQ(huntEvents, 4);
    EXPECT_EQ(Store::Get_AreaSettings()->Find(2)->RandomChooseEventIDList.size(), before.size() + 1);
}

}  // namespace
}  // namespace mapeditor_test

/*
 * Works the side panels of the map editor and checks the settings they store, the tips they show
 * and the markers that follow. A test binds a panel to an id through the host, changes fields,
 * dropdowns or buttons, and reads the result from the static store; a frame is stepped where the
 * view has to catch up. Two rules run through the cases: binding or refilling a panel writes
 * nothing, and a panel whose entry was removed cannot bring it back. Setters without notification
 * prepare a control, while the plain ones act as the user and set off the write.
 */
#include <gtest/gtest.h>

#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/panels/Element_MapEdit_AreaGroup.h"
#include "tools/mapeditor/panels/Element_MapEdit_BuildingGroup.h"
#include "tools/mapeditor/panels/Element_MapEdit_HuntAreaGroup.h"
#include "tools/mapeditor/panels/PointPanels.h"
#include "tools/mapeditor/store/MapEditorIds.h"
#include "tools/mapeditor/view/Element_MapEdit_Building.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

// Each test starts from layout 0, so the ids and values expected below are those of that sample:
// buildings 1 to 12 and areas 1 to 5.
class MapEditPanelTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        LoadLayout(0);
    }
    // Types into a field and ends its editing, as the author does.
    void Enter(engine::ui::InputField& field, const std::string& text) {
        // The panel checks and stores a value when editing ends, so the text must be set between
        // activating and deactivating the field. Where a value spans several fields, tests fill
        // the others without notification and call this for the last one, so that the whole value
        // is checked once.
        field.ActivateInputField();
        field.SetText(text);
        field.DeactivateInputField();
        StepFrame();
    }
    // Tips are compared as literal text, so a test that reads one has to select this string table
    // first.
    static void TraditionalChinese() { StringTables::Select(0); }
};

TEST_F(MapEditPanelTest, BuildingAddTakesTheFirstGapAtTheCentreOfTheViewAndSelectsIt) {
    Mode(eMapEditKind::Building);
    Element_MapEdit_BuildingGroup& panel = *Host().ElementBuildingGroup();
    panel.ClickAdd();
    StepFrame();
    // Buildings 1 to 12: the first id whose successor is free is 12.
    EXPECT_EQ(panel.ID, 13);
    const BuildingSetting& added = *Store::Get_BuildingSettings()->Find(13);
    EXPECT_EQ(added.BuildingType, BuildingSetting::Type_House);
    // A new building has owning area 0, whatever area lies under it; owners are worked out when
    // saving.
    EXPECT_EQ(added.AreaID, 0);
    EXPECT_NEAR(added.Pos.x, 0.0f, 1e-4f);
    EXPECT_NEAR(added.Pos.y, 0.0f, 1e-4f);
    EXPECT_TRUE(View().MarkerOf(eMapEditKind::Building, 13)->IsSelect());
}

TEST_F(MapEditPanelTest, BuildingRemoveTellsWhatHappenedAndUnbindsThePanel) {
    TraditionalChinese();
    Mode(eMapEditKind::Building);
    Element_MapEdit_BuildingGroup& panel = *Host().ElementBuildingGroup();
    Host().Set_ElementBuildingGroup(4);
    // ClickRemove goes by the text in the id field and not by the bound id, so one panel bound to
    // 4 can meet all three outcomes: not a number, not stored, removed.
    panel.InputFieldID->SetTextWithoutNotify("ab");
    panel.ClickRemove();
    EXPECT_EQ(LastTip(), "建築ID 格式錯誤");
    panel.InputFieldID->SetTextWithoutNotify("7000");
    panel.ClickRemove();
    EXPECT_EQ(LastTip(), "建築 7000 不存在 移除失敗");
    panel.InputFieldID->SetTextWithoutNotify("4");
    panel.ClickRemove();
    EXPECT_EQ(LastTip(), "建築 4 移除成功");
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(4), nullptr);
    EXPECT_EQ(View().SelectedId(eMapEditKind::Building), -1);
    // The removed building does not come back through the panel.
    EXPECT_FALSE(panel.Bound());
    // Storing under a free id adds an entry, so a panel that still held id 4 would create the
    // building again from either of these handlers.
    panel.InputFieldPosX->SetTextWithoutNotify("12.5");
    panel.InputFieldPosY->SetTextWithoutNotify("-3");
    panel.OnInputFieldPos_EndEdit();
    panel.OnDropdownBuildingType_ValueChanged(3);
    StepFrame();
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(4), nullptr);
}

TEST_F(MapEditPanelTest, BuildingPositionsAreWrittenOnlyAsTwoNumbers) {
    TraditionalChinese();
    Mode(eMapEditKind::Building);
    Element_MapEdit_BuildingGroup& panel = *Host().ElementBuildingGroup();
    Host().Set_ElementBuildingGroup(2);
    panel.InputFieldPosX->SetTextWithoutNotify("12.5");
    // One bad half refuses the whole position: the valid 12.5 is not stored and the building stays
    // at (1, -1).
    Enter(*panel.InputFieldPosY, "x");
    EXPECT_EQ(LastTip(), "建築位置 格式錯誤");
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(2)->Pos, (engine::Vector2{1.0f, -1.0f}));
    // The X field still holds 12.5 from before, so correcting Y alone completes the pair.
    Enter(*panel.InputFieldPosY, "-3");
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(2)->Pos, (engine::Vector2{12.5f, -3.0f}));
}

TEST_F(MapEditPanelTest, ChoosingAnotherTypeResetsStyleAndLevelAndTheListsFollowTheType) {
    Mode(eMapEditKind::Building);
    Element_MapEdit_BuildingGroup& panel = *Host().ElementBuildingGroup();
    Host().Set_ElementBuildingGroup(1);
    panel.DropdownBuildingStyle->SetValue(1);
    StepFrame();
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(1)->BuildingStyle, 1);
    panel.DropdownBuildingLevel->SetValue(2);
    // The level is read from the marker because it is a preview of the picture; it reaches the
    // marker without a frame being stepped.
    EXPECT_EQ(
        static_cast<Element_MapEdit_Building*>(View().MarkerOf(eMapEditKind::Building, 1))->BuildingLevel, 2);
    // A style or level of the old type may not exist for the new one, so both go back to 0 and
    // both lists are refilled: here two styles, and levels 0 to 3.
    panel.DropdownBuildingType->SetValue(6);
    StepFrame();
    const BuildingSetting& building = *Store::Get_BuildingSettings()->Find(1);
    EXPECT_EQ(building.BuildingType, 6);
    EXPECT_EQ(building.BuildingStyle, 0);
    EXPECT_EQ(panel.UseLevel, 0);
    EXPECT_EQ(panel.DropdownBuildingStyle->Options(), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(panel.DropdownBuildingLevel->Options(), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(panel.MaxLevel, 3);
}

TEST_F(MapEditPanelTest, ALevelPreviewEndsWithATypeChangeARemovalAndAnotherLoad) {
    Mode(eMapEditKind::Building);
    Element_MapEdit_BuildingGroup& panel = *Host().ElementBuildingGroup();
    // Looks the marker up on every call, since a rebuild may have replaced the one seen before.
    auto level = [](int id) {
        return static_cast<Element_MapEdit_Building*>(View().MarkerOf(eMapEditKind::Building, id))
            ->BuildingLevel;
    };
    Host().Set_ElementBuildingGroup(1);
    panel.DropdownBuildingLevel->SetValue(2);
    ASSERT_EQ(level(1), 2);
    panel.DropdownBuildingType->SetValue(6);
    StepFrame();
    EXPECT_EQ(level(1), 0) << "the new type's picture from level 0";
    EXPECT_EQ(panel.DropdownBuildingLevel->Value(), 0);

    // A copy and not a reference, because the stored entry goes away with the removal and is
    // needed to add the building again.
    const BuildingSetting removed = *Store::Get_BuildingSettings()->Find(4);
    View().ChangeBuildingLevel(4, 1);
    ASSERT_TRUE(Store::Remove_BuildingSettings(4));
    StepFrame();
    // The id comes back with the same data, so a preview kept by id alone would wrongly show level
    // 1 here.
    Store::Set_BuildingSettings(4, removed);
    StepFrame();
    EXPECT_EQ(level(4), 0) << "a building added under a removed one's id";

    // The preview is set before the panel is bound, so the panel has to take the level over from
    // the view instead of starting at 0.
    View().ChangeBuildingLevel(3, 1);
    Host().Set_ElementBuildingGroup(3);
    EXPECT_EQ(panel.UseLevel, 1) << "the panel shows the marker's preview";
    LoadLayout(0);
    EXPECT_EQ(level(3), 0) << "another load";
    // The view's own record is checked besides the marker; left at 1, it would come back with the
    // next rebuild.
    EXPECT_EQ(View().BuildingLevelPreview(3), 0);
}

TEST_F(MapEditPanelTest, ViewingAnUnknownTypeShowsItAsUnknownAndRewritesNothing) {
    BuildingSetting odd = *Store::Get_BuildingSettings()->Find(5);
    odd.BuildingType = 12;
    odd.BuildingStyle = 7;
    Store::Set_BuildingSettings(5, odd);
    StepFrame();
    // Counting starts after the odd building was stored, so that write is not included and the
    // expected count is 0.
    int events = 0;
    engine::ScopedConnection counting = Store::OnBuildingChange().Connect([&] { ++events; });
    Element_MapEdit_BuildingGroup& panel = *Host().ElementBuildingGroup();
    Host().Set_ElementBuildingGroup(5);
    StepFrames(2);
    EXPECT_EQ(events, 0) << "binding and refilling write nothing";
    // The dropdown gets an extra last entry for a value it does not know. Without one it would
    // have to show some listed type, and a later write could replace the stored 12.
    EXPECT_EQ(panel.DropdownBuildingType->Options().back(), "unknown 12");
    EXPECT_EQ(panel.DropdownBuildingType->Value(), 12);
    EXPECT_EQ(panel.DropdownBuildingStyle->Options().back(), "unknown 7");
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(5)->BuildingType, 12);
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(5)->BuildingStyle, 7);
}

TEST_F(MapEditPanelTest, AreaRequirementsRefuseTheAreaItselfAndRepeats) {
    TraditionalChinese();
    Mode(eMapEditKind::Area);
    Element_MapEdit_AreaGroup& panel = *Host().ElementAreaGroup();
    Host().Set_ElementAreaGroup(4);
    EXPECT_EQ(panel.DropdownNeedAreaID->Options(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(panel.DropdownNeedAreaID->Value(), 1) << "the last one is chosen";
    // Picks a candidate by its text, since its index depends on the list. The id must be in the
    // list: otherwise the index is one past the end.
    const auto choose = [&](const std::string& id) {
        const auto& options = panel.DropdownNeedAreaIDList->Options();
        panel.DropdownNeedAreaIDList->SetValueWithoutNotify(
            static_cast<int>(std::find(options.begin(), options.end(), id) - options.begin()));
        panel.ClickAddNeedAreaID();
    };
    choose("4");
    EXPECT_EQ(LastTip(), "需求區域ID 不可為自己");
    choose("2");
    EXPECT_EQ(LastTip(), "需求區域ID 已存在");
    choose("1");
    // New requirements go to the end and are not sorted, and the added one becomes the chosen
    // entry, index 2.
    EXPECT_EQ(Store::Get_AreaSettings()->Find(4)->NeedAreaIDList, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(panel.DropdownNeedAreaID->Value(), 2);
    // Index 1 of {2, 3, 1} is area 3, so removing it leaves {2, 1}.
    panel.DropdownNeedAreaID->SetValueWithoutNotify(1);
    panel.ClickRemoveNeedAreaID();
    EXPECT_EQ(LastTip(), "需求區域ID 刪除成功");
    EXPECT_EQ(Store::Get_AreaSettings()->Find(4)->NeedAreaIDList, (std::vector<int>{2, 1}));
}

TEST_F(MapEditPanelTest, AreaFieldsCheckTheirNumbersAndSizesHaveNoNegativeSides) {
    TraditionalChinese();
    Element_MapEdit_AreaGroup& panel = *Host().ElementAreaGroup();
    Host().Set_ElementAreaGroup(2);
    panel.InputFieldPosX->SetTextWithoutNotify("12");
    Enter(*panel.InputFieldPosY, "x");
    EXPECT_EQ(LastTip(), "區域位置 格式錯誤");
    // The sign is dropped instead of the input being refused: -3.5 is stored as 3.5.
    panel.InputFieldSizeX->SetTextWithoutNotify("-3.5");
    Enter(*panel.InputFieldSizeY, "2");
    EXPECT_EQ(Store::Get_AreaSettings()->Find(2)->Size, (engine::Vector2{3.5f, 2.0f}));
    panel.InputFieldUnlockTimeDay->SetTextWithoutNotify("1");
    // Hour 25 and minute 90 are beyond the clock on purpose: they are neither refused nor carried
    // over into days and hours.
    panel.InputFieldUnlockTimeHour->SetTextWithoutNotify("25");
    Enter(*panel.InputFieldUnlockTimeMinute, "90");
    const AreaSetting& area = *Store::Get_AreaSettings()->Find(2);
    // Packs the three fields into one number: 1 * 10000 + 25 * 100 + 90 = 12590.
    EXPECT_EQ(area.UnlockDay * 10000 + area.UnlockHour * 100 + area.UnlockMinute, 12590) << "stored as typed";
    // An empty field does not count as 0; it is refused like any other text that is no number.
    Enter(*panel.InputFieldUnlockTimeMinute, "");
    EXPECT_EQ(LastTip(), "解鎖時間 格式錯誤");
    Enter(*panel.InputFieldExp, "7.5");
    EXPECT_EQ(LastTip(), "經驗值 格式錯誤");
    Enter(*panel.InputFieldName, "Harbour");
    EXPECT_EQ(Store::Get_AreaSettings()->Find(2)->Name, "Harbour");
}

TEST_F(MapEditPanelTest, AnAreaWhoseSearchPointTheListLacksKeepsIt) {
    AreaSetting odd = *Store::Get_AreaSettings()->Find(3);
    odd.SearchPointID = 123456;
    Store::Set_AreaSettings(3, odd);
    StepFrame();
    Element_MapEdit_AreaGroup& panel = *Host().ElementAreaGroup();
    // Leaves the dropdown on a listed entry before binding. If binding kept that choice or wrote
    // it back, the area would lose its 123456.
    panel.DropdownSearchPointID->SetValueWithoutNotify(1);
    Host().Set_ElementAreaGroup(3);
    StepFrames(2);
    EXPECT_EQ(Store::Get_AreaSettings()->Find(3)->SearchPointID, 123456);
    EXPECT_EQ(panel.DropdownSearchPointID->Options().back(), "unknown 123456");
    // Choosing a listed one stores it.
    panel.DropdownSearchPointID->SetValue(0);
    EXPECT_EQ(Store::Get_AreaSettings()->Find(3)->SearchPointID, std::stoi(panel.SearchPointEntries[0]));
}

TEST_F(MapEditPanelTest, ARemovedAreaStaysRemovedWhateverThePanelIsToldLater) {
    TraditionalChinese();
    Mode(eMapEditKind::Area);
    Element_MapEdit_AreaGroup& panel = *Host().ElementAreaGroup();
    Host().Set_ElementAreaGroup(5);
    panel.ClickRemove();
    EXPECT_EQ(LastTip(), "區域 5 移除成功");
    // Ending an edit and choosing a rank both store the area when the panel is bound, so either
    // could bring area 5 back.
    Enter(*panel.InputFieldName, "back again?");
    panel.DropdownAreaRank->SetValue(2);
    StepFrame();
    EXPECT_EQ(Store::Get_AreaSettings()->Find(5), nullptr);
    EXPECT_TRUE(panel.InputFieldID->GetText().empty()) << "the panel shows nothing bound";
}

TEST_F(MapEditPanelTest, AreaAddTakesTheFirstGapOneByOne) {
    Element_MapEdit_AreaGroup& panel = *Host().ElementAreaGroup();
    panel.ClickAdd();
    EXPECT_EQ(panel.ID, 6);
    // Checked without stepping a frame: the click itself stores the area and sets the panel's id.
    EXPECT_EQ(Store::Get_AreaSettings()->Find(6)->Size, (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(Store::Get_AreaSettings()->Find(6)->SearchPointID, AreaSetting::DefaultSearchPointID);
}

TEST_F(MapEditPanelTest, StoryPointsAreRenumberedOnlyToFreeIdsAndAddTakesTheLargestPlusOne) {
    TraditionalChinese();
    Mode(eMapEditKind::DramaPoint);
    auto& panel = *Host().ElementDramaPointGroup();
    const int first = Store::Get_DramaPointSettings()->Keys().front();
    Host().Set_ElementDramaPointGroup(first);
    panel.ClickAdd();
    const int added = panel.ID;
    // With ids counted on from the largest, first + 1 fits only while the sample's first story
    // point also has the largest id.
    EXPECT_EQ(added, first + 1);
    Enter(*panel.InputFieldID, std::to_string(first));
    EXPECT_EQ(LastTip(), "劇情點ID 重複");
    EXPECT_EQ(panel.InputFieldID->GetText(), std::to_string(added)) << "the field shows the old id again";
    Enter(*panel.InputFieldID, "abc");
    EXPECT_EQ(LastTip(), "劇情點ID 格式錯誤");
    // Negative ids are accepted. Renumbering moves the entry: the old key disappears, the
    // selection follows, and the ID inside the setting changes along with its key, so the two stay
    // equal.
    Enter(*panel.InputFieldID, "-4");
    EXPECT_EQ(panel.ID, -4);
    EXPECT_NE(Store::Get_DramaPointSettings()->Find(-4), nullptr);
    EXPECT_EQ(Store::Get_DramaPointSettings()->Find(added), nullptr);
    EXPECT_EQ(View().SelectedId(eMapEditKind::DramaPoint), -4);
    EXPECT_EQ(Store::Get_DramaPointSettings()->Find(-4)->ID, -4);
}

TEST_F(MapEditPanelTest, AreaPointsTakeTheFirstGapAndTheirTypeIsStoredOnlyWhenItChanges) {
    Mode(eMapEditKind::AreaPoint);
    auto& panel = *Host().ElementAreaPointGroup();
    panel.ClickAdd();
    const int id = panel.ID;
    // The expected id is worked out from the keys as they were before the click. Dropping the last
    // key does that only while the new id is the largest, which holds when the existing ids have
    // no gap.
    EXPECT_EQ(id, MapEditorIds::FirstGap([&] {
                  std::vector<int> keys = Store::Get_AreaPointSettings()->Keys();
                  keys.pop_back();
                  return keys;
              }()));
    int events = 0;
    engine::ScopedConnection counting = Store::OnAreaPointChange().Connect([&] { ++events; });
    // The handler is called directly with the present type; without its comparison this would
    // raise a change for nothing.
    panel.OnDropdownAreaPointTypeChange(0);
    EXPECT_EQ(events, 0) << "the type it already has";
    panel.OnDropdownAreaPointTypeChange(1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Store::Get_AreaPointSettings()->Find(id)->AreaPointType, eAreaPointType::RandomDramaPoint);
}

TEST_F(MapEditPanelTest, AStoryPointWhoseDialogueTheTableLacksKeepsIt) {
    DramaPointSetting odd;
    odd.ID = 40;
    odd.DialogueID = "no-such-dialogue";
    Store::Set_DramaPointSettings(40, odd);
    StepFrame();
    auto& panel = *Host().ElementDramaPointGroup();
    // Starts from another chosen dialogue, so a binding that stored the dropdown's entry would
    // overwrite the unknown one.
    panel.DropdownList->SetValueWithoutNotify(1);
    int events = 0;
    engine::ScopedConnection counting = Store::OnDramaPointChange().Connect([&] { ++events; });
    Host().Set_ElementDramaPointGroup(40);
    StepFrames(2);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Store::Get_DramaPointSettings()->Find(40)->DialogueID, "no-such-dialogue");
    EXPECT_EQ(panel.DropdownList->Options().back(), "unknown no-such-dialogue");
}

TEST_F(MapEditPanelTest, HuntingAreaFieldsAndTheirTips) {
    TraditionalChinese();
    Mode(eMapEditKind::HuntArea);
    auto& panel = *Host().ElementHuntAreaGroup();
    const int id = Store::Get_HuntAreaSettings()->Keys().front();
    Host().Set_ElementHuntAreaGroup(id);
    Enter(*panel.InputFieldCostStamina, "-5");
    // Stamina has to be a whole number but has no lower bound, so -5 is stored.
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(id)->CostStamina, -5);
    Enter(*panel.InputFieldCostStamina, "abc");
    EXPECT_EQ(LastTip(), "狩獵場消耗體力 格式錯誤");
    panel.InputFieldPosX->SetTextWithoutNotify("4");
    Enter(*panel.InputFieldPosY, "y");
    EXPECT_EQ(LastTip(), "狩獵場位置 格式錯誤");
    // X still holds the 4 set earlier, so this edit stores the pair (4, -2.5).
    Enter(*panel.InputFieldPosY, "-2.5");
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(id)->Pos, (engine::Vector2{4.0f, -2.5f}));
    panel.DropdownAdvantageAttribute->SetValue(2);
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(id)->AdvantageAttribute, eCharacterAttributeType::Collect);
    panel.ToggleHide->SetIsOn(true);
    EXPECT_TRUE(Store::Get_HuntAreaSettings()->Find(id)->Hide);
    // The bound area does not stand in for an empty id field; the removal is refused as badly
    // formed.
    panel.InputFieldID->SetTextWithoutNotify("");
    panel.ClickRemove();
    EXPECT_EQ(LastTip(), "狩獵場ID 格式錯誤");
}

}  // namespace
}  // namespace mapeditor_test

/*
 * Exercises the toolbar, the camera controls and the tips of the map editor through the buttons,
 * keys and wheel a user would work. The toolbar reads its number fields when a button is pressed,
 * then acts on the static store and on files in the test's folder, and answers with a tip. Most
 * cases load a layout first; others rely on none being loaded, since saving, the background and
 * the display toggles behave differently until then. Camera cases hold keys over counted frames
 * and compare size and position.
 */
#include <gtest/gtest.h>

#include "engine/events/EventSystem.h"
#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/panels/Element_MapEdit_AreaGroup.h"
#include "tools/mapeditor/scene/EditorPointer.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

// Loads no layout in its set-up, so a test can see the state before the first load; the others
// call LoadLayout themselves.
class MapEditToolbarTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        StringTables::Select(0);
    }
    engine::Vector3 CameraAt() { return Controller().CameraMain->GetGameObject().GetTransform().Position(); }
    float CameraSize() { return Controller().CameraMain->OrthographicSize(); }
};

TEST_F(MapEditToolbarTest, LoadingANumberWithoutAFileShowsAnEmptyIslandAndLeavesNoFile) {
    LoadLayout(12);
    EXPECT_TRUE(Store::HaveData());
    EXPECT_EQ(Toolbar().InputFieldMapBG->GetText(), "0");
    EXPECT_TRUE(View().Markers(eMapEditKind::Area).empty());
    // Loading a number without a file only fills the store; the file does not appear until a save.
    EXPECT_FALSE(std::filesystem::exists(Store::FilePath(12)));
}

TEST_F(MapEditToolbarTest, FileNumbersAreWholeNumbersWithBlanksAllowed) {
    // Blanks around the number are ignored, while 0.0 is refused although its value is whole.
    Toolbar().InputFieldMapID->SetTextWithoutNotify(" 0 ");
    Toolbar().ClickLoad();
    StepFrame();
    EXPECT_FALSE(View().Markers(eMapEditKind::Area).empty());
    Toolbar().InputFieldMapID->SetTextWithoutNotify("0.0");
    Toolbar().ClickLoad();
    EXPECT_EQ(LastTip(), "檔案ID 格式錯誤");
    Toolbar().ClickSave();
    EXPECT_EQ(LastTip(), "檔案ID 格式錯誤");
}

TEST_F(MapEditToolbarTest, SavingCleansTheDocumentGivesOwningAreasAndSaysSo) {
    LoadLayout(0);
    BuildingSetting building = *Store::Get_BuildingSettings()->Find(1);
    // Moves the building into area 2 without touching its AreaID, so the stored owner is out of
    // date until the save.
    building.Pos = {7.0f, 1.0f};
    Store::Set_BuildingSettings(1, building);
    Toolbar().InputFieldMapID->SetTextWithoutNotify("3");
    Toolbar().ClickSave();
    EXPECT_EQ(LastTip(),
              "已儲存（重新建置遊戲也會保留）：\n" + (folder / "layouts" / "MapData_3.json").string())
        << "names the file and that a rebuild keeps it";
    const auto saved = MapData::Parse(ReadFile(Store::FilePath(3)), -1, "");
    ASSERT_TRUE(saved.map.has_value());
    // The document was loaded as 0 and saved under 3, so the id follows the number in the field.
    EXPECT_EQ(saved.map->ID, 3);
    EXPECT_EQ(saved.map->BuildingSettings.Find(1)->AreaID, 2) << "the area that now holds it";
    EXPECT_TRUE(std::filesystem::exists(Store::OutputPath()));
}

TEST_F(MapEditToolbarTest, ASaveThatCannotWriteSaysSo) {
    LoadLayout(0);
    // The broken file is not the layout being saved. The save still fails, because the combined
    // file is gathered from the other layouts as well.
    WriteFile(Store::FilePath(5), "{ broken");
    Toolbar().ClickSave();
    EXPECT_EQ(LastTip(), "儲存失敗") << "the combined file could not be gathered";
}

TEST_F(MapEditToolbarTest, BackgroundNumbersAreZeroToFour) {
    LoadLayout(0);
    Toolbar().InputFieldMapBG->SetTextWithoutNotify("x");
    Toolbar().ClickSetBG();
    EXPECT_EQ(LastTip(), "地圖ID 格式錯誤");
    // 5 is a number but one past the last picture, so it gets a different tip from x.
    Toolbar().InputFieldMapBG->SetTextWithoutNotify("5");
    Toolbar().ClickSetBG();
    EXPECT_EQ(LastTip(), "地圖ID 沒有圖片");
    Toolbar().InputFieldMapBG->SetTextWithoutNotify("4");
    Toolbar().ClickSetBG();
    EXPECT_EQ(Store::Get_MapBackgroundID(), 4);
    EXPECT_EQ(Controller().BackgroundShown(), 4);
}

TEST_F(MapEditToolbarTest, TheEditModesLayerIsShownAndLockedAndEveryChangeClearsTheSelections) {
    LoadLayout(0);
    // Hidden beforehand, so that entering the mode has to switch the layer on again. Index 3
    // belongs to the story points in both the toggles and the containers.
    Toolbar().TogglesDisplay[3]->SetIsOn(false);
    EXPECT_FALSE(View().Layer(eMapEditKind::DramaPoint)->GetGameObject().ActiveSelf());
    View().SelectElementBuilding(2);
    Mode(eMapEditKind::DramaPoint);
    EXPECT_TRUE(Toolbar().TogglesDisplay[3]->IsOn());
    EXPECT_FALSE(Toolbar().TogglesDisplay[3]->Interactable());
    EXPECT_TRUE(View().Layer(eMapEditKind::DramaPoint)->GetGameObject().ActiveSelf());
    EXPECT_EQ(View().SelectedId(eMapEditKind::Building), -1);
    EXPECT_TRUE(Host().Containers[3]->ActiveSelf());
    EXPECT_FALSE(Host().Containers[0]->ActiveSelf());
    // Later children are drawn over earlier ones, so being the last child puts the layer on top.
    engine::GameObject& layers = *View().Layer(eMapEditKind::DramaPoint)->GetGameObject().Parent();
    EXPECT_EQ(layers.GetChild(layers.ChildCount() - 1),
              &View().Layer(eMapEditKind::DramaPoint)->GetGameObject())
        << "the layer of the mode is drawn above the others";
    // Leaving the mode unlocks the toggle but does not bring back its earlier off state.
    Mode(eMapEditKind::Building);
    EXPECT_TRUE(Toolbar().TogglesDisplay[3]->Interactable());
    EXPECT_TRUE(Toolbar().TogglesDisplay[3]->IsOn());
}

TEST_F(MapEditToolbarTest, BeforeTheFirstLoadTheTogglesChangeNothing) {
    // The toggle keeps its new value although the layer stays visible; the first load then applies
    // it.
    Toolbar().TogglesDisplay[1]->SetIsOn(false);
    EXPECT_TRUE(View().Layer(eMapEditKind::Building)->GetGameObject().ActiveSelf());
    LoadLayout(0);
    EXPECT_FALSE(View().Layer(eMapEditKind::Building)->GetGameObject().ActiveSelf()) << "applied by the load";
}

TEST_F(MapEditToolbarTest, BeforeTheFirstLoadSaveAndThePictureSayToLoadFirstAndChangeNothing) {
    // Read beforehand to prove that the refused save leaves layout 0 as it was, and does not
    // replace it with an empty document.
    const std::string stored = ReadFile(Store::FilePath(0));
    Toolbar().ClickSave();
    EXPECT_EQ(LastTip(), "尚未讀取地圖，請先讀取");
    Toolbar().InputFieldMapBG->SetTextWithoutNotify("2");
    Toolbar().ClickSetBG();
    EXPECT_EQ(LastTip(), "尚未讀取地圖，請先讀取");
    EXPECT_FALSE(Store::HaveData());
    EXPECT_EQ(ReadFile(Store::FilePath(0)), stored);
    EXPECT_FALSE(std::filesystem::exists(Store::OutputPath()));
    EXPECT_NE(Controller().BackgroundShown(), 2);
}

TEST_F(MapEditToolbarTest, ALayoutThatReadsInPartLoadsWhatReadAndSaysHowMuchDidNot) {
    // The two unreadable items are the areas, which are text instead of an object, and the
    // position of building 1. The building itself is kept, hence one marker.
    WriteFile(Store::FilePath(4),
              R"({"AreaSettings": "text", "BuildingSettings": {"1": {"ID": 1, "Pos": "here"}}})");
    LoadLayout(4);
    EXPECT_EQ(LastTip(), "已讀取；2 項資料無法讀取（見記錄）");
    EXPECT_EQ(View().Markers(eMapEditKind::Building).size(), 1u);
}

TEST_F(MapEditToolbarTest, KeypadZoomStepsEveryFrameAndTheWheelStopsAtTheBounds) {
    HoldKey(engine::KeyCode::KeypadPlus);
    StepFrames(10);
    ReleaseKey(engine::KeyCode::KeypadPlus);
    StepFrame();
    // Up from 5.4, the lower bound, this is 0.25 in ten frames, or 0.025 a frame.
    EXPECT_NEAR(CameraSize(), 5.65f, 1e-4f);
    // Puts the camera 0.1 short of the bound, so the wheel step has to be cut to land on 22
    // exactly. The same is done at the lower end, from 5.5 to 5.4.
    Controller().MathCameraSize(21.9f - CameraSize());
    EditorPointer::Scroll(-1.0f);
    StepFrame();
    EXPECT_FLOAT_EQ(CameraSize(), 22.0f);
    Controller().MathCameraSize(5.5f - CameraSize());
    EditorPointer::Scroll(1.0f);
    StepFrame();
    EXPECT_FLOAT_EQ(CameraSize(), 5.4f);
    Controller().MathCameraSize(10.8f - CameraSize());
    // 10.8 is twice 5.4: the camera moves twice as fast, and markers shrink to half.
    EXPECT_FLOAT_EQ(Controller().CameraMoveSpeed, Controller().DefaultMoveSpeed * 2.0f);
    EXPECT_FLOAT_EQ(Controller().ScaleRatioReverse(), 0.5f);
}

TEST_F(MapEditToolbarTest, PanningStopsAtTheLimitsAndWhileATextFieldHasTheFocus) {
    HoldKey(engine::KeyCode::D);
    StepFrames(30);
    EXPECT_GT(CameraAt().x, 1.0f);
    // Far more frames than the way needs, so the camera is certain to be held by the limit.
    StepFrames(600);
    const BackgroundLimit limit = Controller().BackgroundLimit;
    // The camera's centre stops one Width short of the limit, which puts its right edge on it.
    EXPECT_NEAR(CameraAt().x, limit.Limit_R - Controller().CameraSize.Width, 1e-3f);
    ReleaseKey(engine::KeyCode::D);
    StepFrame();
    const float x = CameraAt().x;
    engine::ui::InputField& field = *Toolbar().InputFieldMapID;
    engine::EventSystem::Current()->SetSelected(&field.GetGameObject());
    ASSERT_TRUE(MapEditorMainSystem::CheckIsSelectInputField());
    HoldKey(engine::KeyCode::A);
    HoldKey(engine::KeyCode::KeypadMinus);
    // Enlarges the view first, since at the lower bound the keypad could not make it any smaller.
    Controller().MathCameraSize(1.0f);
    const float size = CameraSize();
    StepFrames(10);
    EXPECT_FLOAT_EQ(CameraAt().x, x) << "typing does not pan";
    EXPECT_LT(CameraSize(), size) << "the keypad still zooms";
}

TEST_F(MapEditToolbarTest, EscapeAndF1HideAndShowTheToolbarAndThePanelHostApart) {
    PressKey(engine::KeyCode::Escape);
    StepFrames(2);
    EXPECT_FALSE(Toolbar().IsShow());
    EXPECT_TRUE(Host().IsShow());
    PressKey(engine::KeyCode::F1);
    StepFrames(2);
    EXPECT_FALSE(Host().IsShow());
    // Both are hidden by now; Escape brings back the toolbar alone, so the two states are
    // independent.
    PressKey(engine::KeyCode::Escape);
    StepFrames(2);
    EXPECT_TRUE(Toolbar().IsShow());
    EXPECT_FALSE(Host().IsShow());
}

TEST_F(MapEditToolbarTest, ATipReplacesTheOneBeforeAndFadesTwoSecondsAfterTheLast) {
    PopupUI_MapEditor_Tips::ShowTips("first");
    StepSeconds(1.0);
    PopupUI_MapEditor_Tips::ShowTips("second");
    StepFrame();
    auto& tips = *Station().FindPopup<PopupUI_MapEditor_Tips>();
    EXPECT_EQ(tips.TextTips->GetText(), "second");
    // This is 2.8 seconds after the first tip but only 1.8 after the second, so full opacity shows
    // that the wait began anew.
    StepSeconds(1.8);
    EXPECT_NEAR(tips.CanvasGroupThis()->Alpha(), 1.0f, 1e-4f) << "still waiting 2 s after the second";
    // Now 3 seconds after the second tip, which covers the wait of 2 and the fade.
    StepSeconds(1.2);
    EXPECT_TRUE(tips.IsHide());
}

}  // namespace
}  // namespace mapeditor_test

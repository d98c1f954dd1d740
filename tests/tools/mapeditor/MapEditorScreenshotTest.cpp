#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/UiRenderer.h"
#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/panels/Element_MapEdit_AreaGroup.h"
#include "tools/mapeditor/panels/Element_MapEdit_BuildingGroup.h"
#include "tools/mapeditor/popups/PopupUI_MapEditor_AreaUnlockItem.h"
#include "tools/mapeditor/view/Element_MapEdit_Area.h"

namespace mapeditor_test {
namespace {

// The editor drawn off screen at the full 1920 x 1080 with its painted art and the desktop font, in
// Traditional Chinese, the editor's own language. The pictures go to <test output>/mapeditor/screens.
class MapEditorScreenshotTest : public EditorFixture {
protected:
    void BeforeBoot() override {
        engine::FontLibrary::Reset();
        device = engine::SdlRenderDevice::CreateOffscreen(1920, 1080);
        if (!device)
            GTEST_SKIP() << "no off-screen device here";
        engine::SceneRenderer::Install(*device);
        ui = std::make_unique<engine::ui::UiRenderer>(*device);
        ui->AttachAfterWorld();
        StringTables::Select(0);
    }
    void TearDown() override {
        ui.reset();
        if (device)
            engine::SceneRenderer::Uninstall();
        EditorFixture::TearDown();
        device.reset();
    }
    engine::Image Capture(const std::string& name) {
        StepFrame();
        engine::Image pixels = device->ReadPixels();
        const std::filesystem::path where =
            std::filesystem::path(BRIM_TEST_OUTPUT_DIR) / "mapeditor" / "screens";
        std::filesystem::create_directories(where);
        EXPECT_TRUE(pixels.SavePng((where / (name + ".png")).string()));
        return pixels;
    }
    static engine::Color32 At(const engine::Image& pixels, engine::Vector2 canvas) {
        return pixels.At(static_cast<int>(960.0f + canvas.x), static_cast<int>(540.0f - canvas.y));
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::ui::UiRenderer> ui;
};

TEST_F(MapEditorScreenshotTest, LayoutZeroWithEveryLayerShownAndAnAreaSelected) {
    LoadLayout(0);
    Mode(eMapEditKind::Area);
    for (eMapEditKind kind : AllMapEditKinds)
        ASSERT_TRUE(Toolbar().IsToggleOn(kind));
    // Area 4 ("Misty lake") requires areas 2 and 3: selected, it shows its arrows to them.
    Host().Set_ElementAreaGroup(4);
    View().SelectElementArea(4);
    // Zoomed out to see the whole island (62.8 pixels a map unit).
    Controller().MathCameraSize(8.6f - Controller().CameraMain->OrthographicSize());
    StepFrames(10);
    const engine::Image pixels = Capture("mapeditor_layout0_area_selected");
    const float unit = 540.0f / 8.6f;
    const engine::Color32 sea = At(pixels, engine::Vector2{-12.5f, -8.3f} * unit);
    EXPECT_GT(sea.b, sea.r + 60) << "the sea beyond the island's south-west coast";
    // The selected area's red handles and the area panel with its values.
    EXPECT_EQ(Host().ElementAreaGroup()->InputFieldName->GetText(), "Misty lake");
    const MapEditMarker& marker = *View().MarkerOf(eMapEditKind::Area, 4);
    EXPECT_TRUE(marker.IsSelect());
    EXPECT_EQ(static_cast<const Element_MapEdit_Area&>(marker).NeedUnlockLines.size(), 2u);
}

TEST_F(MapEditorScreenshotTest, TheToolbarSaysWhyASaveWaitsAndWhatALayoutLeftOut) {
    Toolbar().ClickSave();
    StepFrame();
    Capture("save_before_load");
    EXPECT_EQ(Station().FindPopup<PopupUI_MapEditor_Tips>()->LastTips(), "尚未讀取地圖，請先讀取");
    WriteFile(MapDataEditorSystem::FilePath(4), R"({"AreaSettings": "text", "BuildingSettings": []})");
    LoadLayout(4);
    Capture("layout_read_in_part");
    EXPECT_EQ(Station().FindPopup<PopupUI_MapEditor_Tips>()->LastTips(),
              "已讀取；2 項資料無法讀取（見記錄）");
}

// The "Saved" tip names the file written and that a rebuild keeps it.
TEST_F(MapEditorScreenshotTest, SavedTip) {
    LoadLayout(0);
    Toolbar().ClickSave();
    StepFrames(5);
    Capture("saved_tip");
    const std::string tip = Station().FindPopup<PopupUI_MapEditor_Tips>()->LastTips();
    EXPECT_NE(tip.find(MapDataEditorSystem::FilePath(0).string()), std::string::npos) << tip;
}

TEST_F(MapEditorScreenshotTest, TheUnlockItemsOfTheSelectedArea) {
    LoadLayout(0);
    Mode(eMapEditKind::Area);
    Host().Set_ElementAreaGroup(2);
    View().SelectElementArea(2);
    Host().ElementAreaGroup()->ClickEditUnlockItem();
    ASSERT_TRUE(StepUntil([] { return Station().IsPopupShow<PopupUI_MapEditor_AreaUnlockItem>(); }));
    StepFrames(20);
    Capture("mapeditor_unlock_items");
}

TEST_F(MapEditorScreenshotTest, BuildingsZoomedOutWithTheirPanel) {
    LoadLayout(0);
    Mode(eMapEditKind::Building);
    // The campfire selected and previewed at level 3; others at levels 1 and 2; the rest are sites.
    Host().Set_ElementBuildingGroup(2);
    View().SelectElementBuilding(2);
    Host().ElementBuildingGroup()->DropdownBuildingLevel->SetValue(3);
    for (int id : {1, 9, 11})
        View().ChangeBuildingLevel(id, 2);
    for (int id : {6, 10, 12})
        View().ChangeBuildingLevel(id, 1);
    Controller().MathCameraSize(7.4f - Controller().CameraMain->OrthographicSize());
    StepFrames(10);
    Capture("mapeditor_buildings_zoomed_out");
}

}  // namespace
}  // namespace mapeditor_test

/*
 * Drives map editor markers with simulated touches and checks what each gesture leaves in the
 * view, the bound panel and the static store. A click selects a marker and binds its panel; only
 * then does a drag move or resize it, and the drop writes to the store, which the tests read back.
 * Places are given in map units and turned into screen pixels, 100 to a unit at the starting zoom.
 * Since markers are rebuilt after a drop, they are looked up again rather than kept.
 */
#include <gtest/gtest.h>

#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/panels/Element_MapEdit_AreaGroup.h"
#include "tools/mapeditor/panels/Element_MapEdit_BuildingGroup.h"
#include "tools/mapeditor/scene/EditorPointer.h"
#include "tools/mapeditor/view/Element_MapEdit_Area.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

class MapEditMarkerTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        LoadLayout(0);
    }
    // A press and a release `apart` pixels from each other on the building at map (-2, 1).
    void ClickBuilding1(float apart) {
        const engine::Vector2 at = ScreenOfMap({-2.0f, 1.0f});
        // The frame between press and release lets the editor see them as two steps, in that
        // order.
        BeginTouch(at);
        StepFrame();
        EndTouch(at + engine::Vector2{0.0f, apart});
        StepFrames(2);
    }
};

TEST_F(MapEditMarkerTest, AClickInTheKindsModeSelectsTheMarkerAndBindsItsPanel) {
    Mode(eMapEditKind::Building);
    ClickBuilding1(29.0f);
    EXPECT_EQ(View().SelectedId(eMapEditKind::Building), 1);
    EXPECT_TRUE(View().MarkerOf(eMapEditKind::Building, 1)->IsSelect());
    Element_MapEdit_BuildingGroup& panel = *Host().ElementBuildingGroup();
    EXPECT_EQ(panel.ID, 1);
    EXPECT_TRUE(panel.Bound());
    EXPECT_EQ(panel.InputFieldPosX->GetText(), "-2");
    EXPECT_EQ(panel.InputFieldPosY->GetText(), "1");
}

TEST_F(MapEditMarkerTest, AReleaseThirtyPixelsAwayIsNoClick) {
    Mode(eMapEditKind::Building);
    ClickBuilding1(30.0f);
    EXPECT_EQ(View().SelectedId(eMapEditKind::Building), -1);
    EXPECT_FALSE(Host().ElementBuildingGroup()->Bound());
}

TEST_F(MapEditMarkerTest, AClickInAnotherKindsModeDoesNothing) {
    Mode(eMapEditKind::Area);
    // With the areas hidden, no area marker can take the press instead of the building, so it is
    // the mode that stops the click.
    View().ShowElement(eMapEditKind::Area, false);
    ClickBuilding1(0.0f);
    EXPECT_EQ(View().SelectedId(eMapEditKind::Building), -1);
    EXPECT_FALSE(Host().ElementBuildingGroup()->Bound());
}

TEST_F(MapEditMarkerTest, ASelectedMarkerIsDraggedAndItsDropWritesThePositionButNotTheOwningArea) {
    Mode(eMapEditKind::Building);
    // A drag moves only a selected marker, so this click has to come first.
    ClickBuilding1(0.0f);
    const int areaBefore = Store::Get_BuildingSettings()->Find(1)->AreaID;
    Drag(ScreenOfMap({-2.0f, 1.0f}), {300.0f, 100.0f});
    const BuildingSetting& moved = *Store::Get_BuildingSettings()->Find(1);
    // At 100 pixels to a unit the drag is 3 right and 1 up: -2 + 3 = 1 and 1 + 1 = 2.
    EXPECT_NEAR(moved.Pos.x, 1.0f, 1e-3f);
    EXPECT_NEAR(moved.Pos.y, 2.0f, 1e-3f);
    EXPECT_EQ(moved.AreaID, areaBefore) << "owning areas are set only when saving";
    EXPECT_TRUE(View().MarkerOf(eMapEditKind::Building, 1)->IsSelect()) << "selected again after the rebuild";
    EXPECT_FALSE(EditorPointer::Confined()) << "the cursor is released after the drop";
}

TEST_F(MapEditMarkerTest, ADragOnAnUnselectedMarkerMovesAndWritesNothing) {
    Mode(eMapEditKind::Building);
    int events = 0;
    // Declared after the counter it captures by reference, so it is destroyed before it.
    engine::ScopedConnection counting = Store::OnBuildingChange().Connect([&] { ++events; });
    Drag(ScreenOfMap({-2.0f, 1.0f}), {300.0f, 100.0f});
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(1)->Pos, (engine::Vector2{-2.0f, 1.0f}));
    EXPECT_EQ(events, 0);
}

TEST_F(MapEditMarkerTest, MarkersKeepTheirMapPlacesAndScaleWithTheZoom) {
    // MathCameraSize takes a change and not a size, hence the difference to 10.8.
    Controller().MathCameraSize(10.8f - Controller().CameraMain->OrthographicSize());
    StepFrame();
    const MapEditMarker& marker = *View().MarkerOf(eMapEditKind::Building, 1);
    EXPECT_FLOAT_EQ(marker.RectTransformThis().LocalScale().x, 0.5f);
    const engine::Vector2 place = marker.RectTransformThis().AnchoredPosition();
    // At scale 0.5 a map unit takes 50 pixels: -2 gives -100 and 1 gives 50.
    EXPECT_NEAR(place.x, -100.0f, 0.01f);
    EXPECT_NEAR(place.y, 50.0f, 0.01f);
}

class AreaResizeByHandleTest : public MapEditMarkerTest {
protected:
    // Adds an area through the panel: 1 by 1 at the centre of the view, selected.
    void AddArea() {
        Mode(eMapEditKind::Area);
        Host().ElementAreaGroup()->ClickAdd();
        StepFrame();
        added = Host().ElementAreaGroup()->ID;
    }
    int added = -1;
};

TEST_F(AreaResizeByHandleTest, TheCornerHandleResizesTheSelectedAreaAndKeepsTheOppositeCorner) {
    AddArea();
    ASSERT_EQ(added, 6);
    ASSERT_TRUE(View().MarkerOf(eMapEditKind::Area, added)->IsSelect());
    // Corner 4 (bottom-right) of the 1 by 1 area at the origin, dragged 1 right and 1 down.
    Drag(ScreenOfMap({0.5f, -0.5f}), {100.0f, -100.0f});
    // The right edge goes from 0.5 to 1.5 and the bottom from -0.5 to -1.5 while left and top
    // stay, so the size is 2 by 2 and the centre moves by half the drag.
    const AreaSetting& area = *Store::Get_AreaSettings()->Find(added);
    EXPECT_NEAR(area.Size.x, 2.0f, 1e-3f);
    EXPECT_NEAR(area.Size.y, 2.0f, 1e-3f);
    EXPECT_NEAR(area.Pos.x, 0.5f, 1e-3f);
    EXPECT_NEAR(area.Pos.y, -0.5f, 1e-3f);
}

TEST_F(AreaResizeByHandleTest, ASideDraggedPastTheOppositeOneIsStoredWithAPositiveSize) {
    AddArea();
    // The left edge, dragged 2 units right: past the right edge.
    Drag(ScreenOfMap({-0.5f, 0.0f}), {200.0f, 0.0f});
    // The left edge ends at 1.5, past the right one at 0.5, so the two swap roles: extent 1.5 -
    // 0.5 = 1, centre (0.5 + 1.5) / 2 = 1.
    const AreaSetting& area = *Store::Get_AreaSettings()->Find(added);
    EXPECT_NEAR(area.Size.x, 1.0f, 1e-3f) << "the extent, not -1";
    EXPECT_NEAR(area.Size.y, 1.0f, 1e-3f);
    EXPECT_NEAR(area.Pos.x, 1.0f, 1e-3f);
}

TEST_F(AreaResizeByHandleTest, ZoomedOutTheCornerHandleStaysUnderThePointer) {
    AddArea();
    Controller().MathCameraSize(10.8f - Controller().CameraMain->OrthographicSize());
    StepFrame();
    ASSERT_FLOAT_EQ(Controller().ScaleRatioReverse(), 0.5f);
    // The camera converts the corner at the present zoom, so the press lands where the handle is
    // now drawn.
    const engine::Vector3 corner = Controller().CameraMain->WorldToScreenPoint({0.5f, -0.5f, 0.0f});
    // 100 pixels at half the zoom: 2 map units right and 2 down.
    Drag({corner.x, corner.y}, {100.0f, -100.0f});
    const AreaSetting& area = *Store::Get_AreaSettings()->Find(added);
    // The right edge at 0.5 + 2 = 2.5 and the left at -0.5 give width 3 and centre 1; top and
    // bottom mirror this.
    EXPECT_NEAR(area.Size.x, 3.0f, 1e-3f);
    EXPECT_NEAR(area.Size.y, 3.0f, 1e-3f);
    EXPECT_NEAR(area.Pos.x, 1.0f, 1e-3f) << "the left side stays at -0.5";
    EXPECT_NEAR(area.Pos.y, -1.0f, 1e-3f) << "the top side stays at 0.5";
}

TEST_F(AreaResizeByHandleTest, HandlesOfAnUnselectedAreaChangeNothing) {
    AddArea();
    // An id of -1 selects no area.
    View().SelectElementArea(-1);
    Drag(ScreenOfMap({0.5f, -0.5f}), {100.0f, -100.0f});
    EXPECT_EQ(Store::Get_AreaSettings()->Find(added)->Size, (engine::Vector2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace mapeditor_test

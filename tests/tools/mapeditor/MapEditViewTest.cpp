/*
 * Boots the whole editor scene headless and checks that the markers on the map view follow the
 * document store. The tests load layout 0, change settings through the store or select through the
 * view, and then read the markers back. Store changes reach the markers only through a rebuild at
 * the end of a frame, so a test must step a frame between a store write and the check on it.
 * Selection, visibility and the level preview go to the view directly and are checked at once.
 */
#include <gtest/gtest.h>

#include "core/pool/PoolSystem.h"
#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/view/Element_MapEdit_Area.h"
#include "tools/mapeditor/view/Element_MapEdit_Building.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

class MapEditViewTest : public EditorFixture {
protected:
    // Keeps the view's own order and any repeats, so one comparison with a table's Keys() catches
    // a missing marker, a duplicate and a wrong order together.
    std::vector<int> MarkerIds(eMapEditKind kind) {
        std::vector<int> ids;
        for (const auto& marker : View().Markers(kind))
            ids.push_back(marker->ID);
        return ids;
    }
};

TEST_F(MapEditViewTest, LoadingBuildsOneMarkerPerElementInTheStoresOrderForEveryLayer) {
    LoadLayout(0);
    const MapData& map = *Store::Document();
    EXPECT_EQ(MarkerIds(eMapEditKind::Area), map.AreaSettings.Keys());
    EXPECT_EQ(MarkerIds(eMapEditKind::Building), map.BuildingSettings.Keys());
    EXPECT_EQ(MarkerIds(eMapEditKind::HuntArea), map.HuntAreaSetting.Keys());
    EXPECT_EQ(MarkerIds(eMapEditKind::DramaPoint), map.DramaPointSettings.Keys());
    EXPECT_EQ(MarkerIds(eMapEditKind::AreaPoint), map.AreaPointSettings.Keys());
    EXPECT_EQ(MarkerIds(eMapEditKind::GameTaskPoint), map.GameTaskPointSettings.Keys());
    // Markers stand at their map places on the canvas: 100 units a map unit at the start.
    const MapEditMarker* building = View().MarkerOf(eMapEditKind::Building, 1);
    const engine::Vector2 place = building->RectTransformThis().AnchoredPosition();
    // The expected place is computed from the loaded document, so moving building 1 in the sample
    // does not break the test.
    EXPECT_NEAR(place.x, map.BuildingSettings.Find(1)->Pos.x * 100.0f, 0.01f);
    EXPECT_NEAR(place.y, map.BuildingSettings.Find(1)->Pos.y * 100.0f, 0.01f);
    // An area of Size (6, 4) is 600 by 100 x 4 before the marker's scale.
    const MapEditMarker* area = View().MarkerOf(eMapEditKind::Area, 1);
    EXPECT_EQ(area->RectTransformThis().SizeDelta(), (engine::Vector2{600.0f, 400.0f}));
}

TEST_F(MapEditViewTest, ManyChangesInOneFrameRebuildEachLayerOnceAtItsEnd) {
    LoadLayout(0);
    // Loading has already rebuilt the layers, so only the difference from this count is
    // meaningful.
    const long long before = View().RebuildCount();
    for (int i = 0; i < 40; ++i) {
        BuildingSetting building;
        building.ID = 100 + i;
        building.Pos = {static_cast<float>(i % 8), 0.0f};
        Store::Set_BuildingSettings(building.ID, building);
    }
    // Edits a copy and hands it back through the setter. The setter is what tells the view that
    // the layer changed.
    AreaSetting area = *Store::Get_AreaSettings()->Find(1);
    area.Name = "renamed";
    Store::Set_AreaSettings(1, area);
    // Must be asked before the frame is stepped, as the pending rebuild runs in that frame.
    EXPECT_TRUE(View().RebuildPending());
    EXPECT_EQ(View().RebuildCount(), before) << "nothing is rebuilt inside the store's operations";
    StepFrame();
    // 41 writes give 2 rebuilds: 40 building writes share one and the single area write has its
    // own.
    EXPECT_EQ(View().RebuildCount(), before + 2) << "one rebuild for the buildings, one for the areas";
    // Merging the rebuilds must not lose a change: the one rebuild has to show every building
    // written before it.
    EXPECT_EQ(View().Markers(eMapEditKind::Building).size(), Store::Get_BuildingSettings()->size());
}

TEST_F(MapEditViewTest, ALaterRebuildOfALayerSupersedesOneStillUnderwayAndLeavesNoDuplicates) {
    LoadLayout(0);
    // Two rebuilds of the building layer started back to back: the first stops at its first marker.
    engine::Task<void> first = View().RefreshElement(eMapEditKind::Building);
    engine::Task<void> second = View().RefreshElement(eMapEditKind::Building);
    // The superseded rebuild must complete as well. If it were left hanging, the wait would fail
    // here.
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_EQ(MarkerIds(eMapEditKind::Building), Store::Get_BuildingSettings()->Keys());
    const std::string key = PoolSystem::Key(eBundle::ElementUI, "Element_MapEdit_Building");
    size_t active = 0;
    // Comparing ids does not show whether a marker is switched on, so the active ones are counted
    // separately.
    for (const auto& marker : View().Markers(eMapEditKind::Building))
        active += marker->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, Store::Get_BuildingSettings()->size());
    (void)key;
}

TEST_F(MapEditViewTest, TheSelectionSurvivesRebuildsAndOnlyItsKindIsTouched) {
    LoadLayout(0);
    View().SelectElementBuilding(3);
    // Each kind has its own selected id: choosing area 2 leaves building 3 selected.
    View().SelectElementArea(2);
    BuildingSetting building = *Store::Get_BuildingSettings()->Find(3);
    // The move only serves to change the building layer and so force its rebuild while building 3
    // is selected.
    building.Pos.x += 1.0f;
    Store::Set_BuildingSettings(3, building);
    StepFrame();
    for (const auto& marker : View().Markers(eMapEditKind::Building))
        EXPECT_EQ(marker->IsSelect(), marker->ID == 3) << marker->ID;
    // An id of -1 clears the selection of this kind.
    View().SelectElementBuilding(-1);
    for (const auto& marker : View().Markers(eMapEditKind::Building))
        EXPECT_FALSE(marker->IsSelect());
    EXPECT_TRUE(View().MarkerOf(eMapEditKind::Area, 2)->IsSelect()) << "the areas keep theirs";
    // A selected id without an element marks nothing and stays recorded.
    View().SelectElementBuilding(77);
    // Building 77 arrives after it was selected. The rebuild that creates its marker must apply
    // the recorded id, with no second select call.
    BuildingSetting later;
    later.ID = 77;
    Store::Set_BuildingSettings(77, later);
    StepFrame();
    EXPECT_TRUE(View().MarkerOf(eMapEditKind::Building, 77)->IsSelect());
}

TEST_F(MapEditViewTest, HidingALayerHidesItsMarkersButKeepsItsSelection) {
    LoadLayout(0);
    View().SelectElementBuilding(1);
    View().ShowElement(eMapEditKind::Building, false);
    EXPECT_FALSE(View().MarkerOf(eMapEditKind::Building, 1)->GetGameObject().ActiveInHierarchy());
    // Read while the layer is still hidden, so a selection that was dropped and restored on
    // showing would be noticed.
    EXPECT_EQ(View().SelectedId(eMapEditKind::Building), 1);
    View().ShowElement(eMapEditKind::Building, true);
    EXPECT_TRUE(View().MarkerOf(eMapEditKind::Building, 1)->IsSelect());
}

TEST_F(MapEditViewTest, TheSelectedAreaDrawsALineToEachAreaItRequiresThatHasAMarker) {
    LoadLayout(0);
    // Area 4 requires areas 2 and 3; 9 has no marker.
    AreaSetting area = *Store::Get_AreaSettings()->Find(4);
    // The id without a marker sits in the middle, so the test shows that it is skipped and does
    // not end the list: three ids give two lines, to 2 and 3.
    area.NeedAreaIDList = {2, 9, 3};
    Store::Set_AreaSettings(4, area);
    StepFrame();
    // The cast relies on the kind asked for: markers of the Area kind are Element_MapEdit_Area. No
    // frame is stepped from here on, so the lines must appear and vanish within the select calls
    // themselves.
    auto* marker = static_cast<Element_MapEdit_Area*>(View().MarkerOf(eMapEditKind::Area, 4));
    EXPECT_TRUE(marker->NeedUnlockLines.empty()) << "only the selected area shows lines";
    View().SelectElementArea(4);
    // Stops the test on a wrong count, because the next line indexes the list.
    ASSERT_EQ(marker->NeedUnlockLines.size(), 2u);
    // Compares addresses: the line has to end at area 2's own transform, not at a copy of its
    // position.
    EXPECT_EQ(marker->NeedUnlockLines[0]->To(), &View().MarkerOf(eMapEditKind::Area, 2)->RectTransformThis());
    View().SelectElementArea(-1);
    EXPECT_TRUE(marker->NeedUnlockLines.empty());
}

TEST_F(MapEditViewTest, AnAreaShowsOneCellPerNeedAndItsRankColour) {
    LoadLayout(0);
    AreaSetting area = *Store::Get_AreaSettings()->Find(3);
    // The second need has a count of 0 and must still get a cell, reading "x0".
    area.NeedItems = {{100000, 3}, {200001, 0}};
    area.AreaRank = eAreaRank::R3;
    Store::Set_AreaSettings(3, area);
    StepFrames(2);
    auto* marker = static_cast<Element_MapEdit_Area*>(View().MarkerOf(eMapEditKind::Area, 3));
    ASSERT_EQ(marker->Element_MapEdit_Area_NeedItems.size(), 2u);
    EXPECT_EQ(marker->Element_MapEdit_Area_NeedItems[0]->TextItemCount->GetText(), "x3");
    EXPECT_EQ(marker->Element_MapEdit_Area_NeedItems[1]->TextItemCount->GetText(), "x0");
    EXPECT_EQ(marker->ImageFill->GetColor(), (engine::Color{0.0f, 0.0f, 1.0f, 0.5f}));
}

TEST_F(MapEditViewTest, TheBuildingLevelPreviewIsTheMarkersOwnAndOutlivesRebuilds) {
    LoadLayout(0);
    View().ChangeBuildingLevel(2, 3);
    auto* marker = static_cast<Element_MapEdit_Building*>(View().MarkerOf(eMapEditKind::Building, 2));
    EXPECT_EQ(marker->BuildingLevel, 3);
    // The setting goes back with the values it already had. The write is there to have the
    // building layer rebuilt.
    Store::Set_BuildingSettings(2, *Store::Get_BuildingSettings()->Find(2));
    StepFrame();
    // Looked up again because a rebuild may give building 2 another marker object, which would
    // leave the earlier pointer out of date.
    marker = static_cast<Element_MapEdit_Building*>(View().MarkerOf(eMapEditKind::Building, 2));
    EXPECT_EQ(marker->BuildingLevel, 3);
    // A level change for another id, 999, must leave building 2's marker as it was.
    View().ChangeBuildingLevel(999, 2);
    EXPECT_EQ(marker->TextType->GetText(), "Campfire");
}

}  // namespace
}  // namespace mapeditor_test

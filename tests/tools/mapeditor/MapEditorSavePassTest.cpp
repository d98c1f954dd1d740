/*
 * Checks the pass that prepares a document for saving: it gives each placed element the id of the
 * area that holds it and drops references to things that do not exist. The tests use the store
 * alone, without a scene, starting from two areas that share an edge. They write elements through
 * the store's setters, run the pass or one of its steps, and fetch the settings again to see what
 * was stored.
 */
#include <gtest/gtest.h>

#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/store/MapEditorSavePass.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

class MapEditorSavePassTest : public StoreFixture {
protected:
    void SetUp() override {
        // The base must come first: it sets the layout folder that the load below reads from.
        StoreFixture::SetUp();
        // Nothing in this fixture writes a file for layout 1, and the load still has to succeed.
        ASSERT_TRUE(Store::Load(1));
        // Area 1 covers x -1..1, y -1..1; area 2 (listed second) x 1..3, y -1..1.
        Area(1, {0.0f, 0.0f}, {2.0f, 2.0f});
        Area(2, {2.0f, 0.0f}, {2.0f, 2.0f});
    }
    // pos is the centre of the rectangle and size its full width and height. Using an id that is
    // already present changes that area, which a later test does to reshape areas 1 and 2.
    static void Area(int id, engine::Vector2 pos, engine::Vector2 size) {
        AreaSetting area;
        area.ID = id;
        area.Pos = pos;
        area.Size = size;
        Store::Set_AreaSettings(id, area);
    }
};

TEST_F(MapEditorSavePassTest, ThePointsAreaIsTheFirstWhoseRectangleHoldsItEdgesIncluded) {
    // An area reaches half its size to each side of its centre, so area 2 ends at x = 2 + 1 = 3: 3
    // is inside and 3.01 is not. The answer -1 means that no area holds the point.
    const struct {
        engine::Vector2 point;
        int area;
    } cases[] = {
        {{0.0f, 0.0f}, 1},   {{-1.0f, 1.0f}, 1}, {{1.0f, 0.0f}, 1} /* the shared edge: the first listed */,
        {{1.5f, 0.5f}, 2},   {{3.0f, -1.0f}, 2}, {{3.01f, 0.0f}, -1},
        {{0.0f, 1.01f}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapEditorSavePass::PosInArea(c.point.x, c.point.y), c.area)
            << c.point.x << ", " << c.point.y;
}

TEST_F(MapEditorSavePassTest, AnAreaWithANegativeSizeFromAnOlderDocumentStillHoldsItsRectangle) {
    // The rectangle is x 9..11 and y 9..11. Taken with its sign, the half size of -1 would ask for
    // x >= 11 and x <= 9 at once, and no point could match.
    Area(3, {10.0f, 10.0f}, {-2.0f, -2.0f});
    EXPECT_EQ(MapEditorSavePass::PosInArea(10.5f, 9.5f), 3);
}

TEST_F(MapEditorSavePassTest, EveryElementGetsItsOwningAreaStoredOnceEach) {
    BuildingSetting inside;
    inside.ID = 4;
    inside.Pos = {2.5f, 0.0f};
    Store::Set_BuildingSettings(4, inside);
    BuildingSetting outside;
    outside.ID = 5;
    outside.Pos = {9.0f, 9.0f};
    // Starts with an area id that is out of date, so the -1 expected below proves that the pass
    // overwrites it.
    outside.AreaID = 7;
    Store::Set_BuildingSettings(5, outside);
    DramaPointSetting story;
    story.ID = 0;
    story.Pos = {0.5f, 0.5f};
    Store::Set_DramaPointSettings(0, story);
    int buildingEvents = 0;
    // Connected only after the two buildings are written, so their own announcements are not
    // counted. The counter is declared first and therefore outlives the connection that refers to
    // it.
    engine::ScopedConnection counting = Store::OnBuildingChange().Connect([&] { ++buildingEvents; });
    MapEditorSavePass::Run();
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(4)->AreaID, 2);
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(5)->AreaID, -1) << "outside every area";
    EXPECT_EQ(Store::Get_DramaPointSettings()->Find(0)->AreaID, 1);
    EXPECT_EQ(buildingEvents, 2) << "one announcement per building";
}

// Areas wider than high and higher than wide (the sample island's first area is 6 x 4): each side
// keeps its own half, for the lookup and for every kind the save pass places.
TEST_F(MapEditorSavePassTest, AnAreaThatIsNotSquareHoldsItsOwnWidthAndHeight) {
    // Area 1: x -3..3, y -2..2. Area 2: x 9..11, y -3..3.
    Area(1, {0.0f, 0.0f}, {6.0f, 4.0f});
    Area(2, {10.0f, 0.0f}, {2.0f, 6.0f});
    // The points between the two half sizes tell the axes apart. (2.5, 0) is inside area 1 through
    // its half width of 3 and would fall outside with the half height of 2; (0, 2.5) is the
    // reverse.
    const struct {
        engine::Vector2 point;
        int area;
    } cases[] = {
        {{2.5f, 0.0f}, 1},  {{-3.0f, -2.0f}, 1}, {{0.0f, 2.5f}, -1},  {{0.0f, -2.01f}, -1},
        {{10.0f, 2.5f}, 2}, {{9.0f, -3.0f}, 2},  {{11.5f, 0.0f}, -1}, {{10.0f, 3.01f}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapEditorSavePass::PosInArea(c.point.x, c.point.y), c.area)
            << c.point.x << ", " << c.point.y;

    // The whole pass: one element of each kind where only the right side's half places it.
    BuildingSetting building;
    building.ID = 1;
    building.Pos = {2.5f, 0.0f};
    Store::Set_BuildingSettings(1, building);
    BuildingSetting beyond;
    beyond.ID = 2;
    beyond.Pos = {0.0f, 2.5f};
    // Set to area 1 beforehand, as is area 2 for the area point below, so that -1 can only come
    // from the pass.
    beyond.AreaID = 1;
    Store::Set_BuildingSettings(2, beyond);
    HuntAreaSetting hunt;
    hunt.ID = 0;
    hunt.Pos = {10.0f, 2.5f};
    Store::Set_HuntAreaSettings(0, hunt);
    DramaPointSetting story;
    story.ID = 0;
    story.Pos = {-2.9f, 1.9f};
    Store::Set_DramaPointSettings(0, story);
    AreaPointSetting point;
    point.ID = 0;
    point.Pos = {11.5f, 0.0f};
    point.AreaID = 2;
    Store::Set_AreaPointSettings(0, point);
    GameTaskPointSetting task;
    task.ID = 0;
    // Offset from area 2's centre by -0.5 and -2.5, which fits its halves of 1 and 3 but not the
    // same halves exchanged.
    task.Pos = {9.5f, -2.5f};
    Store::Set_GameTaskPointSettings(0, task);
    MapEditorSavePass::Run();
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(1)->AreaID, 1);
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(2)->AreaID, -1) << "above the wide area";
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(0)->AreaID, 2);
    EXPECT_EQ(Store::Get_DramaPointSettings()->Find(0)->AreaID, 1);
    EXPECT_EQ(Store::Get_AreaPointSettings()->Find(0)->AreaID, -1) << "beside the tall area";
    EXPECT_EQ(Store::Get_GameTaskPointSettings()->Find(0)->AreaID, 2);
}

TEST_F(MapEditorSavePassTest, ReferencesThatPointNowhereAreDroppedInOrder) {
    AreaSetting area = *Store::Get_AreaSettings()->Find(2);
    // Only areas 1 and 2 exist, so 9 and 4 go. The area's own id, 2, is kept because it does
    // exist.
    area.NeedAreaIDList = {9, 1, 2, 4};
    area.NeedItems = {{999999, 1}, {100000, 2}};
    // The valid ids are not in sorted order and have an unknown one between them, so the result
    // shows that removal keeps the order.
    area.RandomChooseEventIDList = {"OE_0_2", "OE_X", "OE_0_1"};
    Store::Set_AreaSettings(2, area);
    HuntAreaSetting hunt;
    hunt.ID = 0;
    hunt.ChooseEventIDList = {"nope", "OE_0_1"};
    Store::Set_HuntAreaSettings(0, hunt);
    // The two clean-up steps are called directly, so this test does not depend on the placing of
    // elements.
    MapEditorSavePass::MathAreaWrongData();
    MapEditorSavePass::MathHuntAreaWrongData();
    // Fetched after the clean-up, so that it reads what the steps stored and not the copy edited
    // above.
    const AreaSetting& cleaned = *Store::Get_AreaSettings()->Find(2);
    EXPECT_EQ(cleaned.NeedAreaIDList, (std::vector<int>{1, 2}));
    EXPECT_EQ(cleaned.NeedItems, (std::vector<ItemValueStateData>{{100000, 2}}));
    EXPECT_EQ(cleaned.RandomChooseEventIDList, (std::vector<std::string>{"OE_0_2", "OE_0_1"}));
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(0)->ChooseEventIDList,
              (std::vector<std::string>{"OE_0_1"}));
}

}  // namespace
}  // namespace mapeditor_test

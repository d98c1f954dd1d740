#include <gtest/gtest.h>

#include "tests/tools/mapeditor/MapEditorFixture.h"
#include "tools/mapeditor/store/MapEditorSavePass.h"

namespace mapeditor_test {
namespace {

using Store = MapDataEditorSystem;

class MapEditorSavePassTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        ASSERT_TRUE(Store::Load(1));
        // Area 1 covers x -1..1, y -1..1; area 2 (listed second) x 1..3, y -1..1.
        Area(1, {0.0f, 0.0f}, {2.0f, 2.0f});
        Area(2, {2.0f, 0.0f}, {2.0f, 2.0f});
    }
    static void Area(int id, engine::Vector2 pos, engine::Vector2 size) {
        AreaSetting area;
        area.ID = id;
        area.Pos = pos;
        area.Size = size;
        Store::Set_AreaSettings(id, area);
    }
};

TEST_F(MapEditorSavePassTest, ThePointsAreaIsTheFirstWhoseRectangleHoldsItEdgesIncluded) {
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
    outside.AreaID = 7;
    Store::Set_BuildingSettings(5, outside);
    DramaPointSetting story;
    story.ID = 0;
    story.Pos = {0.5f, 0.5f};
    Store::Set_DramaPointSettings(0, story);
    int buildingEvents = 0;
    engine::ScopedConnection counting = Store::OnBuildingChange().Connect([&] { ++buildingEvents; });
    MapEditorSavePass::Run();
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(4)->AreaID, 2);
    EXPECT_EQ(Store::Get_BuildingSettings()->Find(5)->AreaID, -1) << "outside every area";
    EXPECT_EQ(Store::Get_DramaPointSettings()->Find(0)->AreaID, 1);
    EXPECT_EQ(buildingEvents, 2) << "one announcement per building";
}

TEST_F(MapEditorSavePassTest, ReferencesThatPointNowhereAreDroppedInOrder) {
    AreaSetting area = *Store::Get_AreaSettings()->Find(2);
    area.NeedAreaIDList = {9, 1, 2, 4};
    area.NeedItems = {{999999, 1}, {100000, 2}};
    area.RandomChooseEventIDList = {"OE_0_2", "OE_X", "OE_0_1"};
    Store::Set_AreaSettings(2, area);
    HuntAreaSetting hunt;
    hunt.ID = 0;
    hunt.ChooseEventIDList = {"nope", "OE_0_1"};
    Store::Set_HuntAreaSettings(0, hunt);
    MapEditorSavePass::MathAreaWrongData();
    MapEditorSavePass::MathHuntAreaWrongData();
    const AreaSetting& cleaned = *Store::Get_AreaSettings()->Find(2);
    EXPECT_EQ(cleaned.NeedAreaIDList, (std::vector<int>{1, 2}));
    EXPECT_EQ(cleaned.NeedItems, (std::vector<ItemValueStateData>{{100000, 2}}));
    EXPECT_EQ(cleaned.RandomChooseEventIDList, (std::vector<std::string>{"OE_0_2", "OE_0_1"}));
    EXPECT_EQ(Store::Get_HuntAreaSettings()->Find(0)->ChooseEventIDList,
              (std::vector<std::string>{"OE_0_1"}));
}

}  // namespace
}  // namespace mapeditor_test

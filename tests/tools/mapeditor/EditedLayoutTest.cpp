#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/assets/ResourceStation.h"
#include "core/settings/BaseSetting.h"
#include "data/map/MapDataSystem.h"
#include "engine/storage/AssetCatalogue.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"

namespace mapeditor_test {
namespace {

namespace fs = std::filesystem;

// After the scripted editor run (CTest runs it first and names its content folder in
// BRIM_EDITED_CONTENT): the game itself loads that content folder, where the editor saved layout 0 by
// default.
class EditedLayoutTest : public engine::HeadlessFixture {};

TEST_F(EditedLayoutTest, TheGameLoadsTheEditedLayoutWithTheBuildingAtItsNewPlace) {
    const char* edited = std::getenv("BRIM_EDITED_CONTENT");
    ASSERT_NE(edited, nullptr) << "runs after the scripted editor run, which CTest starts first "
                                  "(ctest -R EditedLayoutTest) and whose folder it names";
    const fs::path content = edited;
    engine::Resources::SetRoot(content);
    engine::AssetCatalogue::ResetMain();
    BaseSetting::Instance().unlockClanCount = 1;

    auto load = MapDataSystem::Instance().InitMapData();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.IsSucceeded());
    const MapData* map = MapDataSystem::Instance().GetMapData(0);
    ASSERT_NE(map, nullptr);
    // The script dragged building 1 from (-2, 1) three units right and one up.
    const BuildingSetting* building = map->BuildingSettings.Find(1);
    ASSERT_NE(building, nullptr);
    EXPECT_NEAR(building->Pos.x, 1.0f, 1e-3f);
    EXPECT_NEAR(building->Pos.y, 2.0f, 1e-3f);
    // It added area 6, resized it to 2 by 2 around (0.5, -0.5) and made it need item 100000 five times.
    const AreaSetting* area = map->AreaSettings.Find(6);
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(area->Size.x, 2.0f, 1e-3f);
    EXPECT_NEAR(area->Size.y, 2.0f, 1e-3f);
    EXPECT_NEAR(area->Pos.x, 0.5f, 1e-3f);
    EXPECT_NEAR(area->Pos.y, -0.5f, 1e-3f);
    EXPECT_EQ(area->NeedItems, (std::vector<ItemValueStateData>{{100000, 5}}));
    EXPECT_EQ(map->ID, 0);
    const auto seed = MapDataSystem::Instance().GetIslandSeedLayout(0);
    ASSERT_TRUE(seed.has_value());
    EXPECT_EQ(seed->Areas.size(), 6u);
    EXPECT_TRUE(fs::exists(content / "TextAsset/GdataJson/MapDataGroup.json"));
}

}  // namespace
}  // namespace mapeditor_test

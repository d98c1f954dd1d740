/*
 * Checks how map documents become MapData and how MapDataSystem loads a numbered set of them. The
 * parse tests hand text to MapData::Parse and look at the map or the error. The system tests set
 * the number of islands, put texts into a TextAssetSource, start InitMapData and step frames until
 * the task ends, then ask for maps by index. Settings, resource source and map system are reached
 * through static calls, so count and texts must be in place before a load starts.
 */
#include <gtest/gtest.h>

#include "core/assets/ResourceStation.h"
#include "core/settings/BaseSetting.h"
#include "data/map/MapDataSystem.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/data/map/TextAssetSource.h"

namespace map_test {
namespace {

TEST(MapDataParseTest, MembersMatchWithoutCaseAndMissingOnesKeepTheirDefaults) {
    // The last two arguments stand in for what the document lacks: 2 becomes the ID and "1.0.1f0"
    // the Version. The unknown member must not make the parse fail.
    const auto parsed = MapData::Parse(R"({
        "mapbackgroundid": 4, "Unknown": [1, 2],
        "AREASETTINGS": {"4": {"id": 4, "pos": {"X": 1.5, "y": -2, "z": 9}, "arearank": 2, "needitems": [{"id": 7, "cnt": 3}]},
                         "6": {"Size": {"x": 5}}},
        "HuntAreaSetting": {"9": {"AreaID": 4, "areasearchpointdatas": {"300002": {"InPoolCount1": 3}}}},
        "buildingsettings": {"2": {"BuildingType": 1}},
        "GameTaskPointSettings": {"1": {"gametaskid": "GT_1"}}
    })",
                                       2, "1.0.1f0");
    ASSERT_TRUE(parsed.map.has_value()) << parsed.error;
    const MapData& map = *parsed.map;
    EXPECT_EQ(map.ID, 2) << "a document without ID keeps the island id";
    EXPECT_EQ(map.Version, "1.0.1f0");
    EXPECT_EQ(map.MapBackgroundID, 4);

    const AreaSetting& area = *map.AreaSettings.Find(4);
    // 1.5 and -2 are exact in binary floating point, so comparing for equality holds. The
    // document's extra z must not upset the parse.
    EXPECT_EQ(area.Pos.x, 1.5f);
    EXPECT_EQ(area.Pos.y, -2.0f);
    // Area 4 has no Size in the document, so both components show the default of 2.
    EXPECT_EQ(area.Size.x, 2.0f);
    EXPECT_EQ(area.Size.y, 2.0f);
    EXPECT_EQ(area.SearchPointID, 300000);
    EXPECT_EQ(area.AreaRank, eAreaRank::R2);
    ASSERT_EQ(area.NeedItems.size(), 1u);
    EXPECT_EQ(area.NeedItems[0], ItemValueStateData(7, 3));

    const AreaSetting& partial = *map.AreaSettings.Find(6);
    EXPECT_EQ(partial.ID, 6) << "an element without ID takes its key";
    EXPECT_EQ(partial.Size.x, 5.0f);
    // Defaults hold per component: the document gives Size with x 5 alone, so y keeps 2.
    EXPECT_EQ(partial.Size.y, 2.0f);

    const HuntAreaSetting& hunt = *map.HuntAreaSetting.Find(9);
    EXPECT_EQ(hunt.AdvantageAttribute, eCharacterAttributeType::Strength);
    EXPECT_FALSE(hunt.Hide);
    // The rule that a key serves as ID reaches nested maps too: this point's element holds
    // InPoolCount1 and no ID.
    EXPECT_EQ(hunt.AreaSearchPointDatas.Find(300002)->ID, 300002);
    EXPECT_EQ(hunt.AreaSearchPointDatas.Find(300002)->InPoolCount1, 3);
    EXPECT_EQ(map.BuildingSettings.Find(2)->BuildingType, BuildingSetting::Type_Campfire);
    EXPECT_EQ(map.GameTaskPointSettings.Find(1)->GameTaskID, "GT_1");
}

TEST(MapDataParseTest, TextThatIsNoJsonObjectGivesNothing) {
    // Cut-off JSON, then two valid JSON values that are not objects, then no text; for each, the
    // error must say something and the map must be absent.
    for (const char* text : {"{\"ID\": 1", "[]", "12", ""}) {
        const auto parsed = MapData::Parse(text, 0, "");
        EXPECT_FALSE(parsed.map.has_value()) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

TEST(MapDataParseTest, TheSampleIslandReadsWithItsAreasSitesAndHuntingAreas) {
    engine::Resources::SetRoot(BRIM_CONTENT_DIR);
    auto text = engine::Resources::LoadText("TextAsset/MapData_0.json");
    ASSERT_TRUE(text.has_value());
    const auto parsed = MapData::Parse(*text, 0, "");
    ASSERT_TRUE(parsed.map.has_value()) << parsed.error;
    EXPECT_FALSE(parsed.map->AreaSettings.empty());
    EXPECT_FALSE(parsed.map->BuildingSettings.empty());
    EXPECT_FALSE(parsed.map->HuntAreaSetting.empty());
    // Must hold whether an area has its ID written out or takes it from its key.
    for (const auto& [key, area] : parsed.map->AreaSettings)
        EXPECT_EQ(area.ID, key);
}

class MapDataSystemTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        engine::HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        auto owned = std::make_unique<TextAssetSource>();
        // ResourceStation takes ownership next, so this borrowed pointer is how the tests add
        // texts and read load counts afterwards. It is valid while the station keeps this source.
        source = owned.get();
        ResourceStation::SetSource(std::move(owned));
    }
    // Must run before InitMapData: a count of 3 makes the load look for documents 0, 1 and 2.
    void Islands(int count) { BaseSetting::Instance().unlockClanCount = count; }

    TextAssetSource* source = nullptr;
};

TEST_F(MapDataSystemTest, LoadsEachIslandUnderItsIndexAndLogsMissingOnes) {
    Islands(3);
    source->texts["TextAsset/MapData_0.json"] = R"({"ID": 0, "AreaSettings": {"1": {"ID": 1}}})";
    source->texts["TextAsset/MapData_2.json"] = R"({"ID": 5})";

    auto load = MapDataSystem::Instance().InitMapData();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    // Document 1 is missing, which costs an error in the log and a null map but does not fail the
    // load.
    ASSERT_TRUE(load.IsSucceeded());

    MapDataSystem& maps = MapDataSystem::Instance();
    EXPECT_TRUE(maps.IsInit);
    ASSERT_NE(maps.GetMapData(0), nullptr);
    EXPECT_EQ(maps.GetMapData(0)->AreaSettings.size(), 1u);
    EXPECT_EQ(maps.GetMapData(1), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "MapData_1 Not Find!"));
    ASSERT_NE(maps.GetMapData(2), nullptr) << "found under its file's index";
    EXPECT_EQ(maps.GetMapData(2)->ID, 5);
    EXPECT_EQ(maps.GetMapData(3), nullptr);
    EXPECT_EQ(maps.GetIslandSeedLayout(0)->Areas.size(), 1u);
    EXPECT_FALSE(maps.GetIslandSeedLayout(1).has_value());
}

TEST_F(MapDataSystemTest, OneIslandLoadsOnlyTheFirstDocument) {
    Islands(1);
    source->texts["TextAsset/MapData_0.json"] = "{}";
    source->texts["TextAsset/MapData_1.json"] = "{}";
    auto load = MapDataSystem::Instance().InitMapData();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_EQ(source->loads["TextAsset/MapData_0.json"], 1);
    // Uses count because operator[] would insert the key. Document 1 does exist, so its not being
    // loaded comes from the island count.
    EXPECT_EQ(source->loads.count("TextAsset/MapData_1.json"), 0u);
}

TEST_F(MapDataSystemTest, TwoCallersDuringOneLoadShareItAndBothSeeTheLayouts) {
    Islands(2);
    source->texts["TextAsset/MapData_0.json"] = "{}";
    source->texts["TextAsset/MapData_1.json"] = "{}";
    // The gate holds loads back until SetResult, which keeps the first load running while the
    // second caller arrives.
    source->gate.emplace();

    MapDataSystem& maps = MapDataSystem::Instance();
    bool firstSaw = false;
    bool secondSaw = false;
    // A coroutine lambda's captures live in the lambda object, not in the coroutine frame, so
    // reader must outlive its tasks, as must the flags passed by reference. Declaring them before
    // the tasks ensures that.
    auto reader = [&maps](bool& saw) -> engine::Task<void> {
        co_await maps.InitMapData();
        saw = maps.GetMapData(0) != nullptr && maps.GetMapData(1) != nullptr;
    };
    auto first = reader(firstSaw);
    auto second = reader(secondSaw);
    StepFrames(3);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted()) << "the second caller waits for the running load";

    source->gate->SetResult();
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_TRUE(firstSaw);
    EXPECT_TRUE(secondSaw);
    EXPECT_EQ(maps.LoadRuns(), 1);
    EXPECT_EQ(source->loads["TextAsset/MapData_0.json"], 1);

    // No frame is stepped here, so the task must already be finished when the call returns.
    auto third = maps.InitMapData();
    EXPECT_TRUE(third.IsSucceeded()) << "a completed load returns at once";
    EXPECT_EQ(maps.LoadRuns(), 1);
}

// Unlike a missing document, a broken one ends the load: map 0 is kept, and map 2 stays absent
// although its text is valid.
TEST_F(MapDataSystemTest, ADocumentThatIsNoJsonFailsTheLoadAndKeepsTheOnesBefore) {
    Islands(3);
    source->texts["TextAsset/MapData_0.json"] = "{}";
    source->texts["TextAsset/MapData_1.json"] = "{ broken";
    source->texts["TextAsset/MapData_2.json"] = "{}";

    auto load = MapDataSystem::Instance().InitMapData();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsFaulted());
    MapDataSystem& maps = MapDataSystem::Instance();
    EXPECT_FALSE(maps.IsInit);
    EXPECT_NE(maps.GetMapData(0), nullptr);
    EXPECT_EQ(maps.GetMapData(2), nullptr);

    // The source still holds the broken text, so the second run must fail too; LoadRuns counts
    // failed runs as well.
    auto retry = maps.InitMapData();
    ASSERT_TRUE(StepUntil([&] { return retry.IsCompleted(); }));
    EXPECT_TRUE(retry.IsFaulted());
    EXPECT_EQ(maps.LoadRuns(), 2) << "after a failed load a later call tries again";
}

}  // namespace
}  // namespace map_test

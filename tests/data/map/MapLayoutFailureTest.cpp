/*
 * Feeds damaged island layout documents to the map loading code and checks what each kind of
 * damage costs. The fixture swaps in an in-memory asset source, so a test fills source->texts
 * first, starts a load, and then steps frames until it ends. Results are read from the error log,
 * the task's state and the layouts MapDataSystem holds. Text that cannot be parsed stops the load
 * and leaves the later islands without a layout, while a member of the wrong kind costs only its
 * own island.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/assets/ResourceStation.h"
#include "core/settings/BaseSetting.h"
#include "data/map/MapDataService.h"
#include "data/map/MapDataSystem.h"
#include "engine/storage/Resources.h"
#include "engine/testing/HeadlessFixture.h"
#include "tests/data/map/TextAssetSource.h"

namespace map_test {
namespace {

class MapLayoutFailureTest : public engine::HeadlessFixture {
protected:
    void SetUp() override {
        engine::HeadlessFixture::SetUp();
        engine::Resources::SetRoot(BRIM_CONTENT_DIR);
        auto owned = std::make_unique<TextAssetSource>();
        // The raw pointer is taken before the move, which hands ownership to ResourceStation; the
        // tests only borrow the source.
        source = owned.get();
        ResourceStation::SetSource(std::move(owned));
        // Three matches the documents MapData_0 to MapData_2 that the tests supply, so island 2 is
        // the last one expected.
        BaseSetting::Instance().unlockClanCount = 3;
    }

    // Counts lines, not occurrences: a line that holds the text twice still adds one. Expecting
    // exactly 1 therefore also catches an error that is logged again.
    size_t LinesMentioning(const std::string& text) {
        size_t count = 0;
        for (const auto& line : Log().Lines(engine::LogLevel::Error))
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    TextAssetSource* source = nullptr;
};

TEST_F(MapLayoutFailureTest, ABrokenLayoutIsOneErrorAndTheStartUpsForgottenLoadEndsQuietly) {
    source->texts["TextAsset/MapData_0.json"] = "{}";
    source->texts["TextAsset/MapData_1.json"] = "{ broken";
    source->texts["TextAsset/MapData_2.json"] = "{}";

    // The first scene starts the load and forgets it.
    MapDataService service;
    service.InitMapData().Forget();
    // The forgotten load leaves no task to wait on, so the request for the broken document marks
    // how far it has come; the extra frames let the failure be logged.
    ASSERT_TRUE(StepUntil([&] { return source->loads["TextAsset/MapData_1.json"] == 1; }));
    StepFrames(3);

    EXPECT_EQ(LinesMentioning("MapData_1.json is not a layout document"), 1u);
    EXPECT_EQ(LinesMentioning("islands 1 to 2 have no layout"), 1u);
    EXPECT_EQ(LinesMentioning("Unobserved exception"), 0u);
    const MapDataSystem& maps = MapDataSystem::Instance();
    EXPECT_NE(maps.GetMapData(0), nullptr);
    EXPECT_EQ(maps.GetMapData(1), nullptr);
    // Island 2 has a sound document, but the load stopped at island 1 and never entered it.
    EXPECT_EQ(maps.GetMapData(2), nullptr);
    EXPECT_FALSE(maps.IsInit);

    // A caller that waits is not failed either; the load is tried again.
    auto again = service.InitMapData();
    ASSERT_TRUE(StepUntil([&] { return again.IsCompleted(); }));
    EXPECT_TRUE(again.IsSucceeded());
    // The two runs are the forgotten one and this one, so a failed load does not count as done.
    // The document is still broken, yet the service's task succeeds; a load awaited on
    // MapDataSystem itself faults, as the next test shows.
    EXPECT_EQ(MapDataSystem::Instance().LoadRuns(), 2);
}

TEST_F(MapLayoutFailureTest, ADeeplyNestedLayoutIsBrokenNotACrash) {
    // The brackets balance, so the text is well-formed JSON and only its depth can get it refused
    // as a document.
    constexpr size_t levels = 90'000;
    source->texts["TextAsset/MapData_0.json"] =
        R"({"AreaSettings": )" + std::string(levels, '[') + std::string(levels, ']') + "}";
    auto load = MapDataSystem::Instance().InitMapData();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_EQ(LinesMentioning("MapData_0.json is not a layout document"), 1u);
    EXPECT_EQ(MapDataSystem::Instance().GetMapData(0), nullptr);
}

struct WrongKindCase {
    const char* layout;
    // The start of the message after the file name. For the nested case it reads
    // BuildingSettings.3.Pos, which is the member Pos of the entry with key 3.
    const char* path;
};

class WrongKindLayoutTest : public MapLayoutFailureTest,
                            public ::testing::WithParamInterface<WrongKindCase> {};

TEST_P(WrongKindLayoutTest, AMemberOfTheWrongKindLeavesTheIslandWithoutALayoutAndNamesItsPath) {
    source->texts["TextAsset/MapData_0.json"] = "{}";
    source->texts["TextAsset/MapData_1.json"] = GetParam().layout;
    source->texts["TextAsset/MapData_2.json"] = "{}";
    auto load = MapDataSystem::Instance().InitMapData();
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_EQ(LinesMentioning(std::string("MapData_1.json ") + GetParam().path), 1u);
    EXPECT_EQ(LinesMentioning("island 1 has no layout"), 1u);
    const MapDataSystem& maps = MapDataSystem::Instance();
    EXPECT_NE(maps.GetMapData(0), nullptr);
    EXPECT_EQ(maps.GetMapData(1), nullptr) << "an island that cannot be built is not entered";
    // The island after the bad one is still loaded, unlike after text that cannot be parsed.
    EXPECT_NE(maps.GetMapData(2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Members, WrongKindLayoutTest,
    ::testing::Values(WrongKindCase{R"({"BuildingSettings": []})", "BuildingSettings: expected"},
                      WrongKindCase{R"({"AreaSettings": "text"})", "AreaSettings: expected"},
                      WrongKindCase{R"({"HuntAreaSetting": 5})", "HuntAreaSetting: expected"},
                      WrongKindCase{R"({"BuildingSettings": {"3": {"AreaID": 1, "Pos": "here"}}})",
                                    "BuildingSettings.3.Pos: expected"}));

}  // namespace
}  // namespace map_test

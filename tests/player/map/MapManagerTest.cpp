/*
 * Checks how an island gains experience and levels, how results waiting to be announced are merged
 * into one level-up popup, and how the preview does the same sums without saving. The fixture
 * fills the level table with small known steps and installs a popup recorder in PlayerServices, so
 * that announcing a level can be followed without any interface. Real changes are read back from
 * the save, the preview's from its own copy and from a save snapshot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/map/MapManager.h"
#include "player/map/MapManager_Fake.h"
#include "player/services/PlayerServices.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

// Stands in for the popups: it notes each level shown and keeps the close callback, so a case
// decides when the player closes the popup. The task ends at once, which lets the caller finish
// without a scheduler.
class RecordingPopups final : public IPlayerPopups {
public:
    std::vector<int> shown;
    Action hide;
    engine::Task<void> ShowMapLevelUp(int newLevel, Action hideCallBack) override {
        shown.push_back(newLevel);
        hide = std::move(hideCallBack);
        co_return;
    }
    void DoError(int, const std::string&, Action, Action) override {}
    void ForceBackToLobby() override {}
};

class MapManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        for (int level = 1; level <= 19; ++level) {
            MapUpgradeData row;
            row.Lv = level;
            // Levels 3 and 4 need 100 and 150, so a gain that crosses both can be worked out by
            // hand; level 19 is the last step before the cap.
            row.Nextexp = level == 3 ? 100 : level == 4 ? 150 : level == 19 ? 1000 : 200;
            PutRow(TableManager::MapUpgradeTable, level, row);
        }
        popups = std::make_shared<RecordingPopups>();
        PlayerServices::SetPopups(popups);
    }
    static MapValueStateData& Island() { return Save().Get_MapValueStateData(Map); }

    std::shared_ptr<RecordingPopups> popups;
};

TEST_F(MapManagerTest, ExperienceLiftsLevelsUpToTwentyWhereItStaysZero) {
    struct Case {
        int level;
        int exp;
        int add;
        MapAddExpResult result;
    };
    // A result lists the map, the old level, the old experience, the new experience and the new
    // level. From level 3 with 50, adding 260 makes 310; minus 100 and 150 that leaves 60 at level
    // 5. Reaching exactly 1000 at level 19 is enough for 20, where any surplus is dropped. A loss
    // may take experience below zero, 30 - 40 = -10, without lowering the level.
    const Case cases[] = {
        {19, 990, 10, {Map, 19, 990, 0, 20}}, {19, 990, 5000, {Map, 19, 990, 0, 20}},
        {20, 0, 300, {Map, 20, 0, 0, 20}},    {3, 50, 260, {Map, 3, 50, 60, 5}},
        {3, 50, 49, {Map, 3, 50, 99, 3}},     {5, 30, -40, {Map, 5, 30, -10, 5}},
    };
    for (const Case& c : cases) {
        Island().Level = c.level;
        Island().Exp = c.exp;
        MapAddExpResult result;
        std::vector<int> levels;
        std::vector<int> exps;
        engine::ScopedConnection l =
            MapManager::OnMapLevelChange().Connect([&](int v) { levels.push_back(v); });
        engine::ScopedConnection e = MapManager::OnMapExpChange().Connect([&](int v) { exps.push_back(v); });
        MapManager::AddExp(Map, c.add, result);
        const MapAddExpResult& expected = c.result;
        EXPECT_EQ(result, expected) << c.level << " + " << c.add;
        EXPECT_EQ(Island().Level, expected.NewLevel);
        EXPECT_EQ(Island().Exp, expected.NewExp);
        EXPECT_EQ(levels, std::vector<int>{expected.NewLevel}) << "raised whether or not the level changed";
        EXPECT_EQ(exps, std::vector<int>{expected.NewExp});
    }
}

TEST_F(MapManagerTest, PendingResultsMergeIntoOneLevelUpAnnouncedOnce) {
    MapManager::AddMapAddExpResult({Map, 3, 10, 5, 4});
    MapManager::AddMapAddExpResult({Map, 4, 5, 30, 4});
    // The merge takes the old side from the first result and the new side from the last, so 3 with
    // 10 becomes 4 with 30. The map id is not carried over and stays 0.
    EXPECT_EQ(MapManager::MathMapLevelUpFinalResult(MapManager::PendingResults(Map)),
              (MapAddExpResult{0, 3, 10, 30, 4}));
    int hidden = 0;
    engine::Task<void> check = MapManager::CheckShowLevelUp(Map, [&] { ++hidden; });
    EXPECT_TRUE(check.IsCompleted());
    EXPECT_EQ(popups->shown, std::vector<int>{4});
    EXPECT_TRUE(MapManager::PendingResults(Map).empty()) << "emptied once shown";
    EXPECT_EQ(hidden, 0) << "called when the player closes the popup";
    popups->hide();
    EXPECT_EQ(hidden, 1);
}

TEST_F(MapManagerTest, NoLevelGainedCallsBackAtOnceWithoutAPopup) {
    MapManager::AddMapAddExpResult({Map, 4, 5, 30, 4});
    int hidden = 0;
    MapManager::CheckShowLevelUp(Map, [&] { ++hidden; }).Forget();
    // An island with nothing pending and an empty callback must pass too, so the callback can't be
    // called unchecked.
    MapManager::CheckShowLevelUp(1, {}).Forget();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(popups->shown.empty());
    EXPECT_TRUE(MapManager::PendingResults(Map).empty());
    EXPECT_EQ(MapManager::MathMapLevelUpFinalResult({}), MapAddExpResult{});
}

TEST_F(MapManagerTest, StoryProgressIsStoredAsGiven) {
    Island().MainStoryProgress = 7;
    // Going from 7 back to 3 is stored, so the setter does not guard against lost progress.
    MapManager::SetMainStoryProgress(Map, 3);
    EXPECT_EQ(Island().MainStoryProgress, 3);
}

TEST_F(MapManagerTest, ThePreviewKeepsExperienceAtTheCapAndChangesNoSave) {
    Island().Level = 20;
    Island().Exp = 0;
    MapManager_Fake::TempData(Map);
    const std::string before = Snapshot();
    MapAddExpResult result;
    std::vector<int> levels;
    engine::ScopedConnection l =
        MapManager_Fake::OnMapLevelChange_Fake().Connect([&](int v) { levels.push_back(v); });
    MapManager_Fake::AddExp(Map, 300, result);
    // At level 20 the preview keeps the 300, where the saved path above resets it to 0.
    EXPECT_EQ(result, (MapAddExpResult{Map, 20, 0, 300, 20}));
    EXPECT_EQ(MapManager_Fake::TempExp(), 300);
    EXPECT_EQ(levels, std::vector<int>{20});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(MapManager::PendingResults(Map).empty());

    Island().Level = 3;
    Island().Exp = 50;
    // The copy must be taken again after the save was changed, or the preview would go on from
    // level 20.
    MapManager_Fake::TempData(Map);
    MapManager_Fake::AddExp(Map, 260, result);
    EXPECT_EQ(result, (MapAddExpResult{Map, 3, 50, 60, 5}));
}

}  // namespace
}  // namespace player_test

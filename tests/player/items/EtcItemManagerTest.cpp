#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/character/CharacterStaminaSystem.h"
#include "player/items/EtcItemManager.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/services/PlayerServices.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class CountingIsland final : public IIslandRules {
public:
    // Borrowed from the test and used without a null check, so it has to be set before the island
    // is registered.
    std::vector<std::string>* log = nullptr;
    void MathArea(int mapID) override { log->push_back("areas " + std::to_string(mapID)); }
    int GetExploreRemainSecond(int, int) override { return 0; }
    BuildingValueStateData& GetBuildingValueStateData(int mapID, int buildingID) override {
        return SaveDataSystem::Instance().Get_BuildingValueStateData(mapID, buildingID);
    }
};

class EtcItemManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        EtcItemData story;
        story.Id = EtcItemManager::ID_StoryProgress;
        PutRow(TableManager::EtcItemTable, story.Id, story);
        island = std::make_shared<CountingIsland>();
        island->log = &log;
        PlayerServices::SetIsland(island);
        PutCharacter(5, 50, 0.0f);
        PutCharacter(0, 50, 0.0f);
    }

    std::vector<std::string> log;
    std::shared_ptr<CountingIsland> island;
};

TEST_F(EtcItemManagerTest, ARewardListMixesItemsAndRewardsOnlyItemsRaiseItemEvents) {
    int moneyEvents = 0;
    int itemEvents = 0;
    engine::ScopedConnection money = ItemManager::OnMoneyCountChange().Connect([&](int) { ++moneyEvents; });
    engine::ScopedConnection item =
        ItemManager::OnItemCountChange().Connect([&](int, int, int) { ++itemEvents; });
    ItemManager::AddItems(Map, {{ItemManager::MoneyID, 500}, {EtcItemManager::ID_MapExp, 120}});
    EXPECT_EQ(ItemManager::MoneyCount(), 500);
    EXPECT_EQ(Save().Get_MapValueStateData(Map).Exp, 120);
    // Money raises its own event and not the item event, and map experience raises neither, so two
    // rewards lead to one event.
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(itemEvents, 0);
}

TEST_F(EtcItemManagerTest, EachRewardTakesEffectAtOnce) {
    struct Case {
        int id;
        int count;
    };
    // For these ids the count is not an amount but the id of what is unlocked: {3, 7} puts head 7
    // into the list, not seven heads.
    const Case cases[] = {{3, 7}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}};
    for (const Case& c : cases)
        ItemManager::AddItem(Map, c.id, c.count);
    const PlayerInfoData& profile = Save().Get_PlayerInfoData();
    EXPECT_EQ(profile.PlayerHeadList, std::vector<int>{7});
    EXPECT_EQ(profile.SongUnlockList, std::vector<int>{11});
    EXPECT_EQ(profile.ChartNUnlockList, std::vector<int>{12});
    EXPECT_EQ(profile.ChartHUnlockList, std::vector<int>{13});
    EXPECT_EQ(profile.ChartMUnlockList, std::vector<int>{14});
    EXPECT_EQ(profile.ChartSPUnlockList, std::vector<int>{15});
    const std::string before = Snapshot();
    EtcItemManager::AddEtcItem({0, 5, Map, 0});
    EtcItemManager::AddEtcItem({11, 5, Map, 0});
    EXPECT_EQ(Snapshot(), before) << "ids 0 and 11 do nothing";
}

TEST_F(EtcItemManagerTest, ALevelUpRaisesTheLevelTwiceAroundTheAreaUnlocks) {
    Save().Get_MapValueStateData(Map).Level = 3;
    engine::ScopedConnection level =
        MapManager::OnMapLevelChange().Connect([&](int l) { log.push_back("level " + std::to_string(l)); });
    // Exactly the required experience must be enough to leave level 3, so a comparison that asks
    // for more than this would fail.
    const int toNext = TableManager::MapUpgradeTable.GetData(3)->Nextexp;
    ItemManager::AddItem(Map, EtcItemManager::ID_MapExp, toNext);
    // Listeners hear of level 4 both before and after the areas are worked out, so one that
    // depends on the unlocked areas gets a second call when they are ready.
    EXPECT_EQ(log, (std::vector<std::string>{"level 4", "areas 0", "level 4"}));
    log.clear();
    ItemManager::AddItem(Map, EtcItemManager::ID_MapExp, 1);
    // One more point does not change the level, yet the event is raised again and the areas are
    // not recalculated; listeners cannot take the event as proof of a new level.
    EXPECT_EQ(log, std::vector<std::string>{"level 4"});
}

TEST_F(EtcItemManagerTest, AStaminaRewardGoesToTheCharacterItNamesAndToNobodyWithoutOne) {
    for (int id : {0, 5}) {
        CharacterValueStateData& character = Own(id);
        // A start at 10 leaves room under the maximum of 50, so the full 15 shows in the result:
        // 10 + 15 = 25.
        character.Stamina = 10;
        character.RecoverTimeS = Now();
        character.RecoverTimeE = Now().AddMinutes(10);
    }
    ItemManager::AddItems(Map, {{EtcItemManager::ID_Stamina, 15}}, 5);
    EXPECT_EQ(Save().Get_CharacterValueStateData(5).Stamina, 25) << "the working character";
    EXPECT_EQ(Save().Get_CharacterValueStateData(0).Stamina, 10) << "character 0 is not the worker";
    const std::string before = Snapshot();
    // Character 0 is a real character, so a missing one must not be treated as 0. With no third
    // argument the reward is dropped and a warning is logged.
    ItemManager::AddItem(Map, EtcItemManager::ID_Stamina, 15);
    EXPECT_EQ(Snapshot(), before) << "a reward naming no character gives nothing";
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, "names no character"));
}

TEST_F(EtcItemManagerTest, ACharacterRewardGivesTheCharacterOnceEvenOverADefaultRecord) {
    std::vector<int> added;
    engine::ScopedConnection join =
        EtcItemManager::OnCharacterAdd().Connect([&](int id) { added.push_back(id); });
    // Reading a character's data leaves a record that is not owned.
    Save().Get_CharacterValueStateData(5);
    ASSERT_FALSE(Save().Get_CharacterValueStateData(5).IsHave);
    ItemManager::AddItem(Map, EtcItemManager::ID_Character, 5);
    EXPECT_TRUE(Save().Get_CharacterValueStateData(5).IsHave);
    EXPECT_EQ(Save().Get_CharacterValueStateData(5).Stamina, 50);
    ItemManager::AddItem(Map, EtcItemManager::ID_Character, 5);
    ItemManager::AddItem(Map, EtcItemManager::ID_Character, 0);
    // Joining depends on IsHave and not on whether a record exists, and the count is the
    // character's id, so 0 is valid here. The event must not repeat for a character already owned.
    EXPECT_EQ(added, (std::vector<int>{5, 0})) << "once each; the second reward for 5 changes nothing";
    EXPECT_TRUE(Save().Get_CharacterValueStateData(0).IsHave);
}

TEST_F(EtcItemManagerTest, StoryProgressNeverMovesBack) {
    int events = 0;
    engine::ScopedConnection story = MapManager::OnMainStoryProgressChange().Connect([&] { ++events; });
    Save().Get_MapValueStateData(Map).MainStoryProgress = 7;
    struct Case {
        int value;
        int progress;
        int events;
    };
    // The count is the new progress itself, not a step. A lower value such as 5 is ignored without
    // an event; the equal value 7 leaves the progress alone but still raises one; 9 moves it on.
    // The event numbers are running totals over the three cases, so their order matters.
    const Case cases[] = {{5, 7, 0}, {7, 7, 1}, {9, 9, 2}};
    for (const Case& c : cases) {
        ItemManager::AddItem(Map, EtcItemManager::ID_StoryProgress, c.value);
        EXPECT_EQ(Save().Get_MapValueStateData(Map).MainStoryProgress, c.progress) << c.value;
        EXPECT_EQ(events, c.events) << c.value;
    }
}

}  // namespace
}  // namespace player_test

/*
 * Checks the player's profile: its unlock lists, daily counters, gallery of received items, and
 * the operations behind the manager interface that spend or grant coins. Static PlayerInfoManager
 * calls change the profile directly, while the interface's calls return tasks whose results are
 * unpacked by Run. Profile hands out the save's own record, so the cases set a starting state
 * through it and read the outcome from the same place. Refusals are checked by comparing
 * snapshots, which shows that nothing was half done.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "player/api/PlayerGameAPI.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/DailyMusicCoinRules.h"
#include "player/profile/PlayerInfoManager.h"
#include "player/profile/PlayerInfoManager_Client.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class PlayerInfoManagerTest : public PlayerFixture {
protected:
    static PlayerInfoData& Profile() { return Save().Get_PlayerInfoData(); }
    // Takes the result of a task that must already be complete when it is returned; nothing here
    // would drive a waiting one forward. The task is moved because its result is taken out of it.
    template <typename T>
    static T Run(engine::Task<T> task) {
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }

    std::shared_ptr<IPlayerInfoManager> manager = PlayerGameAPI::MakeLocalPlayerInfoManager();
};

TEST_F(PlayerInfoManagerTest, ListsGrowOnceAndRaiseTheirEventsOnlyWhenTheyGrow) {
    std::vector<std::string> events;
    engine::ScopedConnection head = PlayerInfoManager::OnPlayerHeadAdd().Connect(
        [&](int id) { events.push_back("head " + std::to_string(id)); });
    engine::ScopedConnection info =
        PlayerInfoManager::OnPlayerInfoChange().Connect([&](PlayerInfoData&) { events.push_back("info"); });
    engine::ScopedConnection pack = PlayerInfoManager::OnSongPackAdd().Connect(
        [&](const std::string& id) { events.push_back("pack " + id); });
    // The id comes from the song pack table because a purchase raises the pack event for such an
    // id, and not for "some_product".
    const std::string songPack = TableManager::IAP_SongPackTable.ListID().front();
    PlayerInfoManager::AddPlayerHead(4);
    PlayerInfoManager::AddPlayerHead(4);
    PlayerInfoManager::Add_PurchasedIDList("some_product");
    PlayerInfoManager::Add_PurchasedIDList(songPack);
    PlayerInfoManager::Add_PurchasedIDList(songPack);
    // Five calls leave four events: the second head and the second song pack were already listed
    // and raise nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"head 4", "info", "info", "pack " + songPack}));
    EXPECT_TRUE(PlayerInfoManager::Have_PlayerHead(4));
    EXPECT_TRUE(PlayerInfoManager::Have_PurchasedID(songPack));
}

TEST_F(PlayerInfoManagerTest, ChartsByDifficulty) {
    struct Case {
        int difficulty;
        bool added;
    };
    // Difficulties 2 to 5 can hold chart unlocks. 1 and 6 store nothing through AddChartUnlock,
    // and each difficulty gets its own chart id, so one list can't answer for another.
    const Case cases[] = {{1, false}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false}};
    PlayerInfoManager::AddSongUnlock(30);
    for (const Case& c : cases) {
        PlayerInfoManager::AddChartUnlock(40 + c.difficulty, c.difficulty);
        EXPECT_EQ(PlayerInfoManager::HaveChartUnlock(40 + c.difficulty, c.difficulty), c.added)
            << c.difficulty;
    }
    EXPECT_TRUE(PlayerInfoManager::HaveChartUnlock(30, 1)) << "difficulty 1 asks the song list";
    EXPECT_FALSE(PlayerInfoManager::HaveChartUnlock(30, 6));
}

TEST_F(PlayerInfoManagerTest, DailyCountersStopAtTheirCaps) {
    // 25 rounds go past both kinds of cap, 20 for the skips and 3 for the resets, and the surplus
    // calls are ignored without an error.
    for (int i = 0; i < 25; ++i) {
        PlayerInfoManager::Add_Ads_CampfireSkipTimes();
        PlayerInfoManager::Add_Ads_MakeProductSkipTimes();
        PlayerInfoManager::Add_Ads_DailyMusicCoinResetTimes();
        PlayerInfoManager::Add_Money_DailyMusicCoinResetTimes();
    }
    EXPECT_EQ(PlayerInfoManager::Ads_CampfireSkipTimes(), 20);
    EXPECT_EQ(PlayerInfoManager::Ads_MakeProductSkipTimes(), 20);
    EXPECT_EQ(PlayerInfoManager::Ads_DailyMusicCoinResetTimes(), 3);
    EXPECT_EQ(PlayerInfoManager::Money_DailyMusicCoinResetTimes(), 3);
}

TEST_F(PlayerInfoManagerTest, FinishAndRewardCounts) {
    PlayerInfoManager::AddSearchPointFinishTimes(12);
    // Both tables are keyed by the id written as text, so a lookup has to convert the number
    // first.
    EXPECT_EQ(*Profile().SearchPointFinishTimes.Find("12"), 1);
    PlayerInfoManager::AddSearchPointFinishTimes(12);
    EXPECT_EQ(*Profile().SearchPointFinishTimes.Find("12"), 2);
    PlayerInfoManager::AddItemInfoStateValue(200001, 3);
    PlayerInfoManager::AddItemInfoStateValue(200001, 2);
    // The count grows by the amount given, 3 + 2 = 5, not by one for each call.
    EXPECT_EQ(Profile().ItemInfoStateDatas.Find("200001")->RewardTimes, 5);
    const std::string before = Snapshot();
    PlayerInfoManager::AddItemInfoStateValue(ItemManager::MoneyID, 3);
    PlayerInfoManager::AddItemInfoStateValue(987654, 3);
    EXPECT_EQ(Snapshot(), before) << "wallet items and unknown ids are not counted";
}

// What is received is met in the gallery: island items by the count received, a new piece of
// equipment once; wallet items, unknown ids, spends and empty grants are not.
TEST_F(PlayerInfoManagerTest, ReceivedItemsAreMetInTheGallery) {
    struct Case {
        std::string what;
        std::function<void()> receive;
        int itemID;
        int rewardTimes;  // 0: no entry
    };
    // All cases share one profile, so each uses an item id that no earlier case has met; a
    // repeated id would carry over its times.
    const std::vector<Case> cases = {
        {"a material", [] { ItemManager::AddItem(0, 200001, 4); }, 200001, 4},
        {"a material twice",
         [] {
             ItemManager::AddItem(0, 200002, 1);
             ItemManager::AddItem(0, 200002, 2);
         },
         200002, 3},
        {"a piece of equipment", [] { ItemManager::AddItem(0, 400001, 1); }, 400001, 1},
        {"a crafted piece",
         [] {
             EquipageManager::AddEquipage(0, EquipageManager::CreateNewEquipage_SpecifyQuality(
                                                 400002, EquipageValueStateData::Quality_Common));
         },
         400002, 1},
        {"coins", [] { ItemManager::AddItem(0, ItemManager::MoneyID, 50); }, ItemManager::MoneyID, 0},
        {"an unknown id", [] { ItemManager::AddItem(0, 987654, 5); }, 987654, 0},
        {"nothing", [] { ItemManager::AddItem(0, 200003, 0); }, 200003, 0},
        {"a spend",
         [] {
             // Hold writes the count without going through AddItem, so the 5 held are not recorded
             // as received, and the spend after it must not record them either.
             Hold(0, 200004, 5);
             ItemManager::AddItem(0, 200004, -2);
         },
         200004, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.receive();
        const ItemInfoStateData* met = Profile().ItemInfoStateDatas.Find(std::to_string(c.itemID));
        // Nothing received means no entry at all, not an entry with zero times.
        if (c.rewardTimes == 0) {
            EXPECT_EQ(met, nullptr);
            continue;
        }
        ASSERT_NE(met, nullptr);
        EXPECT_EQ(met->ID, c.itemID);
        EXPECT_EQ(met->RewardTimes, c.rewardTimes);
    }
}

// A save from before received items were recorded: what it holds is met, by the count held; what it
// had met keeps its times; wallet items and what is held at 0 are not met.
TEST_F(PlayerInfoManagerTest, AnOlderSaveMeetsWhatItHoldsAndKeepsWhatItHadMet) {
    SaveDataSystem& save = SaveDataSystem::Instance();
    // The counts of all islands add up for one item, so 4 here and 2 on island 1 must give 6.
    Hold(0, 200001, 4);
    Hold(1, 200001, 2);
    Hold(0, 200003, 0);
    Hold(0, 200002, 6);
    Hold(0, ItemManager::MoneyID, 50);
    EquipageValueStateData piece =
        EquipageManager::CreateNewEquipage_SpecifyQuality(400001, EquipageValueStateData::Quality_Common);
    // Stored straight in the save, because EquipageManager::AddEquipage would already record the
    // piece in the gallery and leave nothing for MeetHeldItems to find.
    save.Set_EquipageValueStateData(0, piece.ID, piece);
    ItemInfoStateData had;
    // This item is held 6 times but already has 9 on record. The existing entry wins: it is
    // neither replaced by 6 nor raised to 15.
    had.ID = 200002;
    had.RewardTimes = 9;
    Profile().ItemInfoStateDatas.Set("200002", had);

    EXPECT_TRUE(PlayerInfoManager::MeetHeldItems());
    const auto& met = Profile().ItemInfoStateDatas;
    ASSERT_NE(met.Find("200001"), nullptr);
    EXPECT_EQ(met.Find("200001")->RewardTimes, 6) << "held on two islands";
    ASSERT_NE(met.Find("400001"), nullptr);
    EXPECT_EQ(met.Find("400001")->RewardTimes, 1);
    EXPECT_EQ(met.Find("200002")->RewardTimes, 9) << "what was met stays";
    EXPECT_EQ(met.Find("200003"), nullptr);
    EXPECT_EQ(met.Find(std::to_string(ItemManager::MoneyID)), nullptr);
    // The return value tells whether an entry was added. Since entries that exist are skipped, the
    // pass can be repeated without counting anything twice.
    EXPECT_FALSE(PlayerInfoManager::MeetHeldItems()) << "a second pass adds nothing";
}

TEST_F(PlayerInfoManagerTest, NameAndAvatarChangeWithTheirEvent) {
    int changes = 0;
    engine::ScopedConnection info =
        PlayerInfoManager::OnPlayerInfoChange().Connect([&](PlayerInfoData&) { ++changes; });
    EXPECT_TRUE(Run(manager->SetNickName("Wren", false)).IsSuccess);
    EXPECT_TRUE(Run(manager->SetPlayerHead(3, false)).IsSuccess);
    EXPECT_EQ(Profile().NickName, "Wren");
    EXPECT_EQ(Profile().PlayerHeadId, 3);
    EXPECT_EQ(changes, 2);
    // The addresses are compared, so the getter must hand out the save's own record; a copy with
    // equal values would fail.
    EXPECT_EQ(&manager->PlayerInfoManager_Getter().GetPlayerInfoData(), &Profile());
}

TEST_F(PlayerInfoManagerTest, MusicCoinsComeWithinTheDaysAllowance) {
    struct Case {
        int level;
        int collected;
        int add;
        int given;
    };
    const Case cases[] = {
        {0, 450, 100, 50}, {0, 500, 30, 0}, {2, 550, 100, 50}, {0, 0, 0, 0}, {0, 0, -20, 0}};
    for (const Case& c : cases) {
        Profile().DailyMusicCoinLv = c.level;
        Profile().DailyMusicCoin = c.collected;
        Hold(0, ItemManager::MusicCoin, 10);
        const ServerAPIResultOf<int> result = Run(manager->AddDailyMusicCoin(c.add, false));
        // Giving less than was asked for, or nothing, still counts as a success, so a caller has
        // to read the amount from ResultData.
        EXPECT_TRUE(result.IsSuccess);
        EXPECT_EQ(result.ResultData, c.given) << c.collected << " + " << c.add;
        EXPECT_EQ(Profile().DailyMusicCoin, c.collected + c.given);
        EXPECT_EQ(ItemManager::MusicCoinCount(), 10 + c.given);
    }
}

TEST_F(PlayerInfoManagerTest, ChartsAreBoughtWithMusicCoinsByTheirCoinLevel) {
    struct Case {
        int coins;
        int coinLevel;
        bool bought;
    };
    // Coin level 3 costs 100, so 99 coins are one short. With 500 coins, levels 10 and -1 are
    // refused for the level itself and not for the price.
    const Case cases[] = {{99, 3, false}, {100, 3, true}, {500, 10, false}, {500, -1, false}};
    for (const Case& c : cases) {
        // Emptied for each case, or the chart bought in the second one would make the later
        // refusals happen for the wrong reason.
        Profile().ChartHUnlockList.clear();
        Hold(0, ItemManager::MusicCoin, c.coins);
        const std::string before = Snapshot();
        const ServerAPIResultOf<bool> result = Run(manager->BuyChartUnlock(8, 3, c.coinLevel, false));
        // A refused purchase is still a successful call; the answer is in ResultData, which is
        // false.
        EXPECT_TRUE(result.IsSuccess);
        EXPECT_EQ(result.ResultData, c.bought) << c.coins << " at " << c.coinLevel;
        if (!c.bought)
            EXPECT_EQ(Snapshot(), before);
        else
            EXPECT_EQ(ItemManager::MusicCoinCount(), c.coins - 100);
    }
    // The 500 coins of the last case are still held and level 3 costs 100, so the existing unlock
    // is the reason left for the refusal.
    Profile().ChartHUnlockList = {8};
    const std::string before = Snapshot();
    EXPECT_FALSE(Run(manager->BuyChartUnlock(8, 3, 3, false)).ResultData) << "already unlocked";
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PlayerInfoManagerTest, ResetsStopAtThePopupsLimitsWithAFailureThatChangesNothing) {
    // The popup's limits and the rules' limits are separate constants and must agree, or the popup
    // would offer a reset that is refused.
    EXPECT_EQ(PlayerInfoManager_Client::Ads_DMCReset_Max, PlayerInfoManager::Ads_DailyMusicCoinResetTime_Max);
    EXPECT_EQ(PlayerInfoManager_Client::M_DMCReset_Max, PlayerInfoManager::Money_DailyMusicCoinResetTime_Max);
    Hold(0, ItemManager::MoneyID, 20000);
    int changes = 0;
    engine::ScopedConnection info =
        PlayerInfoManager::OnPlayerInfoChange().Connect([&](PlayerInfoData&) { ++changes; });
    for (int reset = 1; reset <= 3; ++reset) {
        // Refilled before each reset, so that the 0 checked afterwards comes from that reset and
        // not from the one before.
        Profile().DailyMusicCoin = 300;
        EXPECT_TRUE(Run(manager->ResetDailyMusicCoin_Ads(false)).IsSuccess) << reset;
        EXPECT_EQ(Profile().DailyMusicCoin, 0);
        Profile().DailyMusicCoin = 300;
        EXPECT_TRUE(Run(manager->ResetDailyMusicCoin_Money(false)).IsSuccess) << reset;
        EXPECT_EQ(Profile().DailyMusicCoin, 0);
    }
    EXPECT_EQ(changes, 6);
    // Three resets at 3000 leave 11000, enough for a fourth, so the refusal that follows comes
    // from the limit and not from a lack of money. Ad resets and money resets are counted apart,
    // three of each.
    EXPECT_EQ(ItemManager::MoneyCount(), 20000 - 3 * 3000);
    Profile().DailyMusicCoin = 300;
    const std::string before = Snapshot();
    const ServerAPIResult ads = Run(manager->ResetDailyMusicCoin_Ads(false));
    const ServerAPIResult money = Run(manager->ResetDailyMusicCoin_Money(false));
    EXPECT_EQ(ads.FailCode, DailyMusicCoinRules::LimitReachedCode);
    EXPECT_EQ(money.FailCode, DailyMusicCoinRules::LimitReachedCode);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(changes, 6) << "a refusal raises nothing";
}

TEST_F(PlayerInfoManagerTest, TheMoneyResetNeedsTheMoney) {
    // One below the price of 3000. No reset was made before, so the limit can't be the reason for
    // the failure, and the code must be the one for missing money.
    Hold(0, ItemManager::MoneyID, 2999);
    Profile().DailyMusicCoin = 300;
    const std::string before = Snapshot();
    const ServerAPIResult money = Run(manager->ResetDailyMusicCoin_Money(false));
    EXPECT_FALSE(money.IsSuccess);
    EXPECT_EQ(money.FailCode, DailyMusicCoinRules::MoneyShortCode);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace player_test

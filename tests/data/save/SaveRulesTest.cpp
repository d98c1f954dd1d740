/*
 * Exercises the save system's own rules for daily coins, chart purchases, unlock lookups and main
 * progress. Each test starts from a loaded save, changes the profile or the coin count directly,
 * calls one rule and then compares the state in memory with the text in the store. A nickname
 * changed only in memory serves as a marker: it reaches the store if the rule wrote the save, and
 * is missing there if it did not.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/save/store/SaveDocument.h"
#include "tests/data/save/SaveTestFixture.h"

namespace {

// The rules that write the save themselves, on a loaded save.
class SaveRulesTest : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        LoadNow("user-1");
    }
    PlayerInfoData& Profile() { return Save().Get_PlayerInfoData(); }
    // Parses the stored text anew on each call, so it shows what was really written and not the
    // live save.
    SaveData Stored() {
        auto read = SaveDocument::Read(StoredText());
        EXPECT_TRUE(read.Ok()) << read.error;
        return std::move(read.value);
    }
    int Coins() { return Save().Get_ItemValueStateData(SaveDataSystem::MusicCoinID).Cnt; }
    bool Buy(int song, int diff, int coinLevel) {
        engine::Task<bool> task = Save().Buy_ChartUnlock(song, diff, coinLevel);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

TEST_F(SaveRulesTest, DailyMusicCoinCapGrowsWithItsLevel) {
    // The cap is 500 plus 50 for each level, so level 3 gives 500 + 150 = 650.
    const std::pair<int, int> cases[] = {{0, 500}, {1, 550}, {3, 650}};
    for (const auto& [level, cap] : cases) {
        Profile().DailyMusicCoinLv = level;
        EXPECT_EQ(Save().Get_DailyMusicCoinMax(), cap);
    }
}

TEST_F(SaveRulesTest, DailyMusicCoinsStopAtTheCap) {
    Profile().DailyMusicCoin = 480;
    // With 480 of 500 already earned, only 20 of the 30 coins fit. The return value is the amount
    // granted, not the amount asked for.
    EXPECT_EQ(Save().Add_DailyMusicCoin(30), 20);
    EXPECT_EQ(Save().Get_DailyMusicCoin(), 500);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Stored().PlayerInfoData->DailyMusicCoin, 500);
    EXPECT_EQ(Stored().ItemValueStateDatas.Find(SaveDataSystem::MusicCoinID)->Cnt, 20);

    Profile().NickName = "not written";
    // At the cap nothing is granted and nothing is written, so the marker nickname must not reach
    // the store.
    EXPECT_EQ(Save().Add_DailyMusicCoin(30), 0);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Stored().PlayerInfoData->NickName, "");
}

TEST_F(SaveRulesTest, ChartUnlockPurchase) {
    struct Case {
        const char* name;
        int coins;
        int diff;
        int coinLevel;
        bool bought;
        int coinsAfter;
    };
    // The price follows the coin level: level 0 costs 30, so 29 coins fail and 30 leave 0, while
    // level 9 costs 1000 and leaves 500 of 1500. Levels run from 0 to 9.
    const Case cases[] = {
        {"level above range", 5000, 2, 10, false, 5000}, {"level below range", 5000, 2, -1, false, 5000},
        {"too few coins", 29, 3, 0, false, 29},          {"exact price", 30, 3, 0, true, 0},
        {"dearest level", 1500, 5, 9, true, 500},        {"no such difficulty", 5000, 1, 0, false, 5000},
    };
    int song = 1;
    for (const Case& c : cases) {
        // A new song for each row keeps an earlier purchase from making a later one fail as
        // already owned.
        ++song;
        Save().Get_ItemValueStateData(SaveDataSystem::MusicCoinID).Cnt = c.coins;
        EXPECT_EQ(Buy(song, c.diff, c.coinLevel), c.bought) << c.name;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.name;
        EXPECT_EQ(Save().Have_ChartUnlock(song, c.diff), c.bought) << c.name;
        if (c.bought) {
            EXPECT_EQ(Stored().ItemValueStateDatas.Find(SaveDataSystem::MusicCoinID)->Cnt, c.coinsAfter)
                << c.name;
        }
    }
}

TEST_F(SaveRulesTest, ChartBoughtOnceLandsInTheListOfItsDifficulty) {
    Save().Get_ItemValueStateData(SaveDataSystem::MusicCoinID).Cnt = 100;
    EXPECT_TRUE(Buy(8, 4, 0));
    EXPECT_FALSE(Buy(8, 4, 0));
    // The refused second purchase must not charge again: 100 less one price of 30 is 70.
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Profile().ChartMUnlockList, (std::vector<int>{8}));
    EXPECT_TRUE(Profile().ChartNUnlockList.empty());
    EXPECT_EQ(Stored().PlayerInfoData->ChartMUnlockList, (std::vector<int>{8}));
}

TEST_F(SaveRulesTest, ChartAndSongLookups) {
    Profile().SongUnlockList = {4};
    Profile().ChartNUnlockList = {1};
    Profile().ChartHUnlockList = {2};
    Profile().ChartMUnlockList = {3};
    Profile().ChartSPUnlockList = {4};
    EXPECT_TRUE(Save().Have_SongUnlock(4));
    EXPECT_FALSE(Save().Have_SongUnlock(1));
    const std::pair<int, int> unlocked[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    for (const auto& [song, diff] : unlocked) {
        EXPECT_TRUE(Save().Have_ChartUnlock(song, diff));
        // Tries the neighbouring difficulty, going from 5 back to 2, to show that each list
        // answers for its own difficulty only.
        EXPECT_FALSE(Save().Have_ChartUnlock(song, diff == 5 ? 2 : diff + 1));
    }
    EXPECT_FALSE(Save().Have_ChartUnlock(1, 1));
    EXPECT_FALSE(Save().Have_ChartUnlock(1, 6));
}

TEST_F(SaveRulesTest, MainProgressNeverGoesDownAndIsAlwaysWritten) {
    Profile().MainProgress = 5;
    Profile().NickName = "written";
    engine::Task<void> lower = Save().SetMainProgress(3);
    EXPECT_TRUE(lower.IsCompleted());
    EXPECT_EQ(Profile().MainProgress, 5);
    // A lower value leaves the progress at 5, yet the save is still written, which the marker
    // nickname proves.
    EXPECT_EQ(Stored().PlayerInfoData->NickName, "written");
    engine::Task<void> higher = Save().SetMainProgress(7);
    EXPECT_EQ(Stored().PlayerInfoData->MainProgress, 7);
}

}  // namespace

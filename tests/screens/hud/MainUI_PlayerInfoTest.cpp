// The island's top bar: counters that count up a second after a rise, the preview counts, the level
// bar with "MAX" at the top, the shop switch and reset marker gates, and the hand-off to the profile.
#include <gtest/gtest.h>

#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "player/map/MapManager.h"
#include "player/map/MapManager_Fake.h"
#include "screens/hud/MainUI_PlayerInfo.h"
#include "screens/lobby/PopupUI_DailyMusicCoinReset.h"
#include "screens/profile/MainUI_PlayerData.h"
#include "tests/screens/hud/HudFixture.h"

namespace screens_test {
namespace {

// Checks the top bar by feeding it counts through the save and the change events, then reading its
// numbers after measured stretches of simulated time. A rise waits a second before it counts up,
// so the step lengths are chosen to land before, inside and after that count. The hand-off tests
// instead follow the recording island and loading popup, whose calls show when the bar gives up
// the display and gets it back.
class MainUI_PlayerInfoTest : public HudFixture {
protected:
    // The counts are refreshed before the bar slides in, and 0.6 s lets the slide end. That is
    // shorter than the one-second wait, so a test that reads its opening amount here sees it
    // without a count-up.
    MainUI_PlayerInfo* Info() {
        MainUI_PlayerInfo* info = Screen<MainUI_PlayerInfo>();
        info->ForceUpdateInfo();
        info->ShowAction();
        StepSeconds(0.6);
        return info;
    }
    // The save is written before the event goes out, so a listener that reads the save finds the
    // same number it was handed.
    static void Money(int count) {
        SaveDataSystem::Instance().Get_ItemValueStateData(100000).Cnt = count;
        ItemManager::OnMoneyCountChange().Invoke(count);
    }
};

TEST_F(MainUI_PlayerInfoTest, ARiseCountsUpAfterASecondAndAFallShowsAtOnce) {
    Money(100);
    MainUI_PlayerInfo* info = Info();
    EXPECT_EQ(info->TextMoneyCount->GetText(), "100");
    // The rise is sampled at 0.9 s, still 100, and at 1.25 s, somewhere between 100 and 300. The
    // count-up therefore starts after about a second and takes longer than a quarter of one.
    Money(300);
    StepSeconds(0.9);
    EXPECT_EQ(info->MoneyCount(), 100) << "the count-up waits for the flight";
    StepSeconds(0.35);
    EXPECT_GT(info->MoneyCount(), 100);
    EXPECT_LT(info->MoneyCount(), 300);
    // A second rise stops the first where it stands and counts from there, a second later again.
    const int shown = info->MoneyCount();
    // The wait starts afresh: 0.9 s later the number has not moved, and at 1.6 s the count has
    // reached 500.
    Money(500);
    StepSeconds(0.9);
    EXPECT_EQ(info->MoneyCount(), shown);
    StepSeconds(0.7);
    EXPECT_EQ(info->MoneyCount(), 500);
    EXPECT_EQ(info->TextMoneyCount->GetText(), "500");
    // No time is stepped before the next check, so a fall must be written inside the event itself.
    Money(40);
    EXPECT_EQ(info->MoneyCount(), 40) << "a fall shows at once";
}

TEST_F(MainUI_PlayerInfoTest, PreviewCountsAreFollowedAndOnlyTheMusicCoinsOfTheirOwnId) {
    MainUI_PlayerInfo* info = Info();
    const int coins = info->MusicCoinCount();
    ItemManager_Fake::OnItemCountChange_Fake().Invoke(100000, coins + 50);
    // 1.6 s covers the wait and the count-up, so an unchanged number means the id was ignored and
    // not merely delayed.
    StepSeconds(1.6);
    EXPECT_EQ(info->MusicCoinCount(), coins);
    ItemManager_Fake::OnItemCountChange_Fake().Invoke(100004, coins + 50);
    StepSeconds(1.6);
    EXPECT_EQ(info->MusicCoinCount(), coins + 50);
    ItemManager_Fake::OnMoneyCountChange_Fake().Invoke(info->MoneyCount() + 10);
    // Zero can never be a rise, so it is expected without stepping any time.
    ItemManager_Fake::OnGemCountChange_Fake().Invoke(0);
    EXPECT_EQ(info->GemCount(), 0);
    StepSeconds(1.6);
    MapManager_Fake::OnMapLevelChange_Fake().Invoke(4);
    MapManager_Fake::OnMapExpChange_Fake().Invoke(7);
    EXPECT_EQ(info->TextLevel->GetText(), "4");
    EXPECT_EQ(info->Exp(), 7);
}

TEST_F(MainUI_PlayerInfoTest, TheLevelBarShowsExperienceAgainstTheNextLevelAndMaxAtTwenty) {
    MainUI_PlayerInfo* info = Info();
    struct Case {
        int level;
        int exp;
    };
    // 19 is the last level that still shows numbers; the loop after this one covers 20.
    for (const Case c : {Case{1, 0}, Case{3, 25}, Case{19, 10}}) {
        info->SetLevel(c.level);
        info->SetExp(c.exp);
        // The limit is read from the table, so the test follows a change of the data. Level 3 with
        // 25 experience reads "25/" and that level's Nextexp.
        const int next = TableManager::MapUpgradeTable.GetData(c.level)->Nextexp;
        EXPECT_EQ(info->TextExp->GetText(), std::to_string(c.exp) + "/" + std::to_string(next));
        EXPECT_FLOAT_EQ(info->SliderExp->MaxValue(), static_cast<float>(next));
        EXPECT_FLOAT_EQ(info->SliderExp->Value(), static_cast<float>(c.exp));
    }
    // At level 20 the experience no longer matters: 0 and 999 both give "MAX" and a full bar, 1 of
    // 1.
    for (int exp : {0, 999}) {
        info->SetLevel(20);
        info->SetExp(exp);
        EXPECT_EQ(info->TextExp->GetText(), "MAX");
        EXPECT_FLOAT_EQ(info->SliderExp->Value(), 1.0f);
        EXPECT_FLOAT_EQ(info->SliderExp->MaxValue(), 1.0f);
    }
}

TEST_F(MainUI_PlayerInfoTest, TheAvatarHandsTheDisplayToTheProfileAndBack) {
    MainUI_PlayerInfo* info = Info();
    int hidden = 0;
    int resumed = 0;
    info->Hooks.TempHideEvent = [&] { ++hidden; };
    info->Hooks.ShowResumeEvent = [&] { ++resumed; };
    info->ClickPlayerHead();
    EXPECT_EQ(loading->shown, 1);
    EXPECT_EQ(island->calls, std::vector<std::string>{"wait"});
    StepSeconds(0.35);
    EXPECT_EQ(hidden, 0) << "400 ms before the island fades out";
    // 0.35 s and 0.1 s make 0.45 s, just past the 400 ms mark.
    StepSeconds(0.1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(loading->hidden, 1);
    StepSeconds(0.6);
    auto* profile = Station().FindMainUI<MainUI_PlayerData>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->IsShow());
    EXPECT_EQ(profile->PageId, 0);
    profile->ClickBack();
    EXPECT_EQ(loading->shown, 2) << "the loading popup covers the close";
    StepSeconds(0.6);
    EXPECT_EQ(resumed, 1);
    // Two shows and two hides: each way through the hand-off must take its loading popup down
    // again.
    EXPECT_EQ(loading->hidden, 2);
    EXPECT_EQ(island->calls, (std::vector<std::string>{"wait", "show"}));
}

TEST_F(MainUI_PlayerInfoTest, TheShopAndResetButtonsFollowTheirGates) {
    MainUI_PlayerInfo* info = Info();
    RegisterStandIn<MainUI_IAP>("MainUI_IAP");
    // The shop switch is on in the sample settings: the shop opens through the hand-off.
    info->ClickMoneyAdd();
    StepSeconds(1.2);
    EXPECT_EQ(loading->shown, 1);
    auto* shop = dynamic_cast<MainUI_IAP*>(Station().FindMainUI("MainUI_IAP"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->opened, 1);
    // The reset marker hidden: the music-coin button does nothing.
    info->ObjectResetIcon->SetActive(false);
    info->ClickMusicCoinAdd();
    StepSeconds(0.3);
    EXPECT_FALSE(PopupOpen<PopupUI_DailyMusicCoinReset>());
    // The same click as before with only the marker changed, which ties the popup to the marker's
    // active state.
    info->ObjectResetIcon->SetActive(true);
    info->ClickMusicCoinAdd();
    StepSeconds(0.3);
    EXPECT_TRUE(PopupOpen<PopupUI_DailyMusicCoinReset>());
}

}  // namespace
}  // namespace screens_test

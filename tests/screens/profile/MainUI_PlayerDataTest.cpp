// The profile screen: opened on its page by the typed opener, the tabs, the back (not under a popup),
// and the statistics page's figures, dropdown and rating.
#include <gtest/gtest.h>

#include "account/page/PagePlayerAccount.h"
#include "screens/profile/PagePlayerData.h"
#include "tests/screens/profile/ProfileFixture.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "widgets/screen/GroupPageSideArea.h"

namespace screens_test {
namespace {

class MainUI_PlayerDataTest : public ProfileFixture {};

// The callbacks are counted separately because they fire at different moments: `before` inside
// ClickBack, `after` once the screen is hidden. The final counts also show that the second Show,
// which passes null callbacks, did not replace those of the first.
TEST_F(MainUI_PlayerDataTest, OpensOnItsPageOnceAndClosesThroughBothActions) {
    int before = 0;
    int after = 0;
    MainUI_PlayerData* screen = OpenProfile(
        MainUI_PlayerData::Page_Story, [&] { ++after; }, [&] { ++before; });
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->PageId, MainUI_PlayerData::Page_Story);
    EXPECT_EQ(records->recomputed, 1) << "the statistics are recomputed once per opening";
    auto& tabs = *screen->groupPageSideArea;
    // Page constants double as indices into PageSideOption, so Page_Story must be 2 and
    // Page_Gallery must be 3. Reordering the tabs without the constants breaks these checks.
    EXPECT_TRUE(tabs.PageSideOption[2].PageObj->ActiveSelf());
    EXPECT_FALSE(tabs.PageSideOption[0].PageObj->ActiveSelf());

    // A second opening while it is shown changes nothing.
    screen->Show(MainUI_PlayerData::Page_Account, nullptr, nullptr);
    EXPECT_EQ(screen->PageId, MainUI_PlayerData::Page_Story);
    EXPECT_EQ(records->recomputed, 1);

    screen->ClickTab(MainUI_PlayerData::Page_Gallery);
    EXPECT_EQ(screen->PageId, MainUI_PlayerData::Page_Gallery);
    EXPECT_TRUE(tabs.PageSideOption[3].PageObj->ActiveSelf());
    EXPECT_FALSE(tabs.PageSideOption[2].PageObj->ActiveSelf());

    screen->ClickBack();
    EXPECT_EQ(before, 1) << "close-before as the closing starts";
    EXPECT_EQ(after, 0);
    // Long enough for the exit to finish; until then the screen is not hidden and `after` must
    // stay at 0.
    StepSeconds(0.6);
    EXPECT_TRUE(screen->IsHide());
    EXPECT_EQ(after, 1);
}

TEST_F(MainUI_PlayerDataTest, BackUnderAPopupLeavesTheScreenOpen) {
    MainUI_PlayerData* screen = OpenProfile(0);
    auto* window = Popup<PopupUI_OptionsWindow>();
    window->Show("title", "text", [](int32_t) {});
    StepSeconds(0.3);
    // EscapeDo is called on the screen itself, so the screen has to refuse on its own while the
    // popup is up, not rely on key routing.
    screen->EscapeDo();
    // The same wait that completes a closing in the test above, so a closing begun by mistake
    // would have ended by now and IsShow would fail.
    StepSeconds(0.6);
    EXPECT_TRUE(screen->IsShow());
}

TEST_F(MainUI_PlayerDataTest, TheStatisticsShowTheRecordsOfTheChosenScope) {
    // Slot 0 holds the total and the later slots one difficulty each: 4500000 = 2000000 + 1500000
    // + 1000000, and 9 = 4 + 3 + 2 charts. The figures are set before the opening because the page
    // fills its texts as it opens.
    records->stats.TotalScore = {4500000, 2000000, 1500000, 1000000, 0, 0};
    records->stats.UnlockedChartCount = {9, 4, 3, 2, 0, 0};
    records->stats.TotalClear = {6, 3, 2, 1, 0, 0};
    records->stats.TotalFullCombo = {3, 2, 1, 0, 0, 0};
    records->stats.TotalFullPerfect = {1, 1, 0, 0, 0, 0};
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Data);
    PagePlayerData& page = *screen->PagePlayerData;
    EXPECT_EQ(page.TextScore->GetText(), "4500000");
    // TextNoPlay shows UnlockedChartCount, here 9, whatever its name suggests.
    EXPECT_EQ(page.TextNoPlay->GetText(), "9");
    EXPECT_EQ(page.TextCleared->GetText(), "6");
    EXPECT_EQ(page.TextFullCombo->GetText(), "3");
    EXPECT_EQ(page.TextAllPerfect->GetText(), "1");
    // The dropdown's value is the slot index, so 2 picks 1500000, 3, 2, 1 and 0. ShowSet is not
    // called here: changing the value must refresh the texts by itself.
    page.DropdownDifficulty->SetValue(2);
    EXPECT_EQ(page.TextScore->GetText(), "1500000");
    EXPECT_EQ(page.TextNoPlay->GetText(), "3");
    EXPECT_EQ(page.TextCleared->GetText(), "2");
    EXPECT_EQ(page.TextFullCombo->GetText(), "1");
    EXPECT_EQ(page.TextAllPerfect->GetText(), "0");
}

TEST_F(MainUI_PlayerDataTest, TheDropdownListsDifficultiesFourAndFiveOnlyOnceTheyArePlayable) {
    struct Case {
        int u4;
        int u5;
        size_t options;
        float height;
    };
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Data);
    PagePlayerData& page = *screen->PagePlayerData;
    // Four options are always there: the total and three difficulties. A chart in slot 4 makes
    // five, and one in slot 5 makes six even when slot 4 is empty, so that an option's index still
    // matches its slot. The height grows by 60 for each option past four. The last case repeats
    // the first to prove that the list shrinks again.
    for (const Case c : {Case{0, 0, 4, 120.0f}, Case{1, 0, 5, 180.0f}, Case{0, 1, 6, 240.0f},
                         Case{2, 3, 6, 240.0f}, Case{0, 0, 4, 120.0f}}) {
        records->stats.UnlockedChartCount = {0, 1, 1, 1, c.u4, c.u5};
        page.ShowSet();
        EXPECT_EQ(page.DropdownDifficulty->Options().size(), c.options) << c.u4 << " " << c.u5;
        EXPECT_FLOAT_EQ(page.DropdownListHeight(), c.height);
        // The open list is drawn that high, its rows sharing it.
        page.DropdownDifficulty->Show();
        // Stops the test before the list object is used if the list did not open.
        ASSERT_TRUE(page.DropdownDifficulty->IsExpanded());
        engine::GameObject& list = *page.DropdownDifficulty->ListObject();
        EXPECT_FLOAT_EQ(list.GetRectTransform()->SizeDelta().y, c.height) << c.u4 << " " << c.u5;
        EXPECT_EQ(list.ChildCount(), static_cast<int>(c.options));
        // Closed before the next case changes the options under it.
        page.DropdownDifficulty->Hide();
        EXPECT_EQ(page.DropdownDifficulty->Options().front(), "All charts");
        // The last label follows from the count, as option 0 is the total: four options end with
        // "Diff3", six with "Diff5".
        EXPECT_EQ(page.DropdownDifficulty->Options().back(),
                  LocalizationManager::GetTranslation(LocalizationTable::MainGame,
                                                      "Diff" + std::to_string(c.options - 1)));
    }
}

TEST_F(MainUI_PlayerDataTest, TheRatingShowsItsTruncatedHundredthsAndItsBand) {
    struct Case {
        float rating;  // values a float holds exactly
        const char* text;
        int badge;
    };
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Data);
    PagePlayerData& page = *screen->PagePlayerData;
    // The whole part keeps the full size and the hundredths go into the smaller tag, with two
    // digits even for .00. For 12.34375 that gives 12 and .34, the rest being dropped. The pairs
    // 3.75 and 4.0, then 9.5 and 10.0, sit on either side of a badge change.
    for (const Case c :
         {Case{0.0f, "0<size=40>.00</size>", 0}, Case{3.75f, "3<size=40>.75</size>", 0},
          Case{4.0f, "4<size=40>.00</size>", 1}, Case{9.5f, "9<size=40>.50</size>", 2},
          Case{10.0f, "10<size=40>.00</size>", 3}, Case{12.34375f, "12<size=40>.34</size>", 3}}) {
        records->stats.NowRating = c.rating;
        page.ShowSet();
        EXPECT_EQ(page.TextRating->GetText(), c.text) << c.rating;
        EXPECT_EQ(page.RatingBadge(), c.badge) << c.rating;
    }
}

TEST_F(MainUI_PlayerDataTest, AnEmptyNicknameShowsTheDefaultName) {
    // Set before the opening, since the name is read when the page is filled; the later change to
    // "Mira" needs a ShowSet to appear.
    SaveDataSystem::Instance().Get_PlayerInfoData().NickName = "";
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Data);
    EXPECT_EQ(screen->PagePlayerData->TextName->GetText(),
              LocalizationManager::GetTranslation(LocalizationTable::GameSettings, "DefaultName"));
    SaveDataSystem::Instance().Get_PlayerInfoData().NickName = "Mira";
    screen->PagePlayerData->ShowSet();
    EXPECT_EQ(screen->PagePlayerData->TextName->GetText(), "Mira");
}

}  // namespace
}  // namespace screens_test

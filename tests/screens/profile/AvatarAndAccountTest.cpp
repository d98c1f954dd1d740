// The avatar picker (owned avatars in ascending order, every way out confirms, rebuilt at each opening),
// the account page's avatar change through it, and the account screen's two tag pages.
#include <gtest/gtest.h>

#include <vector>

#include "account/page/MainUI_Account.h"
#include "account/page/PagePlayerAccount.h"
#include "account/ui/AccountTemplates.h"
#include "engine/core/Transform.h"
#include "player/api/PlayerGameAPI.h"
#include "screens/profile/PopupUI_ChoosePlayerHead.h"
#include "tests/screens/profile/ProfileFixture.h"
#include "ui/services/UiServices.h"

namespace screens_test {
namespace {

// Helpers that open the picker and read its cells, for the picker alone and for the account page
// that uses it.
class AvatarAndAccountTest : public ProfileFixture {
protected:
    // Returns without stepping time, so the picker is still fading in and a test can try a control
    // during the fade. The callback keeps the pointer it is given, so the vector has to outlive
    // the picker's report.
    PopupUI_ChoosePlayerHead* OpenPicker(int current, std::vector<int>* reported) {
        PopupUI_ChoosePlayerHead* picker = Popup<PopupUI_ChoosePlayerHead>();
        picker->Show(current, [reported](int head) { reported->push_back(head); });
        return picker;
    }
    // Reads the ids in the order of the cells, so a comparison checks the sorting as well as the
    // content.
    static std::vector<int> Shown(const PopupUI_ChoosePlayerHead& picker) {
        std::vector<int> ids;
        for (const auto& cell : picker.ElementChoosePlayerHeads)
            ids.push_back(cell->HeadID);
        return ids;
    }
    // Gives the id of the first cell whose frame is on, or -1 when no cell is framed.
    static int Framed(const PopupUI_ChoosePlayerHead& picker) {
        for (const auto& cell : picker.ElementChoosePlayerHeads) {
            if (cell->ObjectSelect->ActiveSelf())
                return cell->HeadID;
        }
        return -1;
    }
};

// Whichever way the picker closes, it reports the avatar framed at that moment: the tapped one, or
// the current one when nothing was tapped.
TEST_F(AvatarAndAccountTest, OwnedAvatarsStandInAscendingOrderAndEveryWayOutConfirms) {
    // Stored out of order on purpose, so that 1, 3, 5 can only come from the picker's own sorting.
    SaveDataSystem::Instance().Get_PlayerInfoData().PlayerHeadList = {5, 1, 3};
    struct Case {
        const char* close;
        int tap;  // -1: none
        int reported;
    };
    for (const Case c :
         {Case{"X", 5, 5}, Case{"backdrop", -1, 3}, Case{"OK", 1, 1}, Case{"back key", 5, 5}}) {
        // A fresh vector for each pass; the picker is closed again before the pass ends, so no
        // callback is left pointing at it.
        std::vector<int> reported;
        PopupUI_ChoosePlayerHead* picker = OpenPicker(3, &reported);
        EXPECT_EQ(Shown(*picker), (std::vector<int>{1, 3, 5}));
        EXPECT_EQ(Framed(*picker), 3);
        // A closing control during the fade-in does nothing.
        picker->Click_Block_OK();
        EXPECT_TRUE(reported.empty()) << c.close;
        StepSeconds(0.3);
        // The backdrop row taps nothing, so the avatar passed to Show, 3, has to be the one
        // reported.
        if (c.tap >= 0) {
            for (const auto& cell : picker->ElementChoosePlayerHeads) {
                if (cell->HeadID == c.tap)
                    cell->ClickThis();
            }
            EXPECT_EQ(Framed(*picker), c.tap);
        }
        // The name is turned into a std::string so that the text is compared and not the address
        // of the literal.
        if (std::string(c.close) == "X")
            picker->ButtonX->OnClick().Invoke();
        else if (std::string(c.close) == "backdrop")
            picker->ButtonBlock->OnClick().Invoke();
        else if (std::string(c.close) == "OK")
            picker->ButtonOK->OnClick().Invoke();
        else
            picker->EscapeDo();
        // The report comes with the click itself, before the fade-out, and exactly once.
        EXPECT_EQ(reported, std::vector<int>{c.reported}) << c.close;
        StepSeconds(0.3);
        EXPECT_FALSE(PopupOpen<PopupUI_ChoosePlayerHead>());
    }
}

// The owned list changes between two openings of the picker, which has to rebuild its cells each
// time.
TEST_F(AvatarAndAccountTest, AReopenedPickerShowsANewAvatarWithNoLeftoverCells) {
    SaveDataSystem::Instance().Get_PlayerInfoData().PlayerHeadList = {2, 1};
    std::vector<int> reported;
    // Avatar 7 is not in the owned list. It gets no frame, yet closing without a tap still reports
    // it, so an unowned choice is not swapped for another.
    PopupUI_ChoosePlayerHead* picker = OpenPicker(7, &reported);
    EXPECT_EQ(Framed(*picker), -1) << "an avatar not owned is framed nowhere";
    StepSeconds(0.3);
    picker->Click_Block_OK();
    StepSeconds(0.3);
    SaveDataSystem::Instance().Get_PlayerInfoData().PlayerHeadList = {2, 1, 0};
    picker = OpenPicker(2, &reported);
    EXPECT_EQ(Shown(*picker), (std::vector<int>{0, 1, 2}));
    // Counts the objects under the scroll content and not just the listed cells; the two cells of
    // the first opening would make it five if they were left behind.
    EXPECT_EQ(picker->ScrollViewChoose->Content()->GetGameObject().ChildCount(), 3);
    StepSeconds(0.3);
    picker->Click_Block_OK();
    // One vector collects both openings: 7 from the first and 2 from the second.
    EXPECT_EQ(reported, (std::vector<int>{7, 2}));
}

TEST_F(AvatarAndAccountTest, TheAccountPageChangesTheAvatarThroughThePicker) {
    PlayerInfoData& info = SaveDataSystem::Instance().Get_PlayerInfoData();
    info.PlayerHeadList = {0, 1, 2};
    info.PlayerHeadId = 0;
    // The change of avatar goes through this manager, so it is set before the account page is
    // used.
    UiServices::SetPlayerInfoManager(PlayerGameAPI::MakeLocalPlayerInfoManager());
    MainUI_PlayerData* screen = OpenProfile(MainUI_PlayerData::Page_Account);
    screen->PagePlayerAccount->ClickChooseHead();
    StepSeconds(0.3);
    ASSERT_TRUE(PopupOpen<PopupUI_ChoosePlayerHead>());
    EXPECT_TRUE(screen->IsWait()) << "the profile waits while the picker is open";
    auto* picker = Station().FindPopup<PopupUI_ChoosePlayerHead>();
    for (const auto& cell : picker->ElementChoosePlayerHeads) {
        if (cell->HeadID == 2)
            cell->ClickThis();
    }
    // Confirming hands avatar 2 to the account page, which applies it; the time stepped next lets
    // the picker close and the profile come back.
    picker->Click_Block_OK();
    StepSeconds(0.4);
    EXPECT_EQ(LocalSaveDataSystem::PlayerHeadId(), 2) << "applied through the player-profile manager";
    EXPECT_TRUE(screen->IsShow());
}

// Opens the account screen on a chosen tag page.
class AccountScreenTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The account templates are registered before a test asks for the screen that is built
        // from them.
        AccountTemplates::Register();
    }
    // The 0.6 seconds carry the screen past its opening before a test looks at it.
    MainUI_Account* Open(int page) {
        MainUI_Account* screen = Screen<MainUI_Account>();
        screen->Show(nullptr, page);
        StepSeconds(0.6);
        return screen;
    }
};

TEST_F(AccountScreenTest, TheTagsShowOnePageAndSlideTheHighlight) {
    MainUI_Account* screen = Open(0);
    EXPECT_TRUE(screen->PageObj[0]->ActiveSelf());
    EXPECT_FALSE(screen->PageObj[1]->ActiveSelf());
    // Read before the switch, as the place where the highlight has to end up.
    const float tag1 = screen->ButtonPageTag[1]->GetGameObject().GetTransform().LocalPosition().x;
    screen->OnPageTag(1);
    EXPECT_EQ(screen->PageId, 1);
    EXPECT_TRUE(screen->PageObj[1]->ActiveSelf());
    EXPECT_FALSE(screen->PageObj[0]->ActiveSelf());
    // The page changes at once but the highlight takes time: after 0.1 seconds it is still on its
    // way, and after 0.4 in all it stands on the tag.
    StepSeconds(0.1);
    EXPECT_NE(screen->SelectTag->LocalPosition().x, tag1) << "still sliding";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(screen->SelectTag->LocalPosition().x, tag1);
    // Choosing the tag that is already open must leave the page as it is.
    screen->OnPageTag(1);
    EXPECT_EQ(screen->PageId, 1);
}

// The statistics are set before the screen opens. The chart dropdown switches between cleared
// counts and ranks, and the difficulty dropdown picks the row that both the ranks and the score
// are read from.
TEST_F(AccountScreenTest, ThePlayerPageShowsClearedCountsOrRanksAndTheRating) {
    records->stats.NowRating = 7.5f;
    records->stats.TotalClear = {5, 1, 1, 1, 1, 1};
    // The last entry is 3 in row 0 and 1 in row 3, so the last rank text shows which row the page
    // is reading.
    records->stats.RankStats[0] = {2, 0, 0, 1, 1, 1, 1, 0, 3};
    records->stats.RankStats[3] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    records->stats.TotalScore = {8000000, 0, 0, 2000000, 0, 0};
    MainUI_Account* screen = Open(1);
    PageAccountPlayerInfo& page = *screen->PlayerInfo;
    // The rating is split at the point, with the decimals in a smaller size and always two of them
    // here: 7.5 becomes 7 and .50.
    EXPECT_EQ(page.TextRating->GetText(), "7<size=30>.50</size>");
    EXPECT_TRUE(page.ClearedStats->ActiveSelf());
    EXPECT_FALSE(page.RankStats->ActiveSelf());
    EXPECT_EQ(page.TextNoPlay->GetText(), "2");
    EXPECT_EQ(page.TextCleared->GetText(), "5");
    page.DropdownChart->SetValue(1);
    EXPECT_FALSE(page.ClearedStats->ActiveSelf());
    EXPECT_TRUE(page.RankStats->ActiveSelf());
    EXPECT_EQ(page.TextRanks[8]->GetText(), "3");
    // Row 3 is picked while the ranks are showing, so the rank text goes from 3 to 1 and the score
    // becomes the 2000000 stored at index 3.
    page.DropdownDifficulty->SetValue(3);
    EXPECT_EQ(page.TextRanks[8]->GetText(), "1");
    EXPECT_EQ(page.TextScore->GetText(), "2000000");
    EXPECT_EQ(page.TextTPRate->GetText(), "0");
}

}  // namespace
}  // namespace screens_test

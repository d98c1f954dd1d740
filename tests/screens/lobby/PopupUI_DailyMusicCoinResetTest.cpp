/*
 * Checks the popup that resets the daily music coin by a video or by money, and the local rules
 * behind it. Opened writes the profile counters, then shows the popup with a callback that counts
 * its closings. From there a click or a direct call runs a reset, and the outcome is read from the
 * profile, the widgets, the message popup and that count. The failure test swaps in ScriptedRules
 * and recorders instead, so that a server error can be raised and answered by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/BRIMSceneManager.h"
#include "engine/base/Platform.h"
#include "player/api/PlayerGameAPI.h"
#include "player/profile/DailyMusicCoinRules.h"
#include "screens/lobby/PopupUI_DailyMusicCoinReset.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/screens/lobby/LobbyFakes.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/DesktopOtherAdsService.h"
#include "ui/ads/PopupUI_RewardedVideo.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/services/UiServices.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"

namespace screens_test {
namespace {

// Rules whose answer the test sets.
class ScriptedRules : public IDailyMusicCoinRules {
public:
    // Read at the moment of each call, so a test can change the answer between calls. It starts as
    // a success.
    ServerAPIResult result = ServerAPIResult::Success();
    // One entry per reset call, in order; the word "repeat" marks a call made with isRepeatApi
    // set.
    std::vector<std::string> calls;
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Ads(bool isRepeatApi) override {
        calls.push_back(isRepeatApi ? "ads repeat" : "ads");
        co_return result;
    }
    engine::Task<ServerAPIResult> ResetDailyMusicCoin_Money(bool isRepeatApi) override {
        calls.push_back(isRepeatApi ? "money repeat" : "money");
        co_return result;
    }
    // No resets used and 5000 in money, above the price of 3000, keep the popup's own checks from
    // stopping a money reset before it reaches the rules.
    int Ads_DailyMusicCoinResetTimes() override { return 0; }
    int Money_DailyMusicCoinResetTimes() override { return 0; }
    int MoneyCount() override { return 5000; }
    engine::Event<int>& OnMoneyCountChange() override { return money_; }

private:
    engine::Event<int> money_;
};

// Holds the live profile, a way to open the popup in a given state and the count of its callbacks.
class PopupUI_DailyMusicCoinResetTest : public ScreensFixture {
protected:
    // The resets go through the profile manager the game-API choice hands out; local mode's here.
    void SetUp() override {
        ScreensFixture::SetUp();
        UiServices::SetPlayerInfoManager(PlayerGameAPI::MakeLocalPlayerInfoManager());
    }

    static PlayerInfoData& Profile() { return SaveDataSystem::Instance().Get_PlayerInfoData(); }
    // A reference into the save data, so assigning to it changes the count directly. The
    // assignment itself raises no money event; a test that needs one invokes it.
    static int& Money() { return SaveDataSystem::Instance().Get_ItemValueStateData(100000).Cnt; }

    // The counters are written before Show, so the popup opens on the state the test asked for.
    // Loops call this repeatedly, so popups left from the pass before are hidden first, without
    // their callbacks, which keeps closed from counting them.
    PopupUI_DailyMusicCoinReset* Opened(int collected, int adsUsed = 0, int moneyUsed = 0) {
        Profile().DailyMusicCoin = collected;
        Profile().Ads_DMCReset = adsUsed;
        Profile().M_DMCReset = moneyUsed;
        PopupUI_DailyMusicCoinReset* popup = Popup<PopupUI_DailyMusicCoinReset>();
        Station().HideAllPopup_NoCallBack();
        StepSeconds(0.3);
        popup->Show([this] { ++closed; });
        StepSeconds(0.3);
        return popup;
    }
    // Gives an empty string when no message popup exists or when it is neither shown nor waiting,
    // so comparing with a real text also proves that the message is up.
    std::string MessageText() {
        auto* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() ? message->TextContent->GetText() : "";
    }
    static std::string UI(const std::string& key) { return LocalizationManager::GetTranslation("UI", key); }

    // Goes up once for each callback of the popup. A refused or abandoned reset must leave it at
    // 0.
    int closed = 0;
};

// Each kind allows three resets a day, and both need at least 50 coins collected. With 120
// collected, 2 videos and 3 paid resets used, the video button is on with 1 left and the money
// button is off with 0 left.
TEST_F(PopupUI_DailyMusicCoinResetTest, TheButtonsFollowTheThresholdAndTheResetsLeftToday) {
    struct Case {
        int collected;
        int adsUsed;
        int moneyUsed;
        bool adsOn;
        bool moneyOn;
        std::string adsText;
        std::string moneyText;
    };
    const Case cases[] = {
        {49, 0, 0, false, false, "3 left today", "3 left today"},
        {50, 0, 0, true, true, "3 left today", "3 left today"},
        {120, 3, 1, false, true, "0 left today", "2 left today"},
        {120, 2, 3, true, false, "1 left today", "0 left today"},
    };
    for (const Case& c : cases) {
        PopupUI_DailyMusicCoinReset* popup = Opened(c.collected, c.adsUsed, c.moneyUsed);
        // The threshold flag ignores the resets left: it is true at 120 coins even when one kind
        // is used up.
        EXPECT_EQ(popup->ResetEnable, c.collected >= 50);
        EXPECT_EQ(popup->ButtonAdsReset->Interactable(), c.adsOn) << c.collected << " " << c.adsUsed;
        EXPECT_EQ(popup->ButtonMoneyReset->Interactable(), c.moneyOn) << c.collected << " " << c.moneyUsed;
        EXPECT_EQ(popup->TextAdsTimes->GetText(), c.adsText);
        EXPECT_EQ(popup->TextMoneyTimes->GetText(), c.moneyText);
        EXPECT_EQ(popup->TextMoney->GetText(), "3000");
    }
    // Exactly at the cap of 500 the count is wrapped in a colour tag; at 499 it is plain text.
    PopupUI_DailyMusicCoinReset* popup = Opened(500);
    EXPECT_EQ(popup->TextCollectNow->GetText(), "<color=#00FF00>500</color>/500")
        << "full: the count in green";
    popup = Opened(499);
    EXPECT_EQ(popup->TextCollectNow->GetText(), "499/500");
}

// A tap on a reset button that is off tells why: too few coins collected today, or none left of its kind.
TEST_F(PopupUI_DailyMusicCoinResetTest, ATapOnAResetButtonThatIsOffTellsWhy) {
    // Each row switches the video button off for one reason only: 49 is one coin below the
    // threshold with no video used, while 120 is above it with all three used.
    struct Case {
        int collected;
        int adsUsed;
        std::string told;
    };
    const Case cases[] = {
        {49, 0, UI("Error_DailyResetThreshold")},
        {120, 3, UI("Error_DailyResetLimit")},
    };
    for (const Case& c : cases) {
        PopupUI_DailyMusicCoinReset* popup = Opened(c.collected, c.adsUsed, 0);
        // The button has to be off before the tap, or the tap would start a video instead of a
        // message.
        ASSERT_FALSE(popup->ButtonAdsReset->Interactable());
        // The video button: at (-250, -70) from the canvas centre, in screen pixels from the bottom left.
        ClickMouse({960.0f - 250.0f, 540.0f - 70.0f});
        StepSeconds(0.3);
        EXPECT_EQ(MessageText(), c.told) << c.collected;
        EXPECT_TRUE(popup->IsShow() || popup->IsWait()) << "the popup stays";
    }
}

// "Collected today" and its count read as two words, not one.
TEST_F(PopupUI_DailyMusicCoinResetTest, TheCollectedCountStandsApartFromItsTitle) {
    PopupUI_DailyMusicCoinReset* popup = Opened(49);
    engine::GameObject* title = popup->GetGameObject().FindChild("PopupGroup")->FindChild("TextCollectTitle");
    ASSERT_NE(title, nullptr);
    // Takes the largest x of the four world corners, so the result does not depend on the order in
    // which they come. The start value lies far left of any screen position, so the first corner
    // replaces it.
    const auto right = [](const engine::ui::Text& text) {
        float edge = -1e9f;
        for (const engine::Vector3& corner : text.GetRectTransform().WorldCorners())
            edge = std::max(edge, corner.x);
        return edge;
    };
    const auto left = [](const engine::ui::Text& text) {
        float edge = 1e9f;
        for (const engine::Vector3& corner : text.GetRectTransform().WorldCorners())
            edge = std::min(edge, corner.x);
        return edge;
    };
    // The title ends at its box's right edge, the count starts at its box's left edge.
    EXPECT_GE(left(*popup->TextCollectNow) - right(*title->GetComponent<engine::ui::Text>()), 16.0f);
}

// Calls the rules without the popup. A third reset still passes, taking the used count from 2 to
// 3; a fourth is refused, and with 9000 in money the limit is the only possible reason. With 2999
// the paid reset fails with code 103 while the video reset, which costs nothing, succeeds.
TEST_F(PopupUI_DailyMusicCoinResetTest, TheLocalRulesStopAtThePopupsLimitsWithAFailure) {
    struct Case {
        int adsUsed;
        int moneyUsed;
        int money;
        bool adsDone;
        int moneyCode;  // 0 for success
    };
    const Case cases[] = {
        {0, 0, 3000, true, 0},
        {2, 2, 3000, true, 0},
        {3, 3, 9000, false, DailyMusicCoinRules::LimitReachedCode},
        {1, 1, 2999, true, 103},
    };
    for (const Case& c : cases) {
        Profile().DailyMusicCoin = 80;
        Profile().Ads_DMCReset = c.adsUsed;
        Money() = c.money;
        const ServerAPIResult ads = DailyMusicCoinRules::ResetByAds();
        EXPECT_EQ(ads.IsSuccess, c.adsDone) << c.adsUsed;
        EXPECT_EQ(Profile().Ads_DMCReset, c.adsDone ? c.adsUsed + 1 : c.adsUsed);
        // A refusal must be complete: the 80 coins and the used count both stay as they were.
        EXPECT_EQ(Profile().DailyMusicCoin, c.adsDone ? 0 : 80) << "refused: nothing reset";
        if (!c.adsDone)
            EXPECT_EQ(ads.FailCode, DailyMusicCoinRules::LimitReachedCode);

        // Set again because a successful video reset has just brought it to 0, and the paid reset
        // needs its own starting value to show a change.
        Profile().DailyMusicCoin = 80;
        Profile().M_DMCReset = c.moneyUsed;
        const ServerAPIResult money = DailyMusicCoinRules::ResetByMoney();
        EXPECT_EQ(money.IsSuccess, c.moneyCode == 0) << c.moneyUsed;
        EXPECT_EQ(money.FailCode, c.moneyCode);
        // The price leaves only on success: 3000 becomes 0, while 2999 and 9000 stay untouched.
        EXPECT_EQ(Money(), c.moneyCode == 0 ? c.money - 3000 : c.money);
        EXPECT_EQ(Profile().M_DMCReset, c.moneyCode == 0 ? c.moneyUsed + 1 : c.moneyUsed);
        EXPECT_EQ(Profile().DailyMusicCoin, c.moneyCode == 0 ? 0 : 80);
    }
}

TEST_F(PopupUI_DailyMusicCoinResetTest, AResetPastTheLimitIsRefusedWithAMessageAndThePopupStays) {
    // Two videos used leave one, so the popup opens with its video button on.
    PopupUI_DailyMusicCoinReset* popup = Opened(200, 2, 0);
    // The last reset of the day was used elsewhere (another device) while the popup was open.
    Profile().Ads_DMCReset = 3;
    // Starts the reset itself rather than the click, so the refusal comes from the rules and not
    // from the button or the video.
    auto reset = popup->DoResetDailyMusicCoin_Ads(false);
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(closed, 0) << "a refused reset is no reset";
    EXPECT_EQ(Profile().DailyMusicCoin, 200);
    EXPECT_EQ(MessageText(), UI("Error_DailyResetLimit"));
    // The refusal also refreshes the popup: the count it opened with, 1 left, is now 0 and the
    // button goes off.
    EXPECT_EQ(popup->TextAdsTimes->GetText(), "0 left today");
    EXPECT_FALSE(popup->ButtonAdsReset->Interactable());
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Warning, PopupUI_DailyMusicCoinReset::AdsLimitWarning));
}

TEST_F(PopupUI_DailyMusicCoinResetTest, MoneyPaysTheResetOrOpensTheShortagePopupInstead) {
    // One short of the price of 3000, the nearest amount that must still be refused.
    Money() = 2999;
    PopupUI_DailyMusicCoinReset* popup = Opened(100);
    // Short: the price in a red light enough for the dark panel.
    const engine::Color shortColour = popup->TextMoney->GetColor();
    EXPECT_GT(shortColour.r, 0.9f);
    EXPECT_LT(shortColour.g, 0.5f);
    EXPECT_LT(shortColour.b, 0.5f);
    // With too little money the click opens the shortage popup and no reset is tried, so coins and
    // money keep their values.
    popup->ClickMoneyReset();
    StepSeconds(0.3);
    auto* shortage = Station().FindPopup<PopupUI_ItemNotEnough>();
    ASSERT_NE(shortage, nullptr) << "the common widgets' item-shortage popup";
    EXPECT_TRUE(shortage->IsShow());
    EXPECT_EQ(Profile().DailyMusicCoin, 100);
    EXPECT_EQ(Money(), 2999);

    shortage->ClickX();
    StepSeconds(0.3);
    Money() = 3000;
    // Stands in for the notice a real change of money would send; the new count alone was written
    // without one.
    LobbyScreenServices::DailyMusicCoin()->OnMoneyCountChange().Invoke(3000);
    EXPECT_FLOAT_EQ(popup->TextMoney->GetColor().g, 1.0f) << "the money event turns the price white at once";
    popup->ClickMoneyReset();
    StepSeconds(0.3);
    // A paid reset that succeeds closes the popup and runs its callback once, after taking the
    // whole 3000.
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Profile().DailyMusicCoin, 0);
    EXPECT_EQ(Profile().M_DMCReset, 1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(PopupUI_DailyMusicCoinResetTest, WithoutAnAdTheVideoResetSaysSoAndChangesNothing) {
    // The failing service is set before Init, so the manager starts up with it.
    AdsManager::SetOtherAdsService(
        std::make_shared<DesktopOtherAdsService>(DesktopOtherAdsService::Mode::LoadFails));
    AdsManager::Init();
    PopupUI_DailyMusicCoinReset* popup = Opened(100);
    popup->ClickAdsReset();
    // Much longer than the usual 0.3 seconds, so that the failed loading can run its course before
    // the message is read.
    StepSeconds(6.0);
    EXPECT_EQ(MessageText(), UI("Error_NoAdAvailable"));
    // The message may lie over the popup, so waiting or being hidden for a time also counts as
    // still open.
    EXPECT_TRUE(popup->IsShowOrWait() || popup->Status() == eUIStatus::TempHide);
    EXPECT_EQ(Profile().DailyMusicCoin, 100);
    EXPECT_EQ(Profile().Ads_DMCReset, 0);
    EXPECT_EQ(closed, 0);
}

// What the player sees of a reset, the popup and then its stand-in video: nothing lies over another's
// border.
TEST_F(PopupUI_DailyMusicCoinResetTest, ThePopupAndItsVideoShowNoLayoutFault) {
    AdsManager::SetOtherAdsService(
        std::make_shared<DesktopOtherAdsService>(DesktopOtherAdsService::Mode::Player));
    AdsManager::Init();
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
                              static_cast<float>(engine::Platform::ScreenHeight())};
    PopupUI_DailyMusicCoinReset* popup = Opened(100);
    EXPECT_EQ(ShownLayoutCheck::FaultsUnder(popup->GetGameObject(), "PopupUI_DailyMusicCoinReset", screen),
              std::vector<std::string>{});
    // The second check needs the video on screen, so the click is followed by half a second for it
    // to open.
    popup->ClickAdsReset();
    StepSeconds(0.5);
    auto* video = Station().FindPopup<PopupUI_RewardedVideo>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->IsShow());
    EXPECT_EQ(ShownLayoutCheck::FaultsUnder(video->GetGameObject(), "PopupUI_RewardedVideo", screen),
              std::vector<std::string>{});
}

// A failed reset does not close the popup but hands the failure handler two ways on: repeat the
// call, or continue by giving up. The test takes both in turn, from the song scene and from the
// map, since the way out to the lobby differs between them.
TEST_F(PopupUI_DailyMusicCoinResetTest, AFailureGoesToItsHandlerWhoseGivingUpLeavesForTheLobby) {
    auto rules = std::make_shared<ScriptedRules>();
    auto failures = std::make_shared<RecordingFailures>();
    auto exits = std::make_shared<RecordingSceneExits>();
    // The scripted services are put in place before any popup is opened, so the resets and their
    // failures below go through them.
    LobbyScreenServices::SetDailyMusicCoin(rules);
    ScreenWidgetServices::SetFailures(failures);
    ScreenWidgetServices::SetSceneExits(exits);
    rules->result = ServerAPIResult::Fail(408, "Server Timeout");

    struct Case {
        BRIMSceneManager::Scene from;
        std::vector<std::string> exits;
    };
    const Case cases[] = {
        {BRIMSceneManager::Scene::Song, {"difficulty", "song select closes"}},
        {BRIMSceneManager::Scene::Map, {"difficulty", "island exit"}},
    };
    for (const Case& c : cases) {
        BRIMSceneManager::SetNowScene(c.from);
        // The recorders and the refetch flag outlive a pass, so they are cleared here; otherwise
        // the second scene could pass on what the first one left.
        failures->calls.clear();
        exits->calls.clear();
        rules->calls.clear();
        LocalSaveDataSystem::IsNeedReFetchData = false;
        PopupUI_DailyMusicCoinReset* popup = Opened(100);
        popup->ClickMoneyReset();
        StepFrames(2);
        ASSERT_EQ(failures->calls.size(), 1u);
        EXPECT_EQ(failures->calls[0].code, 408);
        EXPECT_TRUE(popup->IsShow()) << "the handler decides; the popup waits";
        // Repeating calls the same reset with isRepeatApi set. The scripted answer is still 408,
        // so a second failure is recorded.
        failures->calls[0].repeat();
        StepFrames(2);
        EXPECT_EQ(rules->calls, (std::vector<std::string>{"money", "money repeat"}));
        ASSERT_EQ(failures->calls.size(), 2u);
        // Giving up on the second failure marks the data to be fetched again, closes the popups
        // and leaves the scene.
        failures->calls[1].continuation();
        StepSeconds(0.3);
        EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
        EXPECT_TRUE(popup->IsHide());
        EXPECT_EQ(closed, 0) << "every popup closes without its callback";
        EXPECT_EQ(exits->calls, c.exits);
    }
    // The exit recorder keeps the follow-up step instead of running it, so the test runs it by
    // hand to see that it leads to the lobby.
    ASSERT_TRUE(exits->after);
    exits->after();
    EXPECT_TRUE(StepUntilScene("MainLobby", 300));
}

}  // namespace
}  // namespace screens_test

// The shop screen: its seven tabs and their switches, the openings and closings with their actions,
// the back key, the currency bar's count-up, the lobby's and the island top bar's shop exits and the
// wait during a purchase.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/CoreServices.h"
#include "engine/core/ObjectDestroyer.h"
#include "player/items/ItemManager.h"
#include "screens/hud/HudSetup.h"
#include "screens/hud/MainUI_PlayerInfo.h"
#include "screens/hud/services/HudServices.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "tests/shop/ShopScreenFixture.h"
#include "widgets/screen/CoveringView.h"

namespace shop_test {
namespace {

// Adds one helper to the shop screen fixture. The tests drive a real shop screen by stepping
// frames and seconds, then read its public widgets. The entrance and the exit take time, so a
// state is checked either a few frames into a slide or after a step long enough to finish it.
class MainUI_IAPTest : public ShopScreenFixture {
protected:
    // Reads each tab button's own active flag in the order of PageSideOption. Comparing whole
    // vectors also fails when a tab is missing or extra, because the lengths then differ.
    static std::vector<bool> TabsShown(MainUI_IAP& shop) {
        std::vector<bool> shown;
        for (const PageSideElement& tab : shop.GroupPageSideArea->PageSideOption)
            shown.push_back(tab.ButtonPageOption->GetGameObject().ActiveSelf());
        return shown;
    }
};

// Each case writes the switches and a start tab into a fresh shop, then compares the visible tabs,
// the corrected start tab and the pages that got cards. A start tab that is switched off falls
// back to tab 1, the songs.
TEST_F(MainUI_IAPTest, TheSevenTabsFollowTheirSwitchesAndTheStartTab) {
    struct Case {
        const char* what;
        bool giftPack;
        bool adventure;
        bool playerHead;
        bool character;
        bool charts;
        // The InitPageId set before the shop starts; start below is the value expected afterwards.
        // With gift packs on, 0 stays 0. With them off, 0 becomes 1, and in the last case 3
        // becomes 1 because tab 3 is hidden there.
        int templateStart;
        std::vector<bool> shown;
        int start;
    };
    const Case cases[] = {
        {"the sample's", true, true, true, true, true, 1, {true, true, true, true, true, true, true}, 1},
        {"gift packs on, starting there",
         true,
         true,
         true,
         true,
         true,
         0,
         {true, true, true, true, true, true, true},
         0},
        {"gift packs off", false, true, true, true, true, 0, {false, true, true, true, true, true, true}, 1},
        {"the defaults",
         false,
         false,
         true,
         true,
         false,
         0,
         {false, true, true, false, true, true, false},
         1},
        {"songs and gems only",
         false,
         false,
         false,
         false,
         false,
         3,
         {false, true, true, false, false, false, false},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switches go in through the callback because the tabs and cards are checked straight
        // after this call, before any Show. By then the shop must already have acted on them.
        MainUI_IAP* shop = FreshShop([&](MainUI_IAP& s) {
            s.enableGiftPack = c.giftPack;
            s.enableAdventure = c.adventure;
            s.enablePlayerHead = c.playerHead;
            s.enableCharacter = c.character;
            s.enableCharts = c.charts;
            s.InitPageId = c.templateStart;
        });
        EXPECT_EQ(TabsShown(*shop), c.shown);
        EXPECT_EQ(shop->InitPageId, c.start);
        // A switched-off page builds no cards; the song and gem pages always do.
        EXPECT_EQ(shop->PageIAP_GiftPack->Cards.empty(), !c.giftPack);
        EXPECT_EQ(shop->PageIAP_Adventure->Cards.empty(), !c.adventure);
        EXPECT_EQ(shop->PageIAP_Charts->ElementIAP_Charts.empty(), !c.charts);
        EXPECT_FALSE(shop->PageIAP_Song->ElementIAP_Songs.empty());
        EXPECT_FALSE(shop->PageIAP_Gem->Cards.empty());
        // This overload names no tab, so the page that comes up is the corrected start tab.
        shop->Show(nullptr, nullptr);
        StepSeconds(0.7);
        EXPECT_EQ(shop->GroupPageSideArea->PageId, c.start);
        // Each case needs its own shop, since the switches take effect while it is set up. The
        // frame after the call lets the engine run once before the next shop is built.
        engine::ObjectDestroyer::Destroy(shop->GetGameObject());
        StepFrame();
    }
}

// A Show during the entrance is ignored as a whole: neither its tab nor its closing action
// replaces the first one's. The tab shows at once which call won, the actions only on closing.
TEST_F(MainUI_IAPTest, TheShopOpensOnTheTabGivenAndASecondOpeningChangesNothing) {
    MainUI_IAP* shop = Shop();
    int closedFirst = 0;
    int closedSecond = 0;
    shop->Show(
        MainUI_IAP::TabGem, [&] { ++closedFirst; }, nullptr);
    // Two frames are far less than the half-second slide, so the second Show arrives while the
    // shop is still waiting.
    StepFrames(2);
    EXPECT_TRUE(shop->IsWait()) << "the entrance runs";
    shop->Show(
        MainUI_IAP::TabCharts, [&] { ++closedSecond; }, nullptr);
    StepSeconds(0.7);
    EXPECT_TRUE(shop->IsShow());
    EXPECT_EQ(shop->GroupPageSideArea->PageId, MainUI_IAP::TabGem);
    EXPECT_TRUE(shop->PageIAP_Gem->GetGameObject().ActiveSelf());
    shop->ClickBack();
    StepSeconds(0.7);
    EXPECT_TRUE(shop->IsHide());
    EXPECT_EQ(closedFirst, 1);
    EXPECT_EQ(closedSecond, 0) << "the second opening's actions were never taken";
}

// The shop slides as the covering views do (from x -500, transparent, in 0.5 s both ways), but is no
// full-screen view to the station.
TEST_F(MainUI_IAPTest, TheShopSlidesInAndOutAsACoveringView) {
    MainUI_IAP* shop = Shop();
    // Asks through the base type, as code that knows only covering views would.
    CoveringView& view = *shop;
    EXPECT_FALSE(view.IsFullScreenUI());
    engine::ui::CanvasGroup* content = shop->ContentRoot();
    ASSERT_NE(content, nullptr);
    shop->Show(MainUI_IAP::TabGem, nullptr, nullptr);
    // No frame has run since Show, so Show itself must set the slide's starting values. Otherwise
    // the content could appear in its final place for a frame.
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().x, -500.0f);
    EXPECT_FLOAT_EQ(content->Alpha(), 0.0f);
    StepSeconds(0.7);
    EXPECT_TRUE(shop->IsShow());
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(content->Alpha(), 1.0f);
    // Asked while the shop is fully open, because a closed shop would give the same answer for a
    // different reason.
    EXPECT_FALSE(Station().IsAnyFullScreenMainUIShow());
    shop->ClickBack();
    StepFrames(2);
    EXPECT_TRUE(shop->IsWait());
    StepSeconds(0.7);
    EXPECT_TRUE(shop->IsHide());
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().x, -500.0f);
    EXPECT_FLOAT_EQ(content->Alpha(), 0.0f);
}

TEST_F(MainUI_IAPTest, TheBackKeyWaitsForTheEntranceThenClosesWithBothActionsInTurn) {
    MainUI_IAP* shop = Shop();
    std::vector<std::string> order;
    // The first argument runs once the shop is hidden, the second when the closing begins. The
    // list records the order, which two counters could not show.
    shop->Show([&] { order.push_back("after"); }, [&] { order.push_back("before"); });
    StepFrames(2);
    PressKey(engine::KeyCode::Escape);
    StepFrames(3);
    EXPECT_FALSE(shop->IsHide()) << "ignored during the entrance";
    EXPECT_TRUE(order.empty());
    StepSeconds(0.7);
    PressKey(engine::KeyCode::Escape);
    // Three frames start the slide-out but do not finish it, so only the second argument's entry
    // may be there yet.
    StepFrames(3);
    EXPECT_EQ(order, std::vector<std::string>{"before"}) << "as the slide-out starts";
    StepSeconds(0.7);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(shop->IsHide());
}

TEST_F(MainUI_IAPTest, ClosingWithoutCallbacksRunsNeitherActionAndTheNextOpeningTakesNewOnes) {
    MainUI_IAP* shop = Shop();
    int old = 0;
    // Both actions raise the same counter, so a single zero proves that neither ran.
    shop->Show([&] { ++old; }, [&] { ++old; });
    StepSeconds(0.7);
    shop->HideNoCallBack();
    StepSeconds(0.7);
    EXPECT_TRUE(shop->IsHide());
    EXPECT_EQ(old, 0);
    int fresh = 0;
    // The old counter must still be 0 after this second closing: HideNoCallBack has to drop the
    // stored actions, not just skip them once.
    shop->Show([&] { ++fresh; }, nullptr);
    StepSeconds(0.7);
    shop->ClickBack();
    StepSeconds(0.7);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(old, 0);
}

TEST_F(MainUI_IAPTest, TheCurrencyBarCountsARiseUpAndShowsAFallAtOnce) {
    Gems(100);
    MainUI_IAP* shop = OpenOn(MainUI_IAP::TabGem);
    EXPECT_EQ(shop->TextGemCount->GetText(), "100");
    ItemManager::AddItem(0, ItemManager::FreeGem, 400);
    StepSeconds(0.25);
    // Halfway through the count only the open range from 100 to 500 is checked, so the test does
    // not depend on the exact pace of the count.
    const int midway = std::stoi(shop->TextGemCount->GetText());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 500) << "counting up over half a second";
    // Together with the first step this makes 0.65 seconds, past the end of the count.
    StepSeconds(0.4);
    EXPECT_EQ(shop->TextGemCount->GetText(), "500");
    // 500 less 120 is 380. A single frame follows, too short for a count, so the text has to jump.
    ASSERT_TRUE(ItemManager::ReduceGem(120));
    StepFrame();
    EXPECT_EQ(shop->TextGemCount->GetText(), "380") << "a fall shows at once";
    // Opening re-reads money, gems and music coins, but the moonstones only follow their event.
    shop->ClickBack();
    StepSeconds(0.7);
    // Written straight into the save, past ItemManager, so nothing reports the change. Only a
    // fresh read on opening can bring the 777 to the screen.
    SaveDataSystem::Instance().Get_ItemValueStateData(ItemManager::MoneyID).Cnt = 777;
    SaveDataSystem::Instance().Get_ItemValueStateData(ItemManager::MoonStone).Cnt = 9;
    OpenOn(MainUI_IAP::TabGem);
    EXPECT_EQ(shop->TextMoneyCount->GetText(), "777");
    EXPECT_EQ(shop->TextMoonStoneCount->GetText(), "0");
    // The save holds 9, so one more makes 10. The text stood at 0, so a bar that added the gain to
    // its shown number would end at 1.
    ItemManager::AddItem(0, ItemManager::MoonStone, 1);
    StepSeconds(0.6);
    EXPECT_EQ(shop->TextMoonStoneCount->GetText(), "10");
}

TEST_F(MainUI_IAPTest, TheLobbysShopExitOpensTheShopAndItsBackButtonReturnsToTheLobby) {
    Announce({});
    SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = 1;
    MainUI_MainLobby* lobby = Screen<MainUI_MainLobby>();
    lobby->ShowAction();
    StepSeconds(1.1);
    lobby->ClickIAP();
    StepSeconds(1.5);
    // Looked up at the station instead of built by the test, so it is found only if the lobby's
    // exit brought it up.
    MainUI_IAP* shop = Station().FindMainUI<MainUI_IAP>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsShow());
    EXPECT_EQ(shop->GroupPageSideArea->PageId, shop->InitPageId);
    EXPECT_FALSE(lobby->IsShow());
    shop->ClickBack();
    StepSeconds(1.5);
    EXPECT_TRUE(shop->IsHide());
    EXPECT_TRUE(lobby->IsShow()) << "the lobby resumes";
}

// The island as the top bar's hand-off sees it.
class IdleIsland final : public IHudIsland {
public:
    // This and MainGameShow only flip the flag, which lets the test see whether the island was
    // handed back after the shop closed.
    void MainGameWait() override { idle = false; }
    void MainGameShow() override { idle = true; }
    bool IsIdle() const override { return idle; }
    void HideUI() override {}
    void ForceBackToLobby() override {}
    bool idle = true;
};

// Fills the loading popup's place with empty calls, so a hand-off that shows or hides it needs no
// real popup.
class QuietLoading final : public ILoadingPopup {
public:
    void Show() override {}
    void Hide() override {}
};

TEST_F(MainUI_IAPTest, EveryAddButtonOfTheIslandsTopBarOpensTheShopOnTheGemTab) {
    HudSetup::Register();
    // The test keeps its own share of the island to read the flag after the services have used it.
    auto island = std::make_shared<IdleIsland>();
    HudServices::SetIsland(island);
    CoreServices::SetLoadingPopup(std::make_shared<QuietLoading>());
    struct Case {
        const char* button;
        std::function<void(MainUI_PlayerInfo&)> click;
    };
    const Case cases[] = {
        {"money", [](MainUI_PlayerInfo& bar) { bar.ClickMoneyAdd(); }},
        {"gems", [](MainUI_PlayerInfo& bar) { bar.ClickGemAdd(); }},
        {"moon stones", [](MainUI_PlayerInfo& bar) { bar.ClickMoonStoneAdd(); }},
    };
    // One bar serves the three cases, so the later ones also prove that its buttons still work
    // after a return from the shop.
    MainUI_PlayerInfo* bar = Screen<MainUI_PlayerInfo>();
    bar->ShowAction();
    StepSeconds(0.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        c.click(*bar);
        StepSeconds(1.5);
        MainUI_IAP* shop = Station().FindMainUI<MainUI_IAP>();
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->IsShow());
        EXPECT_EQ(shop->ShowPageId, MainUI_IAP::TabGem);
        EXPECT_EQ(shop->GroupPageSideArea->PageId, MainUI_IAP::TabGem);
        EXPECT_TRUE(shop->PageIAP_Gem->GetGameObject().ActiveSelf());
        shop->ClickBack();
        StepSeconds(1.5);
        EXPECT_TRUE(shop->IsHide());
        EXPECT_TRUE(island->idle) << "the island takes taps again";
    }
}

// Mend: purchases were not guarded against overlap.
TEST_F(MainUI_IAPTest, TheShopWaitsWhileAPurchaseRuns) {
    Gems(500);
    // Hold leaves the payment open until Release, so the state during the purchase lasts as long
    // as the test needs it.
    store->SetMode(DesktopPaymentStore::Mode::Hold);
    MainUI_IAP* shop = OpenOn(MainUI_IAP::TabSongPack);
    ElementIAP_Song& card = *shop->PageIAP_Song->ElementIAP_Songs[0];
    card.ElementIAP_ButtonBuy->ButtonThis->Press();
    StepFrames(3);
    EXPECT_TRUE(shop->IsWait());
    EXPECT_TRUE(card.IsBuying());
    // Both ways out are tried, the back button's handler and the key.
    shop->ClickBack();
    PressKey(engine::KeyCode::Escape);
    StepFrames(3);
    EXPECT_FALSE(shop->IsHide()) << "no back while buying";
    card.ElementIAP_ButtonBuy->ButtonThis->Press();
    StepFrames(3);
    // Counted at the store, where a second purchase would show up as a second request.
    EXPECT_EQ(store->Requests().size(), 1u) << "a second tap starts nothing";
    store->Release(PaymentOutcome::Confirmed);
    StepSeconds(0.5);
    EXPECT_TRUE(shop->IsShow());
    EXPECT_TRUE(card.ElementIAP_ButtonBuy->IsBuy());
}

}  // namespace
}  // namespace shop_test

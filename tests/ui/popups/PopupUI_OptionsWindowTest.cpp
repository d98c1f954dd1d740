/*
 * Drives the options window as a plain question, as a purchase with a price and as a purchase with
 * an extra ad button. A press is kept as a number and handed to the callback when the closing
 * ends: 1 for confirm or buy, 2 for the ad and 0 for closing, cancelling or going back. One window
 * serves all modes, so the tests also show it again in another mode and check that nothing of the
 * previous layout remains. Results are appended to a list, which makes a missing or doubled
 * callback visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/popups/PopupsFixture.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/services/UiServices.h"

namespace {

using popups_test::PopupsFixture;

// The three counts differ, so a balance looked up under the wrong coin type shows up as a wrong
// number.
class FixedCounts : public IItemCounts {
public:
    int MoneyCount() override { return 1500; }
    int MusicCoinCount() override { return 42; }
    int TotalGemCount() override { return 300; }
};

class PopupUI_OptionsWindowTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        UiServices::SetItemCounts(std::make_shared<FixedCounts>());
        popup = Popup<PopupUI_OptionsWindow>();
    }
    std::function<void(int32_t)> Record() {
        // Captures the fixture, whose results list outlives the closings that a test steps
        // through.
        return [this](int32_t result) { results.push_back(result); };
    }
    // The panel width tells the layouts apart: 1000 with the ad button, 800 without it.
    float PanelWidth() const { return popup->RectTransformPopupGroup()->SizeDelta().x; }
    static bool Shown(const engine::ObjRef<engine::ui::Button>& button) {
        return button->GetGameObject().ActiveSelf();
    }

    PopupUI_OptionsWindow* popup = nullptr;
    std::vector<int32_t> results;
};

TEST_F(PopupUI_OptionsWindowTest, ConfirmModeGivesTheChoiceOnceAtTheEndOfTheClosing) {
    struct Case {
        const char* name;
        // Kept as a function because each case runs it twice: once during the opening, where it
        // must be ignored, and once when shown.
        std::function<void(PopupUI_OptionsWindow&)> act;
        int32_t result;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"confirm", [](PopupUI_OptionsWindow& p) { p.ButtonConfirm->Press(); }, 1, "SE_Click1"},
        {"close", [](PopupUI_OptionsWindow& p) { p.ButtonX->Press(); }, 0, "SE_Cancel"},
        {"cancel", [](PopupUI_OptionsWindow& p) { p.ButtonCancel->Press(); }, 0, "SE_Cancel"},
        {"back", [](PopupUI_OptionsWindow& p) { p.EscapeDo(); }, 0, "SE_Cancel"},
    };
    for (const Case& c : cases) {
        results.clear();
        popup->Show("Title", "Question", Record());
        EXPECT_TRUE(Shown(popup->ButtonConfirm)) << c.name;
        EXPECT_FALSE(Shown(popup->ButtonBuy)) << c.name;
        EXPECT_FALSE(Shown(popup->ButtonAds)) << c.name;
        EXPECT_FALSE(popup->PriceBlock->ActiveSelf()) << c.name;
        EXPECT_EQ(PanelWidth(), 800.0f) << c.name;
        c.act(*popup);  // during the opening: ignored
        StepSeconds(0.2);
        EXPECT_TRUE(popup->IsShow()) << c.name;
        c.act(*popup);
        EXPECT_TRUE(Played(c.sound)) << c.name;
        // The press only stores the choice. The callback must wait for the closing, so the list is
        // still empty here.
        EXPECT_TRUE(results.empty()) << c.name;
        StepSeconds(0.3);
        EXPECT_TRUE(popup->IsHide()) << c.name;
        EXPECT_EQ(results, std::vector<int32_t>{c.result}) << c.name;
    }
}

TEST_F(PopupUI_OptionsWindowTest, AdModeIsWiderAndTheAdButtonGivesTwo) {
    popup->ShowBuyChart_Ads(3, PopupUI_OptionsWindow::CoinGem, 120, Record());
    EXPECT_EQ(PanelWidth(), 1000.0f);
    EXPECT_TRUE(Shown(popup->ButtonAds));
    EXPECT_TRUE(Shown(popup->ButtonBuy));
    EXPECT_FALSE(Shown(popup->ButtonConfirm));
    StepSeconds(0.2);
    popup->ButtonAds->Press();
    StepSeconds(0.3);
    EXPECT_EQ(results, std::vector<int32_t>{2});

    popup->ShowBuySong(PopupUI_OptionsWindow::CoinMoney, 500, Record());
    // The window was 1000 wide a moment ago, so each show has to set the width and the ad button
    // anew.
    EXPECT_EQ(PanelWidth(), 800.0f);
    EXPECT_FALSE(Shown(popup->ButtonAds));
    EXPECT_EQ(popup->TextTitle->GetText(), Text("MainGame", "UnlockSong"));
    EXPECT_EQ(popup->TextUnlockContent->GetText(), Text("IAP", "BuySong"));
    // The balance belongs to the coin type passed in: money, which is 1500 in FixedCounts.
    EXPECT_EQ(popup->TextNowCoin->GetText(), "1500");
    StepSeconds(0.2);
    popup->ButtonBuy->Press();
    StepSeconds(0.3);
    // The list was not cleared in between, so it holds the ad choice 2 followed by the purchase 1.
    EXPECT_EQ(results, (std::vector<int32_t>{2, 1}));
}

TEST_F(PopupUI_OptionsWindowTest, BuyChartNamesTheDifficultyAndShowsThePrice) {
    popup->ShowBuyChart(3, PopupUI_OptionsWindow::CoinMusicCoin, 30, Record());
    EXPECT_EQ(popup->TextTitle->GetText(), Text("MainGame", "UnlockChart"));
    EXPECT_EQ(popup->TextUnlockContent->GetText(),
              LocalizationManager::GetTranslation("IAP", "BuyChart", {Text("MainGame", "Diff3")}));
    // The full sentence proves that the placeholder was filled: difficulty 3 selects the key
    // Diff3, whose English text is Hard.
    EXPECT_EQ(popup->TextUnlockContent->GetText(), "Unlock the Hard chart?");
    // A purchase writes its text to TextUnlockContent, so the label used by the confirm mode must
    // be hidden.
    EXPECT_FALSE(popup->TextContent->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->PriceBlock->ActiveSelf());
    EXPECT_EQ(popup->TextNowCoin->GetText(), "42");
    EXPECT_EQ(popup->TextCostCoin->GetText(), "30");
    EXPECT_TRUE(popup->ElementGem->GetGameObject().ActiveSelf());
    // The gem label carries the price as well, here with a price in music coins.
    EXPECT_EQ(popup->ElementGem->TextGem->GetText(), "30");
    EXPECT_TRUE(Shown(popup->ButtonBuy));
    EXPECT_FALSE(Shown(popup->ButtonAds));

    // Back to the confirm mode: the content again, no price.
    popup->Show("", "Again?", Record());
    // This show came while the purchase was still opening. It replaces the content at once instead
    // of queueing, and the empty title becomes the notice title.
    EXPECT_EQ(popup->TextTitle->GetText(), Text("UI", "Notice"));
    EXPECT_TRUE(popup->TextContent->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->PriceBlock->ActiveSelf());
}

TEST_F(PopupUI_OptionsWindowTest, TheCallbackRunsOncePerShowAndNotAfterACloseWithoutCallbacks) {
    popup->Show("T", "C", Record());
    StepSeconds(0.2);
    popup->ButtonConfirm->Press();
    StepSeconds(0.3);
    // The callback was used up by the first closing, so closing again must not deliver the choice
    // a second time.
    popup->Hide();  // closed again without a new show
    StepSeconds(0.3);
    EXPECT_EQ(results, std::vector<int32_t>{1});

    for (bool all : {false, true}) {
        results.clear();
        popup->Show("T", "C", Record());
        StepSeconds(0.2);
        if (all)
            Station().HideAllPopup_NoCallBack();
        else
            popup->Hide_NoCallBack();
        StepSeconds(0.3);
        EXPECT_TRUE(popup->IsHide()) << all;
        EXPECT_TRUE(results.empty()) << all;
    }
}

TEST_F(PopupUI_OptionsWindowTest, AWindowAskedForDuringTheClosingDeliversTheFirstChoiceAndOpensAgain) {
    popup->Show("T", "first", Record());
    StepSeconds(0.2);
    popup->ButtonConfirm->Press();
    // One frame starts the closing without finishing it, so the first choice is still undelivered
    // when the next show arrives.
    StepFrame();
    std::vector<int32_t> later;
    popup->Show("T", "second", [&](int32_t result) { later.push_back(result); });
    // The new show hands over the pending choice before it takes the new callback. Otherwise the
    // first caller would lose its answer.
    EXPECT_EQ(results, std::vector<int32_t>{1});
    StepSeconds(0.3);
    EXPECT_TRUE(popup->IsShow());
    // The interrupted fade-out must not leave the reopened window partly transparent.
    EXPECT_FLOAT_EQ(popup->CanvasGroupThis()->Alpha(), 1.0f);
    EXPECT_TRUE(later.empty());
    popup->ButtonX->Press();
    StepSeconds(0.3);
    EXPECT_EQ(later, std::vector<int32_t>{0});
    EXPECT_EQ(results, std::vector<int32_t>{1});
}

TEST_F(PopupUI_OptionsWindowTest, CoinTypesOutsideTheListShowZeroAndKeepTheIcons) {
    EXPECT_EQ(PopupUI_OptionsWindow::GetNowCoin(0), 1500);
    EXPECT_EQ(PopupUI_OptionsWindow::GetNowCoin(1), 42);
    EXPECT_EQ(PopupUI_OptionsWindow::GetNowCoin(2), 300);
    // Valid types run from 0 to 2. The values just outside, 3 and -1, give 0 instead of another
    // coin's balance.
    EXPECT_EQ(PopupUI_OptionsWindow::GetNowCoin(3), 0);
    EXPECT_EQ(PopupUI_OptionsWindow::GetNowCoin(-1), 0);
    EXPECT_EQ(PopupUI_OptionsWindow::GetCoinTypeName(5), "");

    // Type 7 is logged as out of range, but the window still opens, with a balance of 0.
    popup->ShowBuyChart(2, 7, 10, nullptr);
    EXPECT_TRUE(Log().Contains("COIN類型超出範圍"));
    EXPECT_EQ(popup->TextNowCoin->GetText(), "0");
}

TEST_F(PopupUI_OptionsWindowTest, GemLabelHidesForNoPriceAndFitsItsText) {
    ElementGem& gem = *popup->ElementGem;
    gem.SetData(0);
    EXPECT_FALSE(gem.GetGameObject().ActiveSelf());
    // Negative prices count as no price, just like 0.
    gem.SetData(-5);
    EXPECT_FALSE(gem.GetGameObject().ActiveSelf());
    gem.SetData(1200);
    // The label was hidden by the calls before, so SetData has to switch it on again for a real
    // price.
    EXPECT_TRUE(gem.GetGameObject().ActiveSelf());
    EXPECT_EQ(gem.TextGem->GetText(), "1200");
    EXPECT_FLOAT_EQ(gem.TextGem->GetRectTransform().Size().x, gem.TextGem->PreferredWidth() + 10.0f);
}

}  // namespace

/*
 * Drives the popup that offers to buy missing items for gems or white stones, and its preview
 * variant. A test sets the holdings and server answers in the fixture's rules, opens the popup
 * with a list of needs, presses its buttons, and then reads the recorded purchases and the outcome
 * given to the callback. Steps of time between the actions let popups open and close and calls
 * finish. Covered are the price, refusals for lack of funds, taps during a running call, and
 * server failures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/widgets/popups/PopupTestFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"

namespace popups_test {
namespace {

class ItemShortageTest : public PopupTestFixture {
protected:
    PopupUI_ItemNotEnough* Open(std::vector<ItemValueStateData> needs, bool useWhiteGem = true) {
        PopupUI_ItemNotEnough* popup = Popup<PopupUI_ItemNotEnough>();
        // The callback gets true after a purchase and false when the popup is closed without one;
        // a refused attempt adds nothing to outcomes.
        popup->Show(std::move(needs), useWhiteGem, [this](bool bought) { outcomes.push_back(bought); });
        StepSeconds(0.2);
        EXPECT_TRUE(popup->IsShow());
        return popup;
    }
    // Compares the body with the translated text, so a different message on screen does not count.
    bool MessageShown(const std::string& key) {
        auto* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() &&
               message->TextContent->GetText() == Text("UI", key);
    }
    std::vector<bool> outcomes;
};

// One request with what is already held, the expected price in gems and in white stones, and the
// expected number of items listed as missing.
struct PriceCase {
    const char* name;
    std::vector<ItemValueStateData> needs;
    std::map<int, int> held;
    int gems;
    int stones;
    size_t rows;
};

// The expected prices fit material points taken twice and special items' points once. Three of
// 200001 make 3 × 5 × 2 = 30 points, which is 3 gems or 6 stones; three tickets make 3 × 20 = 60,
// which is 6 or 12. With 3 of 5 held, two of 200011 are missing: 2 × 10 × 2 = 40 points, or 4
// gems.
TEST_F(ItemShortageTest, PricesFollowThePointsOfTheShortfall) {
    // Sample points: gem 10, white stone 5, materials 200001 and 200011 5 and 10, skip ticket (special) 20.
    const std::vector<PriceCase> cases = {
        {"three materials", {{200001, 3}}, {}, 3, 6, 1},
        {"three special items", {{100003, 3}}, {}, 6, 12, 1},
        {"half a gem rounds up", {{200001, 1}}, {}, 1, 2, 1},
        {"only the missing part", {{200011, 5}}, {{200011, 3}}, 4, 8, 1},
        {"covered, none and unknown ids",
         {{200001, 2}, {-1, 5}, {0, 5}, {987654, 2}},
         {{200001, 2}},
         0,
         0,
         0},
        {"summed in order", {{200001, 3}, {100003, 1}, {200011, 1}}, {}, 7, 14, 3},
    };
    for (const PriceCase& c : cases) {
        // Replaces the whole map, so nothing held in an earlier case lowers this price.
        rules->counts = c.held;
        PopupUI_ItemNotEnough* popup = Open(c.needs);
        EXPECT_EQ(popup->CostGem, c.gems) << c.name;
        EXPECT_EQ(popup->CostGemWhite, c.stones) << c.name;
        EXPECT_EQ(popup->NotEhoughItems.size(), c.rows) << c.name;
        EXPECT_EQ(popup->ElementNotEnoughs.size(), c.rows) << c.name;
        // A price of 0 hides its label.
        EXPECT_EQ(popup->ElementGem->GetGameObject().ActiveSelf(), c.gems > 0) << c.name;
        EXPECT_EQ(popup->ElementGemWhite->GetGameObject().ActiveSelf(), c.stones > 0) << c.name;
        // The request is kept as given, even for entries that get no row: the case with covered
        // and unknown ids has four needs and no rows.
        EXPECT_EQ(popup->NeedItems.size(), c.needs.size()) << c.name;
        popup->ClickX();
        StepSeconds(0.2);
    }
    // Closing with the X reported false exactly once for each case.
    EXPECT_EQ(outcomes, std::vector<bool>(cases.size(), false));
}

TEST_F(ItemShortageTest, ABuyChecksTheGemTotalAndTheIslandsWhiteStones) {
    // Three of 200001 cost 3 gems or 6 white stones, so 2 gems here and 5 stones below are each
    // one short.
    rules->gems = 2;
    PopupUI_ItemNotEnough* popup = Open({{200001, 3}});
    popup->ClickFullNow();
    StepSeconds(0.3);
    EXPECT_TRUE(rules->purchases.empty());
    EXPECT_TRUE(MessageShown("Error_GemNotEnough"));
    Station().FindPopup<PopupUI_Message>()->ClickX();
    StepSeconds(0.3);
    // A refusal leaves the popup open, which lets the same one be tried again below.
    EXPECT_TRUE(popup->IsShow());
    rules->counts[100005] = 5;
    popup->ClickFullNowWhiteGem();
    StepSeconds(0.3);
    EXPECT_TRUE(MessageShown("Error_WhiteGemNotEnough"));
    Station().FindPopup<PopupUI_Message>()->ClickX();
    StepSeconds(0.3);
    // Holding exactly the price is enough.
    rules->gems = 3;
    popup->ClickFullNow();
    StepSeconds(0.3);
    ASSERT_EQ(rules->purchases.size(), 1u);
    EXPECT_FALSE(rules->purchases[0].whiteGem);
    EXPECT_EQ(rules->purchases[0].cost, 3);
    EXPECT_FALSE(rules->purchases[0].isRepeatApi);
    // A single entry: the two refusals before it did not reach the callback.
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(popup->IsShowOrWait());
}

TEST_F(ItemShortageTest, WithoutWhiteStonesTheSecondButtonIsHidden) {
    PopupUI_ItemNotEnough* popup = Open({{200001, 3}}, false);
    EXPECT_FALSE(popup->ButtonFullNow2->GetGameObject().ActiveSelf());
    // The back key ends the popup like the X, with false.
    popup->EscapeDo();
    StepSeconds(0.2);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
}

TEST_F(ItemShortageTest, APurchaseTakesOneTapWhileTheCallIsUnderWay) {
    rules->gems = 100;
    // Keeps the purchase call unanswered until Release, so the presses below fall into the time it
    // is running.
    rules->hold = true;
    PopupUI_ItemNotEnough* popup = Open({{200001, 3}});
    popup->ClickFullNow();
    // Pressed again before a frame has passed, so the block has to be in place as soon as the
    // first press returns.
    popup->ClickFullNow();
    StepFrames(2);
    popup->ClickFullNow();
    popup->ClickFullNowWhiteGem();
    popup->ClickX();
    popup->EscapeDo();
    StepFrames(2);
    EXPECT_EQ(rules->purchases.size(), 1u);
    EXPECT_TRUE(popup->Purchasing());
    EXPECT_FALSE(popup->ButtonFullNow->Interactable());
    EXPECT_FALSE(popup->ButtonX->Interactable());
    // The X and the back key did nothing either; otherwise a false would be here.
    EXPECT_TRUE(outcomes.empty());
    rules->Release();
    StepSeconds(0.3);
    // The extra taps were dropped, not queued up for after the answer.
    EXPECT_EQ(rules->purchases.size(), 1u);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

// A server failure with the scene it happens in and whether the player repeats the call, then the
// recovery calls, number of purchases and outcomes expected from it.
struct FailureCase {
    const char* name;
    int code;
    bool repeat;
    const char* scene;
    std::vector<std::string> calls;
    size_t purchases;
    std::vector<bool> outcomes;
};

TEST_F(ItemShortageTest, FailuresGoToTheirStrategyAndARepeatCarriesTheSameToken) {
    const std::vector<FailureCase> cases = {
        {"timeout repeated", 408, true, "Map", {}, 2, {true}},
        {"timeout given up on the island", 408, false, "Map", {"ForceBackToLobby"}, 1, {}},
        {"conflict in song selection", 409, false, "Song", {"SaveDifficulty", "HideAction_GridOut"}, 1, {}},
        {"other code elsewhere", 500, false, "Lobby", {}, 1, {}},
    };
    for (const FailureCase& c : cases) {
        // All cases share one set of rules, so the records of the previous case must go first.
        rules->purchases.clear();
        rules->calls.clear();
        rules->errors.clear();
        outcomes.clear();
        LocalSaveDataSystem::IsNeedReFetchData = false;
        rules->gems = 100;
        rules->repeatOnError = c.repeat;
        // One failure is lined up, so in the repeated case the second call goes through and the
        // outcome is true.
        rules->answers = {ServerAPIResult::Fail(c.code, "failed")};
        BRIMSceneManager::SetNowScene(std::string(c.scene) == "Map"    ? BRIMSceneManager::Scene::Map
                                      : std::string(c.scene) == "Song" ? BRIMSceneManager::Scene::Song
                                                                       : BRIMSceneManager::Scene::MainLobby);
        PopupUI_ItemNotEnough* popup = Open({{200001, 3}});
        popup->ClickFullNow();
        StepSeconds(0.3);
        EXPECT_EQ(rules->errors, std::vector<int>{c.code}) << c.name;
        ASSERT_EQ(rules->purchases.size(), c.purchases) << c.name;
        if (c.purchases == 2) {
            // The repeat is marked as one and reuses the first call's token, which ties both calls
            // to the same purchase.
            EXPECT_TRUE(rules->purchases[1].isRepeatApi) << c.name;
            EXPECT_EQ(rules->purchases[1].token, rules->purchases[0].token) << c.name;
            EXPECT_EQ(rules->purchases[1].needs.size(), 1u) << c.name;
        }
        EXPECT_EQ(rules->calls, c.calls) << c.name;
        EXPECT_EQ(outcomes, c.outcomes) << c.name;
        // Of these cases, just the conflict in song selection asks for the data to be fetched
        // again.
        EXPECT_EQ(LocalSaveDataSystem::IsNeedReFetchData, std::string(c.scene) == "Song") << c.name;
        // A popup left open by a failure is closed before the next case. The false this reports is
        // cleared at the top of the loop.
        if (popup->IsShow()) {
            popup->ClickX();
            StepSeconds(0.3);
        }
    }
}

TEST_F(ItemShortageTest, ThePreviewPopupBuysWithThePreviewGems) {
    rules->fakeGems = 5;
    std::vector<std::pair<int, std::vector<ItemValueStateData>>> bought;
    PopupUI_ItemNotEnough_Fake* popup = Popup<PopupUI_ItemNotEnough_Fake>();
    // The same function is passed for both callbacks, so one entry after a purchase means that
    // just one of them ran.
    auto record = [&](int map, std::vector<ItemValueStateData> items) { bought.push_back({map, items}); };
    popup->Show({{200001, 3}}, record, record);
    StepSeconds(0.2);
    EXPECT_EQ(popup->CostGem, 3);
    popup->ClickFullNow();
    StepSeconds(0.3);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].second.size(), 1u);
    EXPECT_EQ(bought[0].second[0].Cnt, 3);
    // 5 preview gems less the price of 3. The items bought are added to the preview counts, which
    // lowers the next shortfall.
    EXPECT_EQ(rules->fakeGems, 2);
    EXPECT_EQ(rules->fakeCounts[200001], 3);
    // The second purchase costs more than the preview gems left.
    popup->Show({{200001, 9}}, record, record);
    StepSeconds(0.2);
    // Nine are needed and 3 are now held, so 6 are missing: 6 × 5 × 2 = 60 points, or 6 gems
    // against the 2 left.
    EXPECT_EQ(popup->CostGem, 6);
    popup->ClickFullNow();
    StepSeconds(0.3);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_TRUE(MessageShown("Error_GemNotEnough"));
}

}  // namespace
}  // namespace popups_test

/*
 * Runs the lobby's island selector inside a lobby that has finished its entrance, and checks what
 * the cells show, the question before a purchase, the failure path and the entry into an unlocked
 * island. The fixture signs a player in and waits for three cells. A test then installs recording
 * fakes through the static service setters, opens the selector, taps a cell and steps time so that
 * the started tasks can run. The outcome is judged by what the fakes recorded, by the saved
 * purchase list and by the cell itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/scenes/GameScenes.h"
#include "core/settings/BaseSetting.h"
#include "engine/render/Sprite.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/lobby/ElementSelectMap.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/screens/lobby/LobbyFakes.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "widgets/screen/ElementIAP_ButtonBuy.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {
namespace {

class ElementSelectMapTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        BaseSetting::Instance().unlockClanCount = 3;
        Announce({});
        SignIn();
        // Opens the island card, which stays locked at 0. It is set before ShowAction because the
        // lobby applies its gates as it appears.
        SaveDataSystem::Instance().Get_PlayerInfoData().MainProgress = 1;
        lobby = Screen<MainUI_MainLobby>();
        lobby->ShowAction();
        // The lobby takes no taps during its entrance of about a second, so the tests start after
        // it.
        StepSeconds(1.1);
        EXPECT_TRUE(StepUntil([this] { return lobby->Cells().size() == 3; }, 60));
    }

    // There is no bounds check: index runs from 0 to 2, the three cells SetUp waited for.
    ElementSelectMap& Cell(int index) { return *lobby->Cells()[static_cast<size_t>(index)].Get(); }
    static bool Owns(const std::string& product) {
        const auto& list = LocalSaveDataSystem::PurchasedIDList();
        return std::find(list.begin(), list.end(), product) != list.end();
    }
    // Null covers both a window that was never created and one that exists but is closed, so a
    // null result means no question is on screen.
    PopupUI_OptionsWindow* Question() {
        auto* window = Station().FindPopup<PopupUI_OptionsWindow>();
        return window != nullptr && window->IsShow() ? window : nullptr;
    }

    // Opens the selector, taps the island's cell and confirms the question.
    void ConfirmPurchaseOf(int index) {
        lobby->ClickSelectMap();
        StepSeconds(0.6);
        Cell(index).CheckIsBuy();
        Cell(index).ClickThis();
        StepSeconds(0.3);
        // A failed ASSERT returns from this helper alone; the calling test carries on with its own
        // checks.
        ASSERT_NE(Question(), nullptr) << "a locked island asks first";
        Question()->ClickConfirm();
        StepSeconds(0.6);
    }

    MainUI_MainLobby* lobby = nullptr;
};

TEST_F(ElementSelectMapTest, EachCellShowsItsIslandsPictureNameAndWhileLockedItsPrice) {
    struct Case {
        int index;
        std::string product;
        std::string picture;
        std::string name;
        bool priceShown;
    };
    // Products count from 0 and pictures from 1: cell 1 is map_1 with StoryOption2. Cell 0 shows
    // no price for another reason than cell 2: it is already unlocked.
    const Case cases[] = {
        {0, "map_0", "StoryOption1", "Seashell Isle", false},
        {1, "map_1", "StoryOption2", "Windcliff Isle", true},
        // No row in the island price table: no price to show.
        {2, "map_2", "StoryOption3", "Coral Isle", false},
    };
    for (const Case& c : cases) {
        ElementSelectMap& cell = Cell(c.index);
        EXPECT_EQ(cell.MapID(), c.index);
        EXPECT_EQ(cell.ProductID(), c.product);
        EXPECT_EQ(cell.TextIslandName->GetText(), c.name);
        EXPECT_EQ(cell.ElementIAP_ButtonBuy->GetGameObject().ActiveSelf(), c.priceShown) << c.index;
        auto* picture = cell.ButtonThis->GetGameObject().GetComponent<engine::ui::Image>();
        ASSERT_NE(picture->GetSprite(), nullptr) << c.picture;
        EXPECT_EQ(picture->GetSprite()->Name(), c.picture);
    }
    EXPECT_TRUE(Cell(0).IsUnlock());
    EXPECT_FALSE(Cell(1).IsUnlock());
    EXPECT_EQ(Cell(1).ElementIAP_ButtonBuy->TextPrice->GetText(), "500") << "500 gems (pay 1)";
    EXPECT_TRUE(Cell(1).ElementIAP_ButtonBuy->ImageCoin->GetGameObject().ActiveSelf());

    LocalizationManager::ChangeLanguage(3);
    lobby->ClickSelectMap();
    StepSeconds(0.6);
    EXPECT_EQ(Cell(1).TextIslandName->GetText(), "風崖島") << "a language change renames every cell";
    EXPECT_EQ(Cell(2).TextIslandName->GetText(), "サンゴ島");
    // No step follows the change, so the open cells must take their new names within the call
    // itself.
    LocalizationManager::ChangeLanguage(2);
    EXPECT_EQ(Cell(1).TextIslandName->GetText(), "Windcliff Isle") << "also while the selector is open";
}

// The purchase itself is the shop's (its own tests buy through this selector); the selector asks
// first, hands the purchase the island's product, the island played now and the island's number,
// and shows the island as bought once the purchase succeeded.
TEST_F(ElementSelectMapTest, ALockedIslandAsksBeforeTheShopBuysIt) {
    auto shop = std::make_shared<RecordingIslandShop>();
    // The fake shop does not touch the purchase list itself; this hook does, and without it the
    // product would not be owned after a successful purchase.
    shop->bought = [](const std::string& product) { PlayerInfoManager::Add_PurchasedIDList(product); };
    // The cells already exist here, so they have to look the shop up at the time of buying for
    // this fake to be reached.
    ScreenWidgetServices::SetIslandShop(shop);
    SaveDataSystem::Instance().Get_ItemValueStateData(100001).Cnt = 600;
    lobby->ClickSelectMap();
    StepSeconds(0.6);
    Cell(1).ClickThis();
    StepSeconds(0.3);
    PopupUI_OptionsWindow* window = Question();
    ASSERT_NE(window, nullptr) << "a tap on a locked island asks first";
    EXPECT_EQ(window->TextContent->GetText(), "Unlock Windcliff Isle for 500 Gem?");
    window->ClickX();
    StepSeconds(0.3);
    EXPECT_TRUE(shop->calls.empty()) << "declined: nothing is bought";

    // The price button asks the same, and a confirmation buys.
    Cell(1).ElementIAP_ButtonBuy->ButtonThis->Press();
    StepSeconds(0.3);
    window = Question();
    ASSERT_NE(window, nullptr);
    window->ClickConfirm();
    StepSeconds(0.4);
    ASSERT_EQ(shop->calls.size(), 1u);
    EXPECT_EQ(shop->calls[0].product, "map_1");
    EXPECT_EQ(shop->calls[0].nowMapID, 0);
    // Cell index 1 is announced as number 2 (index + 1), while nowMapID counts from 0.
    EXPECT_EQ(shop->calls[0].announceMapID, 2);
    EXPECT_FALSE(shop->calls[0].repeat);
    EXPECT_TRUE(Owns("map_1"));
    EXPECT_FALSE(Cell(1).ElementIAP_ButtonBuy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cell(1).IsUnlock()) << "the next tap enters the island";
}

TEST_F(ElementSelectMapTest, APurchaseThatFailsIsHandedToThePurchaseFailureHandlerWithItsRepeat) {
    auto shop = std::make_shared<RecordingIslandShop>();
    shop->result = ServerAPIResult::Fail(408, "Server Timeout");
    ScreenWidgetServices::SetIslandShop(shop);
    auto failures = std::make_shared<RecordingFailures>();
    ScreenWidgetServices::SetFailures(failures);
    ConfirmPurchaseOf(1);
    ASSERT_EQ(failures->purchaseCalls.size(), 1u);
    EXPECT_EQ(failures->purchaseCalls[0].code, 408);
    EXPECT_FALSE(Owns("map_1"));
    EXPECT_TRUE(Cell(1).ElementIAP_ButtonBuy->GetGameObject().ActiveSelf());
    // Acts as the player choosing to retry; the repeat goes to BuyMap_Repeat, recorded as the
    // second call.
    failures->purchaseCalls[0].repeat();
    StepFrames(2);
    ASSERT_EQ(shop->calls.size(), 2u);
    EXPECT_TRUE(shop->calls[1].repeat) << "the retry repeats the purchase";
    // Giving up after a failure marks the save for the next fetch.
    failures->purchaseCalls[0].continuation();
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
}

TEST_F(ElementSelectMapTest, AnUnlockedIslandEntersThroughTheLobby) {
    // An empty builder is enough to make the scene known; without one the lobby logs that it is
    // not registered and stays.
    GameScenes::AddBuilder("MainGame", [] {});
    auto island = std::make_shared<CountingIslandBase>();
    LobbyScreenServices::SetIslandBase(island);
    lobby->ClickSelectMap();
    StepSeconds(0.6);
    Cell(0).ClickThis();
    StepFrames(2);
    EXPECT_EQ(island->refreshes, 1);
    EXPECT_EQ(Question(), nullptr) << "island 0 never buys";
    EXPECT_TRUE(StepUntilScene("MainGame", 300));
}

}  // namespace
}  // namespace screens_test

// The shop's cards: their bought marks by purchase and by what the player has already, the island
// requirement of characters and avatars, the chart locks, the gem card's bonus, the price button,
// and the rows a page does not show.
#include <gtest/gtest.h>

#include "core/localization/LocalizationManager.h"
#include "player/items/EtcItemManager.h"
#include "player/items/ItemManager.h"
#include "player/profile/PlayerInfoManager.h"
#include "rhythm/MGSysteam.h"
#include "shop/api/IAPManager_Client.h"
#include "shop/api/IAPManager_Server.h"
#include "songs/SongData.h"
#include "tests/shop/ShopScreenFixture.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"

namespace shop_test {
namespace {

// The device's shop, except that a song pack's first attempt times out; its repeat buys.
class TimingOutShop final : public IAPManager_Client {
public:
    // The base gets a client getter, so whatever is not overridden below still behaves as the
    // device's shop; the two song pack calls are the ones replaced.
    TimingOutShop() : IAPManager_Client(std::make_shared<::IAPManager_Getter_Client>()) {}
    // Attempts in call order, first tries and repeats together. The list is what the test
    // compares, and its length also decides whether a repeat succeeds.
    std::vector<std::string> calls;
    // Fails before the save is touched, so a card that turns to its bought mark afterwards can owe
    // it only to the repeat.
    engine::Task<ServerAPIResult> BuySongPack(std::string productID, int) override {
        calls.push_back("buy " + productID);
        co_return ServerAPIResult::Fail(408, "Server Timeout");
    }
    // The attempt is recorded before the length is tested, so the count includes this call. After
    // one buy the first repeat makes the length 2 and succeeds; after a second buy (3) a further
    // repeat would make it 4 and time out.
    engine::Task<ServerAPIResult> BuySongPack_Repeat(std::string productID, int) override {
        calls.push_back("repeat " + productID);
        if (calls.size() > 2)
            co_return ServerAPIResult::Fail(408, "Server Timeout");
        // Writes just the purchase record: no price is taken and no songs are unlocked. That is
        // enough for the card, which shows its bought mark from the purchased list.
        PlayerInfoManager::Add_PurchasedIDList(productID);
        co_return ServerAPIResult::Success();
    }
};

class ShopCardsTest : public ShopScreenFixture {
protected:
    // The fixture's own setup runs first because the shop is asked of it. Tests that change what
    // the shop lists build another with FreshShop and leave this one alone.
    void SetUp() override {
        ShopScreenFixture::SetUp();
        shop = Shop();
    }
    // Server mode's payments (the payment check refuses before any call is sent).
    static void UseServerPayments() {
        // The server manager goes into the factory's local slot, which lets ChooseAPI(false) pick
        // it without the rest of the test changing. The factory has to be replaced before
        // ChooseAPI is called, and nothing here puts the device's manager back, so a test covering
        // both modes runs the local one first.
        APIManager::Factories().IAPManager.local = []() -> std::shared_ptr<IIAPManager> {
            return std::make_shared<IAPManager_Server>(std::make_shared<::IAPManager_Getter_Client>(),
                                                       "http://127.0.0.1", 1);
        };
        APIManager::ChooseAPI(false);
    }
    // Returns the first card with this product ID, skipping empty references, or null when the
    // list has none. Tests also use the null to show that a row is not listed. The pointer is
    // borrowed from the page's list.
    template <typename Card>
    static Card* Find(const std::vector<engine::ObjRef<Card>>& cards, const std::string& product) {
        for (const auto& card : cards) {
            if (card && card->ProductID() == product)
                return card.Get();
        }
        return nullptr;
    }
    // Packs and single songs sit in two lists of the same page, so a product missing from the
    // first is looked up in the second. The result is null when neither has it, and the callers
    // here use it without a check.
    ElementIAP_Song* Song(const std::string& product) {
        ElementIAP_Song* card = Find(shop->PageIAP_Song->ElementIAP_Songs, product);
        return card != nullptr ? card : Find(shop->PageIAP_Song->ElementIAP_SingleSongs, product);
    }
    // Gives an empty text both when no message popup exists and when one exists but is neither
    // shown nor waiting, so text left in a hidden popup does not count. Comparing with an empty
    // text therefore means that no message is up.
    std::string MessageText() {
        auto* message = Station().FindPopup<PopupUI_Message>();
        return message != nullptr && message->IsShowOrWait() ? message->TextContent->GetText() : "";
    }

    // Borrowed from the fixture and set again for each test in SetUp.
    MainUI_IAP* shop = nullptr;
};

// Each case starts from an empty save, checks the mark before anything is given, gives the thing
// straight to the save without a purchase, and reopens the shop to see the mark appear.
TEST_F(ShopCardsTest, EachCardKindShowsItsBoughtMarkByPurchaseOrByWhatThePlayerHasAlready) {
    // Both steps are functions so that they run inside the loop: the grant after the save is
    // emptied, the button lookup after the pages have re-checked.
    struct Case {
        const char* what;
        std::function<void()> give;
        std::function<ElementIAP_ButtonBuy*()> button;
    };
    auto& page = *shop;
    const std::vector<Case> cases = {
        {"a pack bought", [] { PlayerInfoManager::Add_PurchasedIDList("SongPack1"); },
         [&] { return Song("SongPack1")->ElementIAP_ButtonBuy.Get(); }},
        {"a pack whose songs are owned",
         [] { PlayerInfoManager::AddSongUnlock(4), PlayerInfoManager::AddSongUnlock(5); },
         [&] { return Song("SongPack1")->ElementIAP_ButtonBuy.Get(); }},
        {"a single song of a free song", [] {},
         [&] { return Song("SongPack2")->ElementIAP_ButtonBuy.Get(); }},
        {"a chart unlocked otherwise", [] { PlayerInfoManager::AddChartUnlock(1, 4); },
         [&] {
             return Find(page.PageIAP_Charts->ElementIAP_Charts, "chart_1_4")->ElementIAP_ButtonBuy.Get();
         }},
        {"a character who joined otherwise",
         [] {
             EtcItemManager::AddEtcItem(EtcItemAddValues{EtcItemManager::ID_Character, 3, 0, 0});
         },
         [&] { return Find(page.PageIAP_Character->Cards, "char_3")->ElementIAP_ButtonBuy.Get(); }},
        {"an avatar owned otherwise", [] { PlayerInfoManager::AddPlayerHead(3); },
         [&] { return Find(page.PageIAP_PlayerHead->Cards, "head_3")->ElementIAP_ButtonBuy.Get(); }},
        {"a gift pack bought", [] { PlayerInfoManager::Add_PurchasedIDList("gift_starter"); },
         [&] { return Find(page.PageIAP_GiftPack->Cards, "gift_starter")->ElementIAP_ButtonBuy.Get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty save takes away what the previous case gave. The cards keep their last mark
        // until a check, so the pages re-check before the starting state is read; the gift page is
        // asked by its own call here and after opening.
        SaveDataSystem::Instance().Replace(SaveData{});
        shop->PageCheckIsBuy();
        shop->PageIAP_GiftPack->PageCheckIsBuy();
        ElementIAP_ButtonBuy* button = c.button();
        ASSERT_NE(button, nullptr);
        // The free song's card is marked with nothing given, so its starting state is true where
        // the other six cases expect false. The case is picked out by its label, so the text here
        // must stay equal to the one in the table.
        const bool free = std::string(c.what) == "a single song of a free song";
        EXPECT_EQ(button->IsBuy(), free) << "before";
        c.give();
        // The button was fetched before this opening and is read after it, so the test also relies
        // on the shop keeping its card objects when it is shown.
        OpenOn(MainUI_IAP::TabSongPack);
        shop->PageIAP_GiftPack->PageCheckIsBuy();
        EXPECT_TRUE(button->IsBuy());
        EXPECT_FALSE(button->ButtonThis->IsInteractable()) << "a bought card takes no taps";
        EXPECT_EQ(button->TextPrice->GetText(), "Owned");
        EXPECT_FALSE(button->ImageCoin->GetGameObject().ActiveSelf());
        // The shop is closed and given time to finish before the next case empties the save and
        // opens it again.
        shop->ClickBack();
        StepSeconds(0.7);
    }
    // The gift pack's mark stays after a language change; the treasure is never bought.
    LocalizationManager::ChangeLanguage(1);
    // This rests on the gift pack being the last case: its purchase is still in the save, as
    // nothing has replaced it since. Another case put after it would empty the save and lose the
    // mark.
    ElementIAP_GiftPack* gift = Find(shop->PageIAP_GiftPack->Cards, "gift_starter");
    EXPECT_TRUE(gift->ElementIAP_ButtonBuy->IsBuy());
    EXPECT_EQ(gift->ElementIAP_ButtonBuy->TextPrice->GetText(),
              LocalizationManager::GetTranslation("UI", "IsBuy"));
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
    // No case gives a treasure, and its card has no lasting mark to show.
    EXPECT_FALSE(Find(shop->PageIAP_Adventure->Cards, "treasure_1")->ElementIAP_ButtonBuy->IsBuy());
}

TEST_F(ShopCardsTest, BuyingFromACardGrantsAndTurnsItsButtonIntoTheBoughtMark) {
    Gems(500);
    OpenOn(MainUI_IAP::TabSongPack);
    ElementIAP_Song* pack = Song("SongPack1");
    ElementIAP_Song* single = Song("SongPack3");
    ASSERT_FALSE(pack->ElementIAP_ButtonBuy->IsBuy());
    ASSERT_FALSE(single->ElementIAP_ButtonBuy->IsBuy());
    pack->ElementIAP_ButtonBuy->ButtonThis->Press();
    StepSeconds(0.5);
    EXPECT_TRUE(pack->ElementIAP_ButtonBuy->IsBuy());
    // 500 gems less the pack's price of 120 leaves 380, read from the shop's own counter rather
    // than from the save.
    EXPECT_EQ(shop->TextGemCount->GetText(), "380");
    // The single song of a song the pack unlocked is bought too once the page re-checks.
    shop->PageCheckIsBuy();
    EXPECT_TRUE(single->ElementIAP_ButtonBuy->IsBuy());
    // A treasure stays buyable.
    shop->GroupPageSideArea->PageSideReset(MainUI_IAP::TabAdventure);
    ElementIAP_Adventure* treasure = Find(shop->PageIAP_Adventure->Cards, "treasure_1");
    // Gems sets the balance instead of adding to it, so the 380 left over does not matter: 200
    // less the treasure's 100 leaves the 100 checked below.
    Gems(200);
    treasure->ElementIAP_ButtonBuy->ButtonThis->Press();
    StepSeconds(0.5);
    EXPECT_FALSE(treasure->ElementIAP_ButtonBuy->IsBuy());
    EXPECT_EQ(SaveDataSystem::Instance().Get_ItemValueStateData(100001).Cnt, 100);
}

TEST_F(ShopCardsTest, ATimedOutPurchaseOffersTheRepeatAndGivingUpClosesTheShop) {
    // The test holds the shop service alongside the factory, which hands out this same object
    // whenever it is asked, so the recorded calls can be read after the purchase.
    auto timingOut = std::make_shared<TimingOutShop>();
    APIManager::Factories().IAPManager.local = [timingOut]() -> std::shared_ptr<IIAPManager> {
        return timingOut;
    };
    APIManager::ChooseAPI(false);
    // Counts runs of the close action handed to Show, so that giving up is seen to run it exactly
    // once.
    int closed = 0;
    shop->Show(
        MainUI_IAP::TabSongPack, [&] { ++closed; }, nullptr);
    StepSeconds(0.7);
    ElementIAP_Song* pack = Song("SongPack1");
    pack->ElementIAP_ButtonBuy->ButtonThis->Press();
    StepSeconds(0.5);
    auto* question = Station().FindPopup<PopupUI_OptionsWindow>();
    ASSERT_TRUE(question != nullptr && question->IsShow()) << "the time-out asks to try again";
    // Confirming goes to the repeat call and not to a second first attempt, as the recorded order
    // shows.
    question->ClickConfirm();
    StepSeconds(0.5);
    EXPECT_EQ(timingOut->calls, (std::vector<std::string>{"buy SongPack1", "repeat SongPack1"}));
    EXPECT_TRUE(pack->ElementIAP_ButtonBuy->IsBuy()) << "the repeat bought it";
    EXPECT_TRUE(shop->IsShow());
    // Timed out again and given up: in the lobby the shop closes with its actions and the save is
    // fetched before the next entry.
    Song("SongPack3")->ClickBuy();
    StepSeconds(0.5);
    // The same popup object serves the second question, so the pointer found earlier is used
    // again. Closing it sends no repeat: the save is left in doubt, hence the refetch flag.
    question->ClickX();
    StepSeconds(1.0);
    EXPECT_TRUE(LocalSaveDataSystem::IsNeedReFetchData);
    EXPECT_TRUE(shop->IsHide());
    EXPECT_EQ(closed, 1);
}

TEST_F(ShopCardsTest, AShortBalanceShowsItsMessageAndLeavesTheShopOpen) {
    // 10 gems against a price of 120, so the purchase is refused for the balance.
    Gems(10);
    OpenOn(MainUI_IAP::TabSongPack);
    Song("SongPack1")->ElementIAP_ButtonBuy->ButtonThis->Press();
    StepSeconds(0.5);
    EXPECT_EQ(MessageText(), LocalizationManager::GetTranslation("UI", "Error_GemNotEnough"));
    Station().HideAllPopup_NoCallBack();
    StepSeconds(0.5);
    EXPECT_TRUE(shop->IsShow()) << "the shop stays open";
    EXPECT_FALSE(Song("SongPack1")->ElementIAP_ButtonBuy->IsBuy());
}

// Short of music coins or money, in either mode, the card shows the item-shortage popup and no
// message on top of it; gems keep their message.
TEST_F(ShopCardsTest, ShortMusicCoinsOrMoneyShowOnlyTheShortagePopup) {
    struct Case {
        std::string product;
        int tab;
        int currency;
        int price;
    };
    // The two cases cover different pages and currencies. The price is the whole amount the popup
    // should ask for, not the part that is missing: with 10 coins held, the song needs 250 and not
    // 240.
    const Case cases[] = {{"SongPack3", MainUI_IAP::TabSongPack, ItemManager::MusicCoin, 250},
                          {"gift_explorer", MainUI_IAP::TabGiftPack, ItemManager::MoneyID, 8000}};
    // Local mode has to come first, since switching to server payments is not undone within the
    // test.
    for (const bool server : {false, true}) {
        if (server)
            UseServerPayments();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.product + (server ? " in server mode" : " in local mode"));
            SaveDataSystem::Instance().Get_ItemValueStateData(c.currency).Cnt = 10;
            OpenOn(c.tab);
            // SongPack3 is a single song, and the search below accepts only cards active in the
            // hierarchy, so the single-song list has to be switched on. The gift pack case does
            // not depend on it.
            shop->PageIAP_Song->Toggle_SingleSong->SetIsOn(true);
            StepSeconds(0.5);
            ElementIAP* card = nullptr;
            // The cases lie on different pages, so the search goes through the common card type
            // over the whole shop and keeps an active card with the product's ID.
            for (ElementIAP* each : shop->GetGameObject().GetComponentsInChildren<ElementIAP>()) {
                if (each->ProductID() == c.product && each->GetGameObject().ActiveInHierarchy())
                    card = each;
            }
            ASSERT_NE(card, nullptr);
            card->ElementIAP_ButtonBuy->ButtonThis->Press();
            StepSeconds(0.5);
            auto* shortage = Station().FindPopup<PopupUI_ItemNotEnough>();
            ASSERT_TRUE(shortage != nullptr && shortage->IsShowOrWait());
            ASSERT_EQ(shortage->NeedItems.size(), 1u);
            EXPECT_EQ(shortage->NeedItems[0].ID, c.currency);
            EXPECT_EQ(shortage->NeedItems[0].Cnt, c.price);
            EXPECT_EQ(MessageText(), "") << "no message over the shortage popup";
            EXPECT_FALSE(card->ElementIAP_ButtonBuy->IsBuy());
            Station().HideAllPopup_NoCallBack();
            StepSeconds(0.5);
            EXPECT_TRUE(shop->IsShow());
            shop->ClickBack();
            StepSeconds(0.7);
        }
    }
}

// The shortage popup fills with gems: a gem product short of music coins is never offered that (gems
// paid for gems), but the currency's own message; a product of another currency keeps the popup. In
// either mode.
TEST_F(ShopCardsTest, AFillNeverOffersTheCurrencyBeingBought) {
    struct Case {
        std::string product;
        int currency;
        int held;
        const char* message;
    };
    // A null message stands for the popup being expected; a text stands for that message and no
    // popup. Both balances are too low for their product: 10 music coins for gem_50, 100 money for
    // moonstone_5.
    const Case cases[] = {
        {"gem_50", ItemManager::MusicCoin, 10, "Not enough music coins."},
        {"moonstone_5", ItemManager::MoneyID, 100, nullptr},
    };
    for (const bool server : {false, true}) {
        if (server)
            UseServerPayments();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.product + (server ? " in server mode" : " in local mode"));
            SaveDataSystem::Instance().Get_ItemValueStateData(c.currency).Cnt = c.held;
            // With 500 gems in hand there is plenty to fill from, so a missing offer comes from
            // the kind of product and not from a lack of gems. The balance is set anew for each
            // case, which lets the check below expect exactly 500.
            Gems(500);
            OpenOn(MainUI_IAP::TabGem);
            ElementIAP_Gem* card = Find(shop->PageIAP_Gem->Cards, c.product);
            ASSERT_NE(card, nullptr);
            card->ElementIAP_ButtonBuy->ButtonThis->Press();
            StepSeconds(0.5);
            auto* shortage = Station().FindPopup<PopupUI_ItemNotEnough>();
            const bool offered = shortage != nullptr && shortage->IsShowOrWait();
            // The popup may not have been created at all, so null counts as not offered. Exactly
            // one of the popup and the message is expected in each case.
            EXPECT_EQ(offered, c.message == nullptr);
            EXPECT_EQ(MessageText(), c.message != nullptr ? c.message : "");
            EXPECT_EQ(SaveDataSystem::Instance().Get_ItemValueStateData(100001).Cnt, 500) << "nothing paid";
            Station().HideAllPopup_NoCallBack();
            StepSeconds(0.5);
            shop->ClickBack();
            StepSeconds(0.7);
        }
    }
}

TEST_F(ShopCardsTest, TheGemCardAnnouncesItsFirstBonusUntilTheFirstPurchase) {
    // Enough music coins for the purchase below, so that the bonus can be seen to go.
    SaveDataSystem::Instance().Get_ItemValueStateData(100004).Cnt = 1000;
    OpenOn(MainUI_IAP::TabGem);
    ElementIAP_Gem* gems = Find(shop->PageIAP_Gem->Cards, "gem_50");
    ASSERT_NE(gems, nullptr);
    // The card is filled some time after the page opens; its texts are read once it reports itself
    // ready.
    ASSERT_TRUE(StepUntil([&] { return gems->initialized; }));
    EXPECT_EQ(gems->TextContent->GetText(), "Gem  50");
    EXPECT_EQ(gems->TextBonusContent->GetText(), "First purchase +50");
    // The bonus of 50 on a product of 50 gems is shown as 100 percent.
    EXPECT_EQ(gems->TextBonusTips->GetText(), "+100%");
    EXPECT_TRUE(gems->ObjectBonusTips->ActiveSelf());
    gems->ElementIAP_ButtonBuy->ButtonThis->Press();
    StepSeconds(0.5);
    EXPECT_FALSE(gems->ObjectBonusTips->ActiveSelf()) << "the bonus is gone for good";
    EXPECT_FALSE(gems->ObjectBonusContent->ActiveSelf());
    EXPECT_FALSE(gems->ElementIAP_ButtonBuy->IsBuy()) << "gems are bought again and again";
    EXPECT_TRUE(gems->ElementIAP_ButtonBuy->ButtonThis->IsInteractable());
    // Only the shown rows are listed: the hidden event row and the other store's not.
    EXPECT_EQ(Find(shop->PageIAP_Gem->Cards, "gem_event"), nullptr);
    EXPECT_EQ(Find(shop->PageIAP_Gem->Cards, "gem_300_apple"), nullptr);
    // The real-money product is marked as such.
    ElementIAP_Gem* store = Find(shop->PageIAP_Gem->Cards, "gem_1200_store");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->ObjectRealMoney->ActiveSelf());
    EXPECT_FALSE(gems->ObjectRealMoney->ActiveSelf());
    EXPECT_EQ(store->ElementIAP_ButtonBuy->TextPrice->GetText(), "$10");
}

TEST_F(ShopCardsTest, ARealMoneyCardTakesNoTapAndSaysWhereItIsSold) {
    OpenOn(MainUI_IAP::TabGem);
    ElementIAP_Gem* card = Find(shop->PageIAP_Gem->Cards, "gem_1200_store");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(StepUntil([&] { return card->initialized; }));
    EXPECT_FALSE(card->ElementIAP_ButtonBuy->ButtonThis->IsInteractable());
    EXPECT_TRUE(card->ObjectRealMoney->ActiveSelf());
    auto* mark = card->ObjectRealMoney->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetText(), "Sold in the phone app stores");
    // Two ways in are tried: the button, which is not interactable, and the card's own handler,
    // which does not pass through the button. The card has to refuse by itself for the second to
    // do nothing.
    card->ElementIAP_ButtonBuy->ButtonThis->Press();
    card->ClickBuy();
    StepSeconds(0.5);
    EXPECT_FALSE(card->IsBuying());
    EXPECT_TRUE(store->Requests().empty()) << "nothing is asked of the store";
    EXPECT_EQ(MessageText(), "") << "no failure to report";
    // A card of the game's currencies keeps its tappable price.
    ElementIAP_Gem* gems = Find(shop->PageIAP_Gem->Cards, "gem_50");
    ASSERT_NE(gems, nullptr);
    EXPECT_TRUE(gems->ElementIAP_ButtonBuy->ButtonThis->IsInteractable());
}

TEST_F(ShopCardsTest, ACharacterOrAvatarOfAnIslandNotBoughtIsRefusedWithItsIslandsName) {
    // The count is set before the shop is built, because the new shop's lists and contents follow
    // it. Islands are numbered from 0, so a count of 2 takes in islands 0 and 1, and head_6
    // belongs to island 1.
    BaseSetting::Instance().unlockClanCount = 2;
    MainUI_IAP* fresh = FreshShop([](MainUI_IAP&) {});
    ElementIAP_PlayerHead* head = Find(fresh->PageIAP_PlayerHead->Cards, "head_6");
    ASSERT_NE(head, nullptr) << "island 1's avatar is listed once two islands are unlocked";
    EXPECT_EQ(fresh->PageIAP_PlayerHead->RectTransformsContents.size(), 2u);
    // The balance is ample, so the refusal below can come only from the island.
    Gems(500);
    head->ClickBuy();
    StepSeconds(0.4);
    EXPECT_EQ(MessageText(), "Windcliff Isle has not been unlocked yet.");
    EXPECT_TRUE(store->Requests().empty()) << "no purchase";
    Station().HideAllPopup_NoCallBack();
    StepSeconds(0.3);
    // The island counts as bought through its ID in the purchased list. Writing it there directly
    // sends no request, so the single request counted below is the avatar's own.
    PlayerInfoManager::Add_PurchasedIDList("map_1");
    head->ClickBuy();
    StepSeconds(0.5);
    EXPECT_EQ(store->Requests().size(), 1u);
    EXPECT_TRUE(PlayerInfoManager::Have_PlayerHead(6));
    // The island dropdown shows the second island's cards.
    fresh->PageIAP_PlayerHead->OnDropdownClanChange(1);
    EXPECT_TRUE(fresh->PageIAP_PlayerHead->RectTransformsContents[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(fresh->PageIAP_PlayerHead->RectTransformsContents[0]->GetGameObject().ActiveSelf());
}

// Mend: rows of an island that is not unlocked had no content to go to.
TEST_F(ShopCardsTest, ProductsOfIslandsNotUnlockedAreNotShownAndRaritiesAreBoundsChecked) {
    BaseSetting::Instance().unlockClanCount = 1;
    MainUI_IAP* fresh = FreshShop([](MainUI_IAP&) {});
    fresh->Show(MainUI_IAP::TabPlayerHead, nullptr, nullptr);
    StepSeconds(0.7);
    EXPECT_EQ(Find(fresh->PageIAP_PlayerHead->Cards, "head_6"), nullptr) << "one island unlocked";
    EXPECT_EQ(fresh->PageIAP_PlayerHead->RectTransformsContents.size(), 1u);
    // With one island there is nothing to choose between, so the dropdown is hidden.
    EXPECT_FALSE(fresh->PageIAP_PlayerHead->DropdownClan->DropdownThis()->GetGameObject().ActiveSelf());
    ElementIAP_PlayerHead* head = Find(fresh->PageIAP_PlayerHead->Cards, "head_5");
    ASSERT_NE(head, nullptr);
    // A rarity outside the colour list is brought to its nearest end: 99 gives the last colour and
    // -3 the first. The list must hold at least one colour for either end to exist.
    EXPECT_TRUE(head->BgColorOf(99) == head->BgColors.back());
    EXPECT_TRUE(head->BgColorOf(-3) == head->BgColors.front());
}

TEST_F(ShopCardsTest, AChartIsSoldOnlyWhileItIsOpenAndItsSongUnlocked) {
    // Both balances are well filled, so the two refusals come from the chart's locks and not from
    // a shortage.
    Gems(500);
    SaveDataSystem::Instance().Get_ItemValueStateData(100004).Cnt = 500;
    OpenOn(MainUI_IAP::TabCharts);
    struct Case {
        const char* product;
        const char* message;
    };
    // One case for each lock: chart_2_5 is not open yet, while chart_4_3 waits for song 4 to be
    // unlocked.
    const Case cases[] = {{"chart_2_5", "This chart cannot be unlocked yet."},
                          {"chart_4_3", "Unlock this song first."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        ElementIAP_Chart* chart = Find(shop->PageIAP_Charts->ElementIAP_Charts, c.product);
        ASSERT_NE(chart, nullptr);
        chart->ClickBuy();
        StepSeconds(0.4);
        EXPECT_EQ(MessageText(), c.message);
        EXPECT_TRUE(store->Requests().empty());
        // The message is cleared so that the next case cannot pass on the text of this one.
        Station().HideAllPopup_NoCallBack();
        StepSeconds(0.3);
    }
    ElementIAP_Chart* open = Find(shop->PageIAP_Charts->ElementIAP_Charts, "chart_1_4");
    StepSeconds(0.2);
    EXPECT_EQ(open->TextDiffName->GetText(), "Expert");
    EXPECT_EQ(open->TextSong->GetText(), "Tide Lantern");
    open->ClickBuy();
    StepSeconds(0.5);
    EXPECT_TRUE(open->ElementIAP_ButtonBuy->IsBuy());
    EXPECT_TRUE(PlayerInfoManager::HaveChartUnlock(1, 4));
}

// A chart card the player cannot buy yet says why on itself, before any tap, in the language shown; the
// line goes once the lock does (its song unlocked) and never shows on a card that can be bought or is.
TEST_F(ShopCardsTest, AChartCardThatCannotBeBoughtSaysWhyBeforeTheTap) {
    OpenOn(MainUI_IAP::TabCharts);
    // Reads the lock line as the player would see it: hidden text counts as empty, which is why
    // the charts tab has to be open. A missing card is recorded as a failure and also gives an
    // empty text; the fatal ASSERT forms cannot be used in a function that returns a value.
    const auto line = [this](const char* product) -> std::string {
        ElementIAP_Chart* chart = Find(shop->PageIAP_Charts->ElementIAP_Charts, product);
        EXPECT_NE(chart, nullptr);
        if (chart == nullptr || !chart->TextLocked->GetGameObject().ActiveInHierarchy())
            return "";
        return chart->TextLocked->GetText();
    };
    EXPECT_EQ(line("chart_2_5"), "This chart cannot be unlocked yet.");
    EXPECT_EQ(line("chart_4_3"), "Unlock this song first.");
    EXPECT_EQ(line("chart_1_4"), "") << "an open chart of an unlocked song";
    // No page check comes between the language change and the reading, so the line has to follow
    // the language by itself.
    LocalizationManager::ChangeLanguage(1);
    EXPECT_EQ(line("chart_4_3"),
              LocalizationManager::GetTranslation(LocalizationTable::MainGame, "SongNotUnlocked"));
    LocalizationManager::ChangeLanguage(LocalizationManager::EnglishIndex);
    // The unlock is written straight to the save, so the page is asked to check again before the
    // line is read.
    PlayerInfoManager::AddSongUnlock(4);
    shop->PageCheckIsBuy();
    EXPECT_EQ(line("chart_4_3"), "") << "its song unlocked";
    // Owning the chart outweighs its lock: chart_2_5 was not open above and nothing has opened it
    // since, yet its line goes.
    PlayerInfoManager::AddChartUnlock(2, 5);
    shop->PageCheckIsBuy();
    EXPECT_EQ(line("chart_2_5"), "") << "owned: the bought mark says it all";
}

TEST_F(ShopCardsTest, ThePriceButtonShowsTheCurrencyOrTheBoughtMark) {
    ElementIAP_ButtonBuy& button = *Find(shop->PageIAP_Gem->Cards, "gem_50")->ElementIAP_ButtonBuy;
    // The card's own price is overwritten, so any listed card's button would serve. The currency 2
    // and price 300 must survive the bought mark being switched on and off, as the last two checks
    // show.
    button.SetData(2, 300);
    EXPECT_EQ(button.TextPrice->GetText(), "300");
    EXPECT_TRUE(button.ImageCoin->GetGameObject().ActiveSelf());
    // Kept as a copy taken while the coin is shown. The bought mark hides the coin and moves the
    // text to x 0, and taking the mark off must bring the text back to this place.
    const engine::Vector2 beside = button.TextPrice->GetGameObject().GetRectTransform()->AnchoredPosition();
    button.SetIsBuy(true);
    EXPECT_EQ(button.TextPrice->GetText(), "Owned");
    EXPECT_FALSE(button.ImageCoin->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.ButtonThis->IsInteractable());
    EXPECT_EQ(button.TextPrice->GetGameObject().GetRectTransform()->AnchoredPosition().x, 0.0f);
    button.SetIsBuy(false);
    EXPECT_EQ(button.TextPrice->GetText(), "300");
    EXPECT_TRUE(button.ImageCoin->GetGameObject().ActiveSelf());
    EXPECT_TRUE(button.ButtonThis->IsInteractable());
    EXPECT_EQ(button.TextPrice->GetGameObject().GetRectTransform()->AnchoredPosition().x, beside.x);
    EXPECT_EQ(button.Pay(), 2);
    EXPECT_EQ(button.Price(), 300);
}

TEST_F(ShopCardsTest, OnePreviewPlaysAtATimeAcrossTheSongPage) {
    OpenOn(MainUI_IAP::TabSongPack);
    PageIAP_Song& page = *shop->PageIAP_Song;
    // The preview rows are added after the page opens, so the test waits for two rows in the pack
    // and one in the single song before indexing into them.
    ASSERT_TRUE(StepUntil([&] { return page.ElementIAP_Songs[0]->ElementIAP_SongAuditions.size() == 2; }));
    ASSERT_TRUE(StepUntil([&] {
        return page.ElementIAP_SingleSongs.size() == 2 &&
               page.ElementIAP_SingleSongs[0]->ElementIAP_SongAuditions.size() == 1;
    }));
    ElementIAP_Song& pack = *page.ElementIAP_Songs[0];
    ElementIAP_Song& single = *page.ElementIAP_SingleSongs[0];
    // The second row is used because the card names its first song by default; previewing the
    // other makes the change of title visible.
    pack.ElementIAP_SongAuditions[1]->ToggleThis->SetIsOn(true);
    StepSeconds(0.3);
    // The index counts within one of the two lists, and the flag tells which, so the pair is
    // needed to know the playing card.
    EXPECT_EQ(page.NowPlayIndex, 0);
    EXPECT_TRUE(page.NowPlayIsSongPack);
    EXPECT_EQ(MGSysteam::SongID, pack.Row.Song2);
    EXPECT_EQ(pack.TextSong->GetText(), SongLib::Find(pack.Row.Song2)->SongName())
        << "the card shows the previewed song";
    // The pack's other row switches the first off.
    pack.ElementIAP_SongAuditions[0]->ToggleThis->SetIsOn(true);
    // Read without letting time pass: switching one row on turns the other off at once.
    EXPECT_FALSE(pack.ElementIAP_SongAuditions[1]->IsPlay());
    // A single-song card's preview turns the pack's off.
    single.ElementIAP_SongAuditions[0]->ToggleThis->SetIsOn(true);
    StepSeconds(0.3);
    EXPECT_TRUE(pack.IsAllOff());
    EXPECT_FALSE(page.NowPlayIsSongPack);
    EXPECT_EQ(pack.TextSong->GetText(), SongLib::Find(pack.Row.Song1)->SongName())
        << "back to its first song";
    // Leaving the page stops it.
    shop->GroupPageSideArea->PageSideReset(MainUI_IAP::TabGem);
    // The check is called directly after the tab change, so the preview is seen to stop without
    // waiting for the shop's own updates.
    shop->CheckSongPageOff();
    EXPECT_TRUE(single.IsAllOff());
}

}  // namespace
}  // namespace shop_test

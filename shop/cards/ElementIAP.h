#pragma once

#include <functional>
#include <string>

#include "core/gameapi/IIAPManager.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "widgets/screen/ElementIAP_ButtonBuy.h"

// The base of the shop's product cards: the product id, the price button wired to the card's buy
// handler, the texts kept in the language, the mark of a real-money product, and the buy pattern
// every card kind shares: the shop slot's operation with (product id, current island); on success the
// card's refresh; on failure the purchase failure handler of the code, whose time-out dialog offers
// the repeat (the kind's _Repeat operation) and, declined, gives up: on the island the game returns
// to the lobby and the shop closes without its close actions, elsewhere the save is marked for a
// re-fetch and the shop closes with them. The shop screen waits while a purchase runs.
class ElementIAP : public engine::Behaviour {
public:
    static constexpr int Platform_All = 0;
    static constexpr int Platform_Google = 1;
    static constexpr int Platform_Apple = 2;
    static constexpr int Pay_Gem = 1;
    static constexpr int Pay_MusicCoin = 2;

    using Operation = std::function<engine::Task<ServerAPIResult>(IIAPManager&, std::string, int)>;

    bool initialized = false;
    engine::ObjRef<::ElementIAP_ButtonBuy> ElementIAP_ButtonBuy;
    // Shown on a real-money product, naming where it is sold: this build never sells it, and its price
    // button takes no taps.
    engine::ObjRef<engine::GameObject> ObjectRealMoney;

    const std::string& ProductID() const { return productID_; }

    virtual void Init(std::string productID);
    virtual void LanguageChangeEvent() {}
    // The click sound; card kinds then start their purchase.
    virtual void ClickBuy();

    // Shows the price of the row on the button, and the real-money mark (with a button that takes no
    // taps) when its pay kind is none of the game's currencies.
    void SetPrice(int pay, int price);

    // The running purchase, if any (tests wait on it).
    bool IsBuying() const { return buying_; }

protected:
    // The buy pattern: `buy` first, `repeat` for a timed-out attempt the player asks to try again.
    // `logFailure` logs the first attempt's failure (the gem card's "購買失敗:").
    void StartPurchase(Operation buy, Operation repeat, std::function<void()> refresh,
                       bool logFailure = false);

private:
    engine::Task<void> RunPurchase(Operation operation, Operation repeat, std::function<void()> refresh,
                                   bool logFailure);
    static void GiveUp();

    std::string productID_;
    engine::ScopedConnection languageChange_;
    engine::ScopedConnection click_;
    bool buying_ = false;
};

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A price button: the currency's icon and the price. Currencies (`IAPPay`): 0 cash, 1 gems,
// 2 music coins, 3 money, 4 moonstones.
class ElementIAP_ButtonBuy : public engine::Behaviour {
public:
    enum class IAPPay { Pay_Cash = 0, Pay_Gem = 1, Pay_MusicCoin = 2, Pay_Money = 3, Pay_Moonstone = 4 };

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Image> ImageCoin;
    engine::ObjRef<engine::ui::Text> TextPrice;

    // Cash: no icon, "$" and the price; the others: the currency's icon and the price.
    void SetData(int pay, int price);
    void AddListener(std::function<void()> action);
    // Bought: no icon, the "UI" text "IsBuy" centred on the button, which takes no taps; not bought:
    // the price of the last SetData again on a button that takes taps.
    void SetIsBuy(bool isBuy);
    // A product sold only in the platform's store: the price shows on a button that takes no taps.
    void SetSoldElsewhere(bool elsewhere);
    bool SoldElsewhere() const { return soldElsewhere_; }
    int Pay() const { return pay_; }
    int Price() const { return price_; }
    bool IsBuy() const { return isBuy_; }

    // The item whose icon stands for a currency (0 for cash and unknown currencies).
    static int CurrencyItem(int pay);

private:
    std::vector<engine::ScopedConnection> listeners_;
    int pay_ = 0;
    int price_ = 0;
    bool isBuy_ = false;
    bool soldElsewhere_ = false;
    // Where the label stands beside the icon (taken at the first SetData).
    std::optional<engine::Vector2> pricePosition_;
};

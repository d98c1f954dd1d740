#pragma once

#include <functional>
#include <vector>

#include "widgets/popups/PopupUI_ItemNotEnoughBase.h"

// The items a player lacks for an action, priced in gems and white stones; a confirmation buys the
// shortfall through the island rules and reports true, the close button reports false. While a
// purchase is under way the popup waits with its buttons off, so one tap makes one purchase.
class PopupUI_ItemNotEnough : public PopupUI_ItemNotEnoughBase {
public:
    std::function<void(bool)> CallBack;

    void Show(std::vector<ItemValueStateData> needItems, bool useWhiteGem,
              std::function<void(bool)> callBack);
    using PopupUIBase::Show;

    void ClickFullNow() override;
    void ClickFullNowWhiteGem() override;
    void ClickX() override;
    engine::Task<void> DoExchangeNotEnoughItem(bool isRepeatApi);
    engine::Task<void> DoExchangeNotEnoughItemWhiteGem(bool isRepeatApi);
    void DoExchangeNotEnoughItem_End();
    void LeaveScene();
    // Whether a purchase call is under way.
    bool Purchasing() const { return purchasing_; }

    static void RegisterTemplate();

private:
    engine::Task<void> Exchange(bool whiteGem, bool isRepeatApi);
    void Repeat(bool whiteGem);
    bool purchasing_ = false;
};

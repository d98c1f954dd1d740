/*
 * Draws a price button as an icon with a price, a plain cash price or a bought label. SetData
 * stores the currency and price it draws, so SetIsBuy(false) can bring them back through it.
 * Whether the button takes taps depends on isBuy_ and soldElsewhere_ together; each setter works
 * it out from both, so the order of the calls does not matter.
 */
#include "widgets/screen/ElementIAP_ButtonBuy.h"

#include <string>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "widgets/screen/ScreenLayout.h"

int ElementIAP_ButtonBuy::CurrencyItem(int pay) {
    switch (static_cast<IAPPay>(pay)) {
        case IAPPay::Pay_Gem:
            return 100001;
        case IAPPay::Pay_MusicCoin:
            return 100004;
        case IAPPay::Pay_Money:
            return 100000;
        case IAPPay::Pay_Moonstone:
            return 100009;
        default:
            // 0 doubles as the sign for cash in SetData, so an unknown currency is drawn with "$"
            // and no icon.
            return 0;
    }
}

void ElementIAP_ButtonBuy::SetData(int pay, int price) {
    pay_ = pay;
    price_ = price;
    const int item = CurrencyItem(pay);
    if (TextPrice) {
        engine::RectTransform* rect = TextPrice->GetGameObject().GetRectTransform();
        // Taken once, before the label is first moved. If the place beside the icon is x 40, a
        // cash price moves the label to 0; reading the position again then would lose the 40 that
        // the next gem price needs.
        if (!pricePosition_)
            pricePosition_ = rect->AnchoredPosition();
        rect->SetAnchoredPosition(item == 0 ? engine::Vector2{0.0f, pricePosition_->y} : *pricePosition_);
        TextPrice->SetText(item == 0 ? "$" + std::to_string(price) : std::to_string(price));
    }
    if (!ImageCoin)
        return;
    ImageCoin->GetGameObject().SetActive(item != 0);
    if (item == 0)
        return;
    ScreenLayout::AtlasSprite(*ImageCoin, "ItemAtlas", "Item_" + AtlasStation::FormatId(item, 6));
}

void ElementIAP_ButtonBuy::AddListener(std::function<void()> action) {
    // Listeners add up: a second call does not replace the first. The connections are kept in
    // listeners_ and tied to this object's lifetime.
    if (ButtonThis)
        listeners_.emplace_back(ButtonThis->OnClick().Connect(std::move(action), Lifetime()));
}

void ElementIAP_ButtonBuy::SetSoldElsewhere(bool elsewhere) {
    soldElsewhere_ = elsewhere;
    if (ButtonThis)
        ButtonThis->SetInteractable(!isBuy_ && !soldElsewhere_);
}

void ElementIAP_ButtonBuy::SetIsBuy(bool isBuy) {
    isBuy_ = isBuy;
    if (ButtonThis)
        ButtonThis->SetInteractable(!isBuy && !soldElsewhere_);
    if (!isBuy) {
        SetData(pay_, price_);
        return;
    }
    if (ImageCoin)
        ImageCoin->GetGameObject().SetActive(false);
    if (TextPrice) {
        engine::RectTransform* rect = TextPrice->GetGameObject().GetRectTransform();
        // SetIsBuy can come before any SetData, so the original position is saved here too before
        // the label is centred.
        if (!pricePosition_)
            pricePosition_ = rect->AnchoredPosition();
        rect->SetAnchoredPosition({0.0f, pricePosition_->y});
        TextPrice->SetText(LocalizationManager::GetTranslation(LocalizationTable::UI, "IsBuy"));
    }
}

#pragma once

#include <array>

#include "data/tables/shop/IAP_GiftPackData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/cards/ElementIAP.h"

// One item slot of a gift-pack card.
struct GiftPackContent {
    engine::ObjRef<engine::ui::Image> ImageItem;
    engine::ObjRef<engine::ui::Text> TextItemCount;
};

// A gift pack of up to three items, sold once per player: its picture, name and slots ("x <count>";
// an empty slot keeps the template's look); bought, its button shows the bought mark.
class ElementIAP_GiftPack : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextTitle;
    std::array<GiftPackContent, 3> GiftPackContents;
    IAP_GiftPackData Row;

    void Init(std::string productID) override;
    void LanguageChangeEvent() override;
    void ClickBuy() override;
    void CheckIsBuy();
    void SetupTextContent(int ItemID, int itemCount, int index);

private:
    engine::Task<void> SetupSlot(int itemID, int itemCount, int index);
};

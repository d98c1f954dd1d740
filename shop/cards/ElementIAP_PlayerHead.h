#pragma once

#include <vector>

#include "data/tables/shop/IAP_PlayerHeadData.h"
#include "engine/base/Color.h"
#include "engine/ui/Image.h"
#include "shop/cards/ElementIAP.h"

// An avatar sold in the shop: its picture on a background of its rarity's colour (a rarity past the
// colours takes the last one). Bought when its product was bought or the player has the avatar; sold
// only once its island is owned.
class ElementIAP_PlayerHead : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Image> ImageBg;
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextName;
    IAP_PlayerHeadData Row;
    std::vector<engine::Color> BgColors;

    void Init(std::string productID) override;
    void LanguageChangeEvent() override;
    void ClickBuy() override;
    void CheckIsBuy();
    // The background colour of a rarity, bounds-checked.
    engine::Color BgColorOf(int rare) const;

private:
    engine::Task<void> LoadPicture();
};

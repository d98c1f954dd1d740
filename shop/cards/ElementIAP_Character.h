#pragma once

#include "data/tables/shop/IAP_CharData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/cards/ElementIAP.h"

// A character sold in the shop: the full picture, the name ("Name_<id>") and the shop description
// ("IAPDesc_<id>") of the Character table. Bought when its product was bought or the player has the
// character; sold only once the character's island is owned.
class ElementIAP_Character : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Image> ImageChar;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextInfo;
    IAP_CharData Row;

    void Init(std::string productID) override;
    void LanguageChangeEvent() override;
    void ClickBuy() override;
    void CheckIsBuy();

private:
    engine::Task<void> LoadPicture();
    void SetTexts();
};

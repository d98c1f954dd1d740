#pragma once

#include "data/tables/shop/IAP_GemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/cards/ElementIAP.h"

// A gem or money product: its picture, the item's name and amount, and, until the first purchase, the
// first-purchase bonus ("FirstBonus" with the bonus amount, "FirstBonusRate" with the percent; none for
// a bonus of 0 or a real-money product). It has
// no bought mark: it can be bought again and again. Clicks wait for its set-up.
class ElementIAP_Gem : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::ui::Text> TextBonusContent;
    // The ribbon the bonus text sits on.
    engine::ObjRef<engine::GameObject> ObjectBonusContent;
    engine::ObjRef<engine::GameObject> ObjectBonusTips;
    engine::ObjRef<engine::ui::Text> TextBonusTips;
    IAP_GemData Row;
    float BonusPrecent = 1.0f;

    void Init(std::string productID) override;
    void LanguageChangeEvent() override;
    void ClickBuy() override;
    // Shows the bonus while the product was never bought.
    void CheckBonus();

private:
    engine::Task<void> Setup();
    void SetTexts();
};

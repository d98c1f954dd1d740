#pragma once

#include "data/tables/shop/IAP_AdventureData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/cards/ElementIAP.h"

// A treasure pack with random contents, buyable again and again: its picture, its name and what the
// draw may give.
class ElementIAP_Adventure : public ElementIAP {
public:
    engine::ObjRef<engine::ui::Image> ImageIcon;
    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::ui::Text> TextDraw;
    IAP_AdventureData Row;

    void Init(std::string productID) override;
    void LanguageChangeEvent() override;
    void ClickBuy() override;

private:
    void SetTexts();
};

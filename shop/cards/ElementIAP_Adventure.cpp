/*
 * Fills a treasure card from its table row and starts the treasure purchase on a tap. Init copies
 * the row into Row, and SetTexts and SetPrice read that copy again on a language change.
 */
#include "shop/cards/ElementIAP_Adventure.h"

#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/shop/ShopRowCheck.h"
#include "widgets/screen/ScreenLayout.h"

void ElementIAP_Adventure::Init(std::string productID) {
    ElementIAP::Init(std::move(productID));
    if (const IAP_AdventureData* row = TableManager::IAP_AdventureTable.GetData(ProductID()))
        Row = *row;
    if (ImageIcon)
        ScreenLayout::AtlasSprite(*ImageIcon, "IAPAtlas", Row.Icon);
    SetPrice(Row.Pay, Row.Price);
    SetTexts();
    initialized = true;
}

void ElementIAP_Adventure::SetTexts() {
    if (TextContent)
        TextContent->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    if (TextDraw) {
        // The text names the larger of the two counts: 3 and 5 give "5".
        const int most = std::max(Row.Randomitem1, Row.Randomitem2);
        // The equipment wording needs both a positive Random1 and a non-empty equipment list;
        // otherwise the general text is used.
        const bool equipment = Row.Random1 > 0 && !ShopRowCheck::TreasureEquipment(Row).empty();
        TextDraw->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::IAP, equipment ? "TreasureDrawEquipment" : "TreasureDraw",
            {std::to_string(most)}));
    }
}

void ElementIAP_Adventure::LanguageChangeEvent() {
    SetTexts();
    SetPrice(Row.Pay, Row.Price);
}

void ElementIAP_Adventure::ClickBuy() {
    ElementIAP::ClickBuy();
    StartPurchase(
        [](IIAPManager& m, std::string id, int map) { return m.BuyTreasure(std::move(id), map); },
        [](IIAPManager& m, std::string id, int map) { return m.BuyTreasure_Repeat(std::move(id), map); },
        nullptr);
}

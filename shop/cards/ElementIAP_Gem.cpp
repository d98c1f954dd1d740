/*
 * Fills the card of a gem or money product and shows its first-purchase bonus. Init copies the
 * table row and sets the price, then starts Setup, which waits for the picture before it writes
 * the texts, settles the bonus and opens the card to taps. CheckBonus also goes to StartPurchase
 * as its callback, so the bonus display can follow a purchase.
 */
#include "shop/cards/ElementIAP_Gem.h"

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/shop/ShopRowCheck.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/rules/ShopGrants.h"

void ElementIAP_Gem::Init(std::string productID) {
    ElementIAP::Init(std::move(productID));
    if (const IAP_GemData* row = TableManager::IAP_GemTable.GetData(ProductID()))
        Row = *row;
    SetPrice(Row.Pay, Row.Price);
    engine::RunOwned(Lifetime(), [this] { return Setup(); }).Forget();
}

engine::Task<void> ElementIAP_Gem::Setup() {
    engine::Task<SpritePtr> loaded = AtlasStation::GetIAPAtlas(Row.Icon);
    SpritePtr sprite = co_await std::move(loaded);
    if (ImageIcon && sprite) {
        ImageIcon->SetSprite(sprite);
        ImageIcon->SetColor(engine::Color::White());
    }
    // The row holds whole percents: a Bonus of 20 becomes 0.2 here, while the tips text shows the
    // 20 itself.
    BonusPrecent = static_cast<float>(Row.Bonus) / 100.0f;
    SetTexts();
    CheckBonus();
    // Set after the wait for the picture, not in Init, so ClickBuy drops taps made while the
    // picture is still loading.
    initialized = true;
}

void ElementIAP_Gem::SetTexts() {
    const ItemData* item = TableManager::ItemTable.GetData(Row.Itemid);
    const std::string name =
        item != nullptr ? LocalizationManager::GetTranslation(LocalizationTable::Item, item->Localname) : "";
    if (TextContent)
        TextContent->SetText(name + "  " + std::to_string(Row.Amount));
    if (TextBonusContent)
        TextBonusContent->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::IAP, "FirstBonus", {std::to_string(ShopGrants::GemBonus(Row))}));
    if (TextBonusTips)
        TextBonusTips->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, "FirstBonusRate",
                                                                   {std::to_string(Row.Bonus)}));
}

void ElementIAP_Gem::LanguageChangeEvent() {
    // The texts need only Row, which Init fills before Setup starts, so a language change during
    // the picture's load finds its data ready.
    SetTexts();
}

// The tips, the bonus text and its ribbon switch together. A Bonus of 0 hides all three even
// before the first purchase.
void ElementIAP_Gem::CheckBonus() {
    // A real-money product is not sold here: it announces no bonus.
    const bool first = !PlayerInfoManager::Have_PurchasedID(ProductID()) && Row.Bonus > 0 &&
                       ShopRowCheck::IsInGameCurrency(Row.Pay);
    if (ObjectBonusTips)
        ObjectBonusTips->SetActive(first);
    if (TextBonusContent)
        TextBonusContent->GetGameObject().SetActive(first);
    if (ObjectBonusContent)
        ObjectBonusContent->SetActive(first);
}

void ElementIAP_Gem::ClickBuy() {
    if (!initialized)
        return;
    ElementIAP::ClickBuy();
    StartPurchase(
        [](IIAPManager& m, std::string id, int map) { return m.BuyGemMoney(std::move(id), map); },
        [](IIAPManager& m, std::string id, int map) { return m.BuyGemMoney_Repeat(std::move(id), map); },
        [this] { CheckBonus(); }, true);
}

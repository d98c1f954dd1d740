/*
 * Fills an avatar's shop card and sells the avatar to players who own its island. Init sets price,
 * background colour, name and bought mark from the table row, while LoadPicture brings the
 * avatar's picture later. ClickBuy settles the island question before it starts a purchase.
 */
#include "shop/cards/ElementIAP_PlayerHead.h"

#include <algorithm>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/cards/IslandProductCheck.h"

void ElementIAP_PlayerHead::Init(std::string productID) {
    ElementIAP::Init(std::move(productID));
    if (const IAP_PlayerHeadData* row = TableManager::IAP_PlayerHeadTable.GetData(ProductID()))
        Row = *row;
    SetPrice(Row.Pay, Row.Price);
    if (ImageBg)
        ImageBg->SetColor(BgColorOf(Row.Rare));
    if (TextName)
        TextName->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    engine::RunOwned(Lifetime(), [this] { return LoadPicture(); }).Forget();
    CheckIsBuy();
    initialized = true;
}

engine::Color ElementIAP_PlayerHead::BgColorOf(int rare) const {
    // An empty list has to leave here: last would be -1, and std::clamp with a lower bound above
    // its upper one is undefined. With four colours, a rarity of 6 takes index 3 and a rarity of
    // -1 takes index 0.
    if (BgColors.empty())
        return engine::Color::White();
    const int last = static_cast<int>(BgColors.size()) - 1;
    return BgColors[static_cast<size_t>(std::clamp(rare, 0, last))];
}

engine::Task<void> ElementIAP_PlayerHead::LoadPicture() {
    engine::Task<SpritePtr> loaded = AtlasStation::GetPlayerHeadAtlas(Row.Headid);
    SpritePtr sprite = co_await std::move(loaded);
    // The white tint comes only together with a sprite, so without one the image keeps the look it
    // had.
    if (ImageIcon && sprite) {
        ImageIcon->SetSprite(sprite);
        ImageIcon->SetColor(engine::Color::White());
    }
}

void ElementIAP_PlayerHead::LanguageChangeEvent() {
    if (TextName)
        TextName->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    CheckIsBuy();
}

void ElementIAP_PlayerHead::CheckIsBuy() {
    const bool bought =
        PlayerInfoManager::Have_PurchasedID(ProductID()) || PlayerInfoManager::Have_PlayerHead(Row.Headid);
    if (ElementIAP_ButtonBuy)
        ElementIAP_ButtonBuy->SetIsBuy(bought);
}

void ElementIAP_PlayerHead::ClickBuy() {
    // Tested before the base's ClickBuy, so a refused tap runs neither that nor StartPurchase;
    // Refuse gets the island's id.
    if (!IslandProductCheck::IslandOwned(Row.Islandid)) {
        IslandProductCheck::Refuse(Row.Islandid);
        return;
    }
    ElementIAP::ClickBuy();
    StartPurchase(
        [](IIAPManager& m, std::string id, int map) { return m.BuyPlayerHead(std::move(id), map); },
        [](IIAPManager& m, std::string id, int map) { return m.BuyPlayerHead_Repeat(std::move(id), map); },
        [this] { CheckIsBuy(); });
}

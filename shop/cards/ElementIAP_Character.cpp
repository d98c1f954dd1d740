/*
 * Shows a character for sale and starts its purchase if the player owns the character's island.
 * Init copies the row, sets texts and price, and starts the picture load without waiting for it,
 * so the card is usable before the picture arrives. CheckIsBuy sets the owned mark at Init, on a
 * language change and after a successful purchase.
 */
#include "shop/cards/ElementIAP_Character.h"

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "shop/cards/IslandProductCheck.h"

void ElementIAP_Character::Init(std::string productID) {
    ElementIAP::Init(std::move(productID));
    engine::Log::Message("productID");
    if (const IAP_CharData* row = TableManager::IAP_CharDataTable.GetData(ProductID()))
        Row = *row;
    engine::Log::Message("productID");
    engine::Log::Message("Name_" + std::to_string(Row.Charid));
    SetTexts();
    SetPrice(Row.Pay, Row.Price);
    // Hidden until LoadPicture finishes, so that no earlier or blank picture shows while loading.
    if (ImageChar)
        ImageChar->SetEnabled(false);
    engine::RunOwned(Lifetime(), [this] { return LoadPicture(); }).Forget();
    CheckIsBuy();
    initialized = true;
}

engine::Task<void> ElementIAP_Character::LoadPicture() {
    engine::Task<SpritePtr> loaded = AtlasStation::GetCharacterAtlas(Row.Charid);
    SpritePtr sprite = co_await std::move(loaded);
    // Tested after the await, because the image may have been destroyed during the load.
    if (!ImageChar)
        co_return;
    if (sprite) {
        ImageChar->SetSprite(sprite);
        ImageChar->SetColor(engine::Color::White());
    }
    ImageChar->SetEnabled(true);
}

void ElementIAP_Character::SetTexts() {
    const std::string id = std::to_string(Row.Charid);
    if (TextName)
        TextName->SetText(LocalizationManager::GetTranslation(LocalizationTable::Character, "Name_" + id));
    if (TextInfo)
        TextInfo->SetText(LocalizationManager::GetTranslation(LocalizationTable::Character, "IAPDesc_" + id));
}

void ElementIAP_Character::LanguageChangeEvent() {
    SetTexts();
    CheckIsBuy();
}

void ElementIAP_Character::CheckIsBuy() {
    // Either proof is enough: the purchase record, or the character in the save, which also covers
    // one gained without this product.
    const bool bought = PlayerInfoManager::Have_PurchasedID(ProductID()) ||
                        SaveDataSystem::Instance().Have_CharacterValueStateData(Row.Charid);
    if (ElementIAP_ButtonBuy)
        ElementIAP_ButtonBuy->SetIsBuy(bought);
}

void ElementIAP_Character::ClickBuy() {
    // Comes before the base ClickBuy, so a tap on a locked island's character is refused without
    // the click sound and no purchase starts.
    if (!IslandProductCheck::IslandOwned(Row.Clan)) {
        IslandProductCheck::Refuse(Row.Clan);
        return;
    }
    ElementIAP::ClickBuy();
    StartPurchase(
        [](IIAPManager& m, std::string id, int map) { return m.BuyCharacter(std::move(id), map); },
        [](IIAPManager& m, std::string id, int map) { return m.BuyCharacter_Repeat(std::move(id), map); },
        [this] { CheckIsBuy(); });
}

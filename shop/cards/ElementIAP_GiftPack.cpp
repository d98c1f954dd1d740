/*
 * Fills a gift-pack card from its table row and sells it through StartPurchase. Init sets the
 * pack's picture, price, name and bought mark directly, and starts one separate task per filled
 * item slot. Those tasks may finish in any order, which does no harm because each writes to its
 * own slot.
 */
#include "shop/cards/ElementIAP_GiftPack.h"

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "player/profile/PlayerInfoManager.h"
#include "widgets/screen/ScreenLayout.h"

void ElementIAP_GiftPack::Init(std::string productID) {
    ElementIAP::Init(std::move(productID));
    if (const IAP_GiftPackData* row = TableManager::IAP_GiftPackTable.GetData(ProductID()))
        Row = *row;
    if (ImageIcon)
        ScreenLayout::AtlasSprite(*ImageIcon, "IAPAtlas", Row.Icon);
    SetPrice(Row.Pay, Row.Price);
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    SetupTextContent(Row.Item1_Id, Row.Item1_Count, 0);
    SetupTextContent(Row.Item2_Id, Row.Item2_Count, 1);
    SetupTextContent(Row.Item3_Id, Row.Item3_Count, 2);
    CheckIsBuy();
    initialized = true;
}

// An item id of -1 marks an empty slot: a pack whose Item3_Id is -1 starts tasks for slots 0 and 1
// and leaves slot 2 untouched. The index is checked here because SetupSlot uses it on the array
// unchecked.
void ElementIAP_GiftPack::SetupTextContent(int ItemID, int itemCount, int index) {
    if (ItemID == -1 || index < 0 || index >= static_cast<int>(GiftPackContents.size()))
        return;
    engine::RunOwned(Lifetime(), [this, ItemID, itemCount, index] {
        return SetupSlot(ItemID, itemCount, index);
    }).Forget();
}

engine::Task<void> ElementIAP_GiftPack::SetupSlot(int itemID, int itemCount, int index) {
    // This reference into the card's own array is used again after the wait, so the task is tied
    // to the card's Lifetime.
    GiftPackContent& slot = GiftPackContents[static_cast<size_t>(index)];
    engine::Task<SpritePtr> loaded = AtlasStation::GetItemAtlas(itemID);
    SpritePtr sprite = co_await std::move(loaded);
    if (slot.ImageItem && sprite) {
        slot.ImageItem->SetSprite(sprite);
        slot.ImageItem->SetColor(engine::Color::White());
    }
    // Written whether or not a sprite came, so a count of 5 still reads "x 5" beside a missing
    // picture.
    if (slot.TextItemCount)
        slot.TextItemCount->SetText("x " + std::to_string(itemCount));
}

// Only the product's purchase counts; owning the pack's items by other means does not mark it
// bought.
void ElementIAP_GiftPack::CheckIsBuy() {
    if (ElementIAP_ButtonBuy)
        ElementIAP_ButtonBuy->SetIsBuy(PlayerInfoManager::Have_PurchasedID(ProductID()));
}

void ElementIAP_GiftPack::LanguageChangeEvent() {
    if (TextTitle)
        TextTitle->SetText(LocalizationManager::GetTranslation(LocalizationTable::IAP, Row.Localname));
    CheckIsBuy();
}

void ElementIAP_GiftPack::ClickBuy() {
    ElementIAP::ClickBuy();
    StartPurchase(
        [](IIAPManager& m, std::string id, int map) { return m.BuyGiftPack(std::move(id), map); },
        [](IIAPManager& m, std::string id, int map) { return m.BuyGiftPack_Repeat(std::move(id), map); },
        [this] { CheckIsBuy(); });
}

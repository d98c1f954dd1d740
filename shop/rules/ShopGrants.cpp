/*
 * Turns a product id into a checked price, takes the payment from a ledger and grants the goods.
 * Offer finds the table row and has it checked, PayCheck and Pay work on the price, and Grant
 * reads the row again to add what it holds. Purchase runs these in the order check, pay, grant,
 * while CheckPurchase stops before anything is spent. From PayCheck and Pay 0 means the price is
 * covered; from Grant the number is a gem count.
 */
#include "shop/rules/ShopGrants.h"

#include <cmath>
#include <vector>

#include "core/util/CommonMethod.h"
#include "data/tables/manager/TableManager.h"
#include "data/tables/shop/ShopRowCheck.h"
#include "engine/base/Random.h"
#include "player/equipment/EquipageManager.h"

namespace {

// Draw-bag tickets of a treasure.
constexpr int TreasureRewardType1 = 1;  // one equipment piece and randomitem1 candidates
constexpr int TreasureRewardType2 = 2;  // randomitem2 candidates

// A missing row and a row the check rejects end the same way: nullopt, with RefusedCode and the
// reason in refusal if the caller passed one. The check returns an empty optional for a good row
// and runs only when there is a row to read.
template <typename Row, typename Check>
std::optional<ShopOffer> OfferOf(ShopProductKind kind, const std::string& productID, const Row* row,
                                 Check check, ShopRefusal* refusal) {
    std::optional<std::string> reason;
    if (row == nullptr)
        reason = "no product " + productID;
    else
        reason = check(*row);
    if (reason) {
        if (refusal != nullptr)
            *refusal = ShopRefusal{ShopGrants::RefusedCode, *reason};
        return std::nullopt;
    }
    return ShopOffer{kind, productID, row->Pay, row->Price};
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// An id of -1 marks an empty slot. Equipment is added as one epic piece without using count; other
// items are added with it.
void GrantSlot(IShopLedger& ledger, int mapID, int itemID, int count) {
    if (itemID == -1)
        return;
    const ItemData* item = TableManager::ItemTable.GetData(itemID);
    if (item != nullptr && item->Typeid == ItemTable::Type_Equipage)
        ledger.AddEquipage(mapID, itemID, EquipageValueStateData::Quality_Epic);
    else
        ledger.AddItem(mapID, itemID, count);
}

// Shuffles the candidates and takes the first `count` of them, each with its full count.
std::vector<ItemValueStateData> TreasureRewardItems(std::vector<ItemValueStateData>& candidates, int count) {
    CommonMethod::RandomSort(candidates, -1);
    // A negative count must stop here: as size_t it would become huge, and min would take every
    // candidate.
    if (count < 1)
        return {};
    const size_t taken = std::min(candidates.size(), static_cast<size_t>(count));
    return std::vector<ItemValueStateData>(candidates.begin(), candidates.begin() + static_cast<long>(taken));
}

// One ticket drawn from the bag decides the reward. With Random1 3 and Random2 1 the bag holds 1,
// 1, 1, 2: three of the four tickets give an equipment piece and up to Randomitem1 items, the
// fourth up to Randomitem2 items.
void GrantTreasure(IShopLedger& ledger, const IAP_AdventureData& row, int mapID) {
    std::vector<ItemValueStateData> candidates = ShopRowCheck::TreasureCandidates(row);
    const int equipment = CommonMethod::GetRandomElement(ShopRowCheck::TreasureEquipment(row));
    // max keeps a negative number of tickets from turning into a huge size.
    std::vector<int> bag(static_cast<size_t>(std::max(row.Random1, 0)), TreasureRewardType1);
    bag.insert(bag.end(), static_cast<size_t>(std::max(row.Random2, 0)), TreasureRewardType2);
    CommonMethod::RandomSort(bag, -1);
    std::vector<ItemValueStateData> items;
    switch (CommonMethod::GetRandomElement(bag)) {
        case TreasureRewardType2:
            items = TreasureRewardItems(candidates, row.Randomitem2);
            break;
        case TreasureRewardType1:
            ledger.AddEquipage(mapID, equipment, EquipageManager::QualityOfRoll_IAP(engine::Random::Value()));
            items = TreasureRewardItems(candidates, row.Randomitem1);
            break;
        default:
            break;
    }
    for (const ItemValueStateData& item : items)
        ledger.AddItem(mapID, item.ID, item.Cnt);
}

}  // namespace

// Pay and price come from the table row, so a caller names only the kind and id. For a map only
// the price is checked.
std::optional<ShopOffer> ShopGrants::Offer(ShopProductKind kind, const std::string& productID,
                                           ShopRefusal* refusal) {
    switch (kind) {
        case ShopProductKind::SongPack:
            return OfferOf(kind, productID, TableManager::IAP_SongPackTable.GetData(productID),
                           ShopRowCheck::SongPack, refusal);
        case ShopProductKind::GiftPack:
            return OfferOf(kind, productID, TableManager::IAP_GiftPackTable.GetData(productID),
                           ShopRowCheck::GiftPack, refusal);
        case ShopProductKind::Gem:
            return OfferOf(kind, productID, TableManager::IAP_GemTable.GetData(productID), ShopRowCheck::Gem,
                           refusal);
        case ShopProductKind::Treasure:
            return OfferOf(kind, productID, TableManager::IAP_AdventureTable.GetData(productID),
                           ShopRowCheck::Treasure, refusal);
        case ShopProductKind::PlayerHead:
            return OfferOf(kind, productID, TableManager::IAP_PlayerHeadTable.GetData(productID),
                           ShopRowCheck::PlayerHead, refusal);
        case ShopProductKind::Character:
            return OfferOf(kind, productID, TableManager::IAP_CharDataTable.GetData(productID),
                           ShopRowCheck::Character, refusal);
        case ShopProductKind::Chart:
            return OfferOf(kind, productID, TableManager::IAP_SongChartTable.GetData(productID),
                           ShopRowCheck::Chart, refusal);
        case ShopProductKind::Map:
            return OfferOf(
                kind, productID, TableManager::IAP_MapTable.GetData(productID),
                [](const IAP_MapData& row) { return ShopRowCheck::Price(row.Price); }, refusal);
    }
    return std::nullopt;
}

// Tells which currency is short: 101 for gems, 104 for moonstones.
int ShopGrants::ShortBalanceCode(int pay) {
    return ShopRowCheck::IsInGameCurrency(pay) ? 100 + pay : RefusedCode;
}

// Spends nothing. A balance equal to the price is enough; a real-money pay kind is refused before
// the ledger is asked.
int ShopGrants::PayCheck(IShopLedger& ledger, int pay, int price) {
    if (!ShopRowCheck::IsInGameCurrency(pay))
        return RefusedCode;
    return price <= ledger.Balance(pay) ? 0 : ShortBalanceCode(pay);
}

int ShopGrants::Pay(IShopLedger& ledger, int mapID, int pay, int price) {
    if (const int code = PayCheck(ledger, pay, price); code != 0)
        return code;
    // A price of 0 skips the ledger's Pay. The ledger can still say no after the check, which
    // gives the same short-balance code.
    if (price > 0 && !ledger.Pay(mapID, pay, price))
        return ShortBalanceCode(pay);
    return 0;
}

// The first purchase adds Bonus percent: Amount 10 with Bonus 25 gives 1.25 * 10 = 12.5, rounded
// to 12.
int ShopGrants::GemCount(const IAP_GemData& row, bool firstPurchase) {
    if (!firstPurchase)
        return row.Amount;
    const float rate = static_cast<float>(row.Bonus) / 100.0f + 1.0f;
    return Round(rate * static_cast<float>(row.Amount));
}

// The extra part alone: for Amount 10 and Bonus 25, 0.25 * 10 = 2.5, rounded to 2.
int ShopGrants::GemBonus(const IAP_GemData& row) {
    const float rate = static_cast<float>(row.Bonus) / 100.0f;
    return Round(rate * static_cast<float>(row.Amount));
}

// Expects an offer made by Offer: the rows are dereferenced without a null test, because Offer has
// already found them. Payment must be settled before, as nothing here looks at the price.
int ShopGrants::Grant(IShopLedger& ledger, const ShopOffer& offer, int mapID) {
    const std::string& id = offer.productID;
    switch (offer.kind) {
        case ShopProductKind::SongPack: {
            const IAP_SongPackData& row = *TableManager::IAP_SongPackTable.GetData(id);
            for (int song : {row.Song1, row.Song2, row.Song3, row.Song4}) {
                if (song > 0)
                    ledger.AddSongUnlock(song);
            }
            ledger.AddPurchased(id);
            return 0;
        }
        case ShopProductKind::GiftPack: {
            const IAP_GiftPackData& row = *TableManager::IAP_GiftPackTable.GetData(id);
            GrantSlot(ledger, mapID, row.Item1_Id, row.Item1_Count);
            GrantSlot(ledger, mapID, row.Item2_Id, row.Item2_Count);
            GrantSlot(ledger, mapID, row.Item3_Id, row.Item3_Count);
            ledger.AddPurchased(id);
            return 0;
        }
        case ShopProductKind::Gem: {
            const IAP_GemData& row = *TableManager::IAP_GemTable.GetData(id);
            // HavePurchased is asked before AddPurchased below; the other way round the first
            // purchase would already count as a repeat and lose its bonus.
            const int count = GemCount(row, !ledger.HavePurchased(id));
            ledger.AddItem(mapID, row.Itemid, count);
            ledger.AddPurchased(id);
            return count;
        }
        case ShopProductKind::Treasure:
            GrantTreasure(ledger, *TableManager::IAP_AdventureTable.GetData(id), mapID);
            return 0;
        case ShopProductKind::PlayerHead:
            ledger.AddPlayerHead(TableManager::IAP_PlayerHeadTable.GetData(id)->Headid);
            ledger.AddPurchased(id);
            return 0;
        case ShopProductKind::Character:
            ledger.AddCharacter(TableManager::IAP_CharDataTable.GetData(id)->Charid);
            return 0;
        case ShopProductKind::Chart: {
            const IAP_SongChartData& row = *TableManager::IAP_SongChartTable.GetData(id);
            ledger.AddChartUnlock(row.Song, row.Diff);
            ledger.AddPurchased(id);
            return 0;
        }
        case ShopProductKind::Map:
            // The purchased id is all a map grants.
            ledger.AddPurchased(id);
            return 0;
    }
    return 0;
}

// Gives the same refusals as Purchase up to the price check, with the ledger only read.
std::optional<ShopRefusal> ShopGrants::CheckPurchase(IShopLedger& ledger, ShopProductKind kind,
                                                     const std::string& productID) {
    ShopRefusal refusal;
    const std::optional<ShopOffer> offer = Offer(kind, productID, &refusal);
    if (!offer)
        return refusal;
    if (const int code = PayCheck(ledger, offer->pay, offer->price); code != 0)
        return ShopRefusal{code, "the price of " + productID + " is not paid"};
    return std::nullopt;
}

std::optional<ShopRefusal> ShopGrants::Purchase(IShopLedger& ledger, ShopProductKind kind,
                                                const std::string& productID, int mapID) {
    ShopRefusal refusal;
    const std::optional<ShopOffer> offer = Offer(kind, productID, &refusal);
    if (!offer)
        return refusal;
    // Payment comes before the grant, so a short balance ends here with no goods given.
    if (const int code = Pay(ledger, mapID, offer->pay, offer->price); code != 0)
        return ShopRefusal{code, "the price of " + productID + " is not paid"};
    Grant(ledger, *offer, mapID);
    return std::nullopt;
}

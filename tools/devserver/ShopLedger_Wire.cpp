/*
 * Carries out the shop's ledger operations directly on a stored server state. Each write first
 * creates the nullable record or list it needs, then adds to it. Payments run through the same
 * item routine as grants, with a negative count, so both use one choice between the account's
 * store and an island's. Pay checks the balance before it changes anything; the grants check no
 * price and rely on the caller for that.
 */
#include "tools/devserver/ShopLedger_Wire.h"

#include <algorithm>
#include <vector>

#include "data/tables/manager/TableManager.h"
#include "engine/text/DateTime.h"
#include "player/character/IAttributeGrowStrategy.h"
#include "player/items/ItemManager.h"
#include "tools/devserver/PlayerFamilyRules.h"

namespace {

// Pay kind 1 is absent because it spends two items, which Balance and Pay handle themselves. The 0
// for an unknown kind makes Balance report 0, so Pay refuses any price above zero.
int CurrencyItem(int pay) {
    switch (pay) {
        case 2:
            return ItemManager::MusicCoin;
        case 3:
            return ItemManager::MoneyID;
        case 4:
            return ItemManager::MoonStone;
        default:
            return 0;
    }
}

// An id without a table row counts as an account item, so it never creates an island record.
bool OnAccount(int itemID) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    return row == nullptr || row->Typeid == ItemTable::Type_Special;
}

// Keeps the list's order and treats a null list as empty: adding 7 to null gives [7], and adding 7
// again leaves [7].
template <typename T>
void AddOnce(wire::NullableList<T>& list, T value) {
    if (!list)
        list.emplace();
    if (std::find(list->begin(), list->end(), value) == list->end())
        list->push_back(std::move(value));
}

}  // namespace

// The reference points into the state itself, so edits through it need no write-back. A missing
// profile is created on any call, even one that only asks, such as HavePurchased.
wire::PlayerInfoData& ShopLedger_Wire::Profile() {
    if (!state_.PlayerInfoData)
        state_.PlayerInfoData.emplace();
    return *state_.PlayerInfoData;
}

int ShopLedger_Wire::Count(int mapID, int itemID) const {
    return PlayerFamilyRules::ItemCount(state_, mapID, itemID);
}

int ShopLedger_Wire::Balance(int pay) {
    if (pay == 1)
        return Count(0, ItemManager::FreeGem) + Count(0, ItemManager::CostGem);
    const int item = CurrencyItem(pay);
    return item != 0 ? Count(0, item) : 0;
}

// Returns false with the state unchanged on a negative or unaffordable price. With 30 free and 40
// paid gems, a price of 50 passes against 70, takes the 30 free ones and then 20 paid; a price of
// 30 never touches the paid entry.
bool ShopLedger_Wire::Pay(int mapID, int pay, int price) {
    if (price < 0 || price > Balance(pay))
        return false;
    if (pay == 1) {
        // Free gems first, then paid ones.
        const int free = std::min(price, Count(0, ItemManager::FreeGem));
        AddItem(mapID, ItemManager::FreeGem, -free);
        if (price > free)
            AddItem(mapID, ItemManager::CostGem, -(price - free));
        return true;
    }
    AddItem(mapID, CurrencyItem(pay), -price);
    return true;
}

// The map id matters only for items kept on an island; account items ignore it.
void ShopLedger_Wire::AddItem(int mapID, int itemID, int count) {
    wire::NullableDictionary<std::optional<wire::ItemValueStateData>>* store = &state_.ItemValueStateDatas;
    if (!OnAccount(itemID)) {
        if (!state_.MapValueStateDatas)
            state_.MapValueStateDatas.emplace();
        std::optional<wire::MapValueStateData>& island = (*state_.MapValueStateDatas)[std::to_string(mapID)];
        if (!island) {
            island.emplace();
            island->ID = mapID;
        }
        store = &island->ItemStateDatas;
    }
    if (!*store)
        store->emplace();
    // Indexing inserts an empty entry for a new item, which then starts at 0. No lower bound is
    // applied here: Pay's balance check is what keeps a debit covered.
    std::optional<wire::ItemValueStateData>& item = (**store)[std::to_string(itemID)];
    if (!item)
        item = wire::ItemValueStateData{itemID, 0};
    item->Cnt += count;
}

void ShopLedger_Wire::AddEquipage(int mapID, int itemID, int quality) {
    if (!state_.MapValueStateDatas)
        state_.MapValueStateDatas.emplace();
    // Looks through every island, not just the target one, so a new piece's id is unique across
    // the player's whole state.
    auto held = [this](const std::string& id) {
        for (const auto& [key, island] : *state_.MapValueStateDatas) {
            if (island && island->EquipageStateDatas && island->EquipageStateDatas->Find(id) != nullptr)
                return true;
        }
        return false;
    };
    const int64_t seconds = engine::DateTime::UtcNow().ToUnixMilliseconds() / 1000;
    const std::string base = std::to_string(itemID) + "_" + std::to_string(seconds);
    std::string id = base;
    // The first piece in a second gets the bare id and later ones count from 2: 501_1700000000,
    // then 501_1700000000_2, then 501_1700000000_3.
    for (int suffix = 2; held(id); ++suffix)
        id = base + "_" + std::to_string(suffix);
    std::optional<wire::MapValueStateData>& island = (*state_.MapValueStateDatas)[std::to_string(mapID)];
    if (!island) {
        island.emplace();
        island->ID = mapID;
    }
    if (!island->EquipageStateDatas)
        island->EquipageStateDatas.emplace();
    wire::EquipageValueStateData piece;
    piece.ID = id;
    piece.ItemID = itemID;
    piece.Quality = quality;
    piece.Level = 0;
    island->EquipageStateDatas->Set(id, piece);
}

void ShopLedger_Wire::AddSongUnlock(int songID) {
    AddOnce(Profile().SongUnlockList, static_cast<int32_t>(songID));
}

// Only difficulties 2 to 5 have an unlock list; any other value changes nothing.
void ShopLedger_Wire::AddChartUnlock(int songID, int diff) {
    wire::PlayerInfoData& profile = Profile();
    wire::NullableList<int32_t>* list = diff == 2   ? &profile.ChartNUnlockList
                                        : diff == 3 ? &profile.ChartHUnlockList
                                        : diff == 4 ? &profile.ChartMUnlockList
                                        : diff == 5 ? &profile.ChartSPUnlockList
                                                    : nullptr;
    if (list != nullptr)
        AddOnce(*list, static_cast<int32_t>(songID));
}

void ShopLedger_Wire::AddPlayerHead(int headID) {
    AddOnce(Profile().PlayerHeadList, static_cast<int32_t>(headID));
}

// A character already owned is left alone, so a repeated grant does not reset its stamina. A
// record that exists but is not owned keeps its level, and the stamina is computed from that
// level.
void ShopLedger_Wire::AddCharacter(int charID) {
    if (!state_.CharacterValueStateDatas)
        state_.CharacterValueStateDatas.emplace();
    std::optional<wire::CharacterValueStateData>& character =
        (*state_.CharacterValueStateDatas)[std::to_string(charID)];
    if (!character) {
        character.emplace();
        character->ID = charID;
    } else if (character->IsHave) {
        return;
    }
    character->IsHave = true;
    character->Stamina = AttributeGrowStrategy_Stamina().MathAttributeValue(charID, character->Level);
}

bool ShopLedger_Wire::HavePurchased(const std::string& productID) {
    const auto& list = Profile().PurchasedIDList;
    return list && std::find(list->begin(), list->end(), wire::NullableString(productID)) != list->end();
}

void ShopLedger_Wire::AddPurchased(const std::string& productID) {
    AddOnce(Profile().PurchasedIDList, wire::NullableString(productID));
}

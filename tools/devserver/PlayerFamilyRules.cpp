/*
 * Applies requests about items, equipment, characters and special events to a player's saved
 * state, changing the given wire::ApiSaveData in place. The sell, experience and equip rules
 * collect facts from the state, hand them to the manager classes' check functions, and write only
 * after the check passes, so a refusal leaves the state as it was. An empty optional means success
 * and a Refusal carries the failed check's code and message. Reads go through Entry, which
 * tolerates missing data, while writes go through AddItem and Island, which create what is absent.
 * The two special-event methods refuse nothing and simply leave the state alone when there is
 * nothing to record.
 */
#include "tools/devserver/PlayerFamilyRules.h"

#include "data/tables/manager/TableManager.h"
#include "engine/text/DateTime.h"
#include "net/wire/merge/ApiResponseDataHelper.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterManager_Client.h"
#include "player/character/IAttributeGrowStrategy.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"
#include "player/storage/BuildingStorageManager_Client.h"

namespace {

using Refusal = PlayerFamilyRules::Refusal;

// The optional is the reverse of a result: empty stands for success, so rule methods can return it
// straight to their caller.
std::optional<Refusal> Refused(const ServerAPIResult& check) {
    if (check.IsSuccess)
        return std::nullopt;
    return Refusal{check.FailCode, check.FailMessage};
}

// Folds three kinds of absence into null: no dictionary, no such key, and a key whose value is
// null. The pointer refers into the dictionary itself, so writes through it change the state, and
// it must not be used after that entry is removed.
template <class T>
T* Entry(wire::NullableDictionary<std::optional<T>>& dictionary, const std::string& key) {
    if (!dictionary)
        return nullptr;
    std::optional<T>* entry = dictionary->Find(key);
    return entry != nullptr && *entry ? &**entry : nullptr;
}

template <class T>
const T* Entry(const wire::NullableDictionary<std::optional<T>>& dictionary, const std::string& key) {
    if (!dictionary)
        return nullptr;
    const std::optional<T>* entry = dictionary->Find(key);
    return entry != nullptr && *entry ? &**entry : nullptr;
}

// Chooses between the account-wide store and an island's own. Special items belong to the account,
// and so does an id with no row in the item table. AddItem and ItemCount both ask here, which
// keeps them on the same store.
bool OnAccount(int32_t itemID) {
    const ItemData* row = TableManager::ItemTable.GetData(itemID);
    return row == nullptr || row->Typeid == ItemTable::Type_Special;
}

// Looks through the slots of each owned character on all islands, not just the one being acted on.
// `exceptCharID` leaves one character out, so that its own use of a piece does not block it. An
// empty id means no piece and so is worn by nobody.
bool WornByOwned(const wire::ApiSaveData& state, const std::string& equipageID, int32_t exceptCharID) {
    if (equipageID.empty() || !state.CharacterValueStateDatas)
        return false;
    for (const auto& [key, character] : *state.CharacterValueStateDatas) {
        if (!character || !character->IsHave || character->ID == exceptCharID ||
            !character->CharacterEquValueDatas)
            continue;
        for (const auto& [mapKey, slot] : *character->CharacterEquValueDatas) {
            if (slot && slot->EquID && *slot->EquID == equipageID)
                return true;
        }
    }
    return false;
}

wire::UtcTime Wire(engine::DateTime time) {
    // Ticks that the wire type cannot hold fall back to its minimum time.
    return wire::UtcTime::FromTicks(time.Ticks()).value_or(wire::UtcTime::Min());
}

// The mission record of the character's work, or null.
wire::MissionValueStateData* WorkMission(wire::ApiSaveData& state, int32_t CharID) {
    const wire::WorkValueStateData* work = Entry(state.WorkValueStateDatas, std::to_string(CharID));
    if (work == nullptr || !work->MissionID)
        return nullptr;
    // The island comes from the work record, not from the request, so the mission is found
    // wherever the character is actually working.
    wire::MapValueStateData* island = Entry(state.MapValueStateDatas, std::to_string(work->MapID));
    return island != nullptr ? Entry(island->MissionStateDatas, *work->MissionID) : nullptr;
}

}  // namespace

// For writing only: indexing inserts the key and an empty entry is filled with a new island
// record. Lookups use Entry instead, so asking about an unknown island does not add it to the
// save.
wire::MapValueStateData& PlayerFamilyRules::Island(wire::ApiSaveData& state, int32_t mapID) {
    if (!state.MapValueStateDatas)
        state.MapValueStateDatas.emplace();
    std::optional<wire::MapValueStateData>& island = (*state.MapValueStateDatas)[std::to_string(mapID)];
    if (!island) {
        island.emplace();
        island->ID = mapID;
    }
    return *island;
}

// A negative count takes items away. There is no floor here, so callers check the amount held
// first. An entry that reaches 0 stays in the store, and `mapID` has no effect for account items.
void PlayerFamilyRules::AddItem(wire::ApiSaveData& state, int32_t mapID, int32_t itemID, int32_t count) {
    auto& store = OnAccount(itemID) ? state.ItemValueStateDatas : Island(state, mapID).ItemStateDatas;
    if (!store)
        store.emplace();
    std::optional<wire::ItemValueStateData>& item = (*store)[std::to_string(itemID)];
    if (!item)
        item = wire::ItemValueStateData{itemID, 0};
    item->Cnt += count;
}

int32_t PlayerFamilyRules::ItemCount(const wire::ApiSaveData& state, int32_t mapID, int32_t itemID) {
    const wire::ItemValueStateData* item = nullptr;
    if (OnAccount(itemID)) {
        item = Entry(state.ItemValueStateDatas, std::to_string(itemID));
    } else if (const wire::MapValueStateData* island =
                   Entry(state.MapValueStateDatas, std::to_string(mapID))) {
        item = Entry(island->ItemStateDatas, std::to_string(itemID));
    }
    return item != nullptr ? item->Cnt : 0;
}

std::optional<Refusal> PlayerFamilyRules::SellItem(wire::ApiSaveData& state, int32_t mapID, int32_t itemID,
                                                   int32_t sellCount) {
    // The check gets the count held in the state, not one from the request. With 5 held and 2
    // sold, the two AddItem calls leave 3 and then credit the money for 2.
    const ServerAPIResult check =
        BuildingStorageManager_Client::CheckSellItemRule(itemID, ItemCount(state, mapID, itemID), sellCount);
    if (!check.IsSuccess)
        return Refused(check);
    AddItem(state, mapID, itemID, -sellCount);
    AddItem(state, mapID, ItemManager::MoneyID,
            BuildingStorageManager_Client::SellItemMoney(itemID, sellCount));
    return std::nullopt;
}

std::optional<Refusal> PlayerFamilyRules::SellEquipage(wire::ApiSaveData& state, int32_t mapID,
                                                       const std::string& equipageID) {
    wire::MapValueStateData* island = Entry(state.MapValueStateDatas, std::to_string(mapID));
    const wire::EquipageValueStateData* piece =
        island != nullptr ? Entry(island->EquipageStateDatas, equipageID) : nullptr;
    // -1 as the exempt id means no owned character is skipped, so a piece worn by anyone counts as
    // worn. A passed check is also what allows `piece` and `island` to be dereferenced below.
    const ServerAPIResult check = BuildingStorageManager_Client::CheckSellEquipageRule(
        equipageID, piece != nullptr, WornByOwned(state, equipageID, -1));
    if (!check.IsSuccess)
        return Refused(check);
    // `piece` points into the entry removed below, so it is converted and priced before the
    // removal.
    const std::optional<EquipageValueStateData> local =
        ApiResponseDataHelper::TransformEquipageValueStateData(*piece);
    AddItem(state, mapID, ItemManager::MoneyID, EquipageManager::SellPrice(*local));
    island->EquipageStateDatas->Remove(equipageID);
    return std::nullopt;
}

std::optional<Refusal> PlayerFamilyRules::ExpGemAddExp(wire::ApiSaveData& state, int32_t mapID,
                                                       int32_t CharID, int32_t sCount, int32_t mCount,
                                                       int32_t lCount) {
    wire::CharacterValueStateData* character = Entry(state.CharacterValueStateDatas, std::to_string(CharID));
    const CharacterManager_Client::GemsHeld held{ItemCount(state, mapID, ItemManager::ExpGemS),
                                                 ItemCount(state, mapID, ItemManager::ExpGemM),
                                                 ItemCount(state, mapID, ItemManager::ExpGemL)};
    // A missing character is passed as not owned with level 0, so the check can refuse it before
    // anything dereferences the pointer.
    const ServerAPIResult check = CharacterManager_Client::CheckExpGemAddExp(
        CharID, character != nullptr && character->IsHave, character != nullptr ? character->Level : 0,
        sCount, mCount, lCount, held);
    if (!check.IsSuccess)
        return Refused(check);
    int level = character->Level;
    int exp = character->Exp;
    if (CharacterManager::WalkExp(level, exp, CharacterManager_Client::ExpOfGems(sCount, mCount, lCount)) >
        0) {
        // Uses the local `level`, because character->Level still holds the old one until it is
        // written below. With stamina set afresh, both recovery times are reset to the minimum.
        character->Stamina = AttributeGrowStrategy_Stamina().MathAttributeValue(CharID, level);
        character->RecoverTimeS = wire::UtcTime::Min();
        character->RecoverTimeE = wire::UtcTime::Min();
    }
    character->Level = level;
    character->Exp = exp;
    // Gems are taken only after the experience is applied. Using 3 small, 0 medium and 1 large
    // adds -3, 0 and -1; the zero still creates an empty medium entry if there was none.
    AddItem(state, mapID, ItemManager::ExpGemL, -lCount);
    AddItem(state, mapID, ItemManager::ExpGemM, -mCount);
    AddItem(state, mapID, ItemManager::ExpGemS, -sCount);
    return std::nullopt;
}

std::optional<Refusal> PlayerFamilyRules::SetupEquipage(wire::ApiSaveData& state, int32_t mapID,
                                                        int32_t CharID, const std::string& equipItemID) {
    wire::CharacterValueStateData* character = Entry(state.CharacterValueStateDatas, std::to_string(CharID));
    const wire::MapValueStateData* island = Entry(state.MapValueStateDatas, std::to_string(mapID));
    const bool held = island != nullptr && Entry(island->EquipageStateDatas, equipItemID) != nullptr;
    // The character itself is exempt from the worn test, so moving its own piece from one island's
    // slot to another is not counted as someone else wearing it.
    const ServerAPIResult check = CharacterManager_Client::CheckSetupEquipage(
        CharID, character != nullptr && character->IsHave, equipItemID, held,
        WornByOwned(state, equipItemID, CharID));
    if (!check.IsSuccess)
        return Refused(check);
    const std::string key = std::to_string(mapID);
    const wire::CharacterEquValueData* slot = Entry(character->CharacterEquValueDatas, key);
    const std::string worn = slot != nullptr && slot->EquID ? *slot->EquID : std::string();
    // Choosing the piece already worn succeeds without a write, so the running lock time is not
    // restarted. Taking off when nothing is worn ends here too and creates no slot.
    if (worn == equipItemID)
        return std::nullopt;
    wire::CharacterEquValueData next;
    next.MapID = mapID;
    next.EquID = equipItemID;
    // An empty id takes the piece off and leaves no lock; a real piece is locked for
    // EquipageLockHours from the current UTC time.
    next.EquTimeE =
        equipItemID.empty()
            ? wire::UtcTime::Min()
            : Wire(engine::DateTime::UtcNow().AddHours(CharacterManager_Client::EquipageLockHours));
    if (!character->CharacterEquValueDatas)
        character->CharacterEquValueDatas.emplace();
    (*character->CharacterEquValueDatas)[key] = next;
    return std::nullopt;
}

// Tells, without changing anything, whether DoSPChallengeResult would record a result now. Its
// last condition has to stay the same as the one there, or the two will disagree.
bool PlayerFamilyRules::DecidesSPChallenge(const wire::ApiSaveData& state, int32_t CharID) {
    const wire::WorkValueStateData* work = Entry(state.WorkValueStateDatas, std::to_string(CharID));
    const wire::MapValueStateData* island = work != nullptr && work->MissionID
                                                ? Entry(state.MapValueStateDatas, std::to_string(work->MapID))
                                                : nullptr;
    const wire::MissionValueStateData* mission =
        island != nullptr ? Entry(island->MissionStateDatas, *work->MissionID) : nullptr;
    return mission != nullptr && mission->SPPointData && mission->SPClear == 0;
}

std::optional<Refusal> PlayerFamilyRules::DoSPChallengeResult(wire::ApiSaveData& state, int32_t CharID,
                                                              bool isClear) {
    wire::MissionValueStateData* mission = WorkMission(state, CharID);
    // SPClear is 0 while undecided, 1 for a clear and -1 for a failure. Since both outcomes are
    // non-zero, the first result stands: a clear sent after a failure changes nothing.
    if (mission != nullptr && mission->SPPointData && mission->SPClear == 0)
        mission->SPClear = isClear ? 1 : -1;
    return std::nullopt;
}

std::optional<Refusal> PlayerFamilyRules::DoSPEventResult(wire::ApiSaveData& state, int32_t CharID,
                                                          int32_t isResult) {
    wire::MissionValueStateData* mission = WorkMission(state, CharID);
    // Unlike the challenge, this accepts any SPClear other than 1, so -1 still lets an event be
    // answered. Setting it to 1 closes the event, and a second call keeps the first ChooseResult.
    if (mission != nullptr && mission->SPEventData && mission->SPClear != 1) {
        mission->SPClear = 1;
        mission->SPEventData->ChooseResult = isResult;
    }
    return std::nullopt;
}

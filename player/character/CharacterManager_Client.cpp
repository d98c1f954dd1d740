/*
 * Carries out the two character operations, gem experience and wearing a piece, directly on the
 * local save. Each operation first runs its check and returns a refusal before anything is
 * written. Each check comes in two forms: one gathers the facts from the save, the other decides
 * from plain values alone and so can judge a state held elsewhere. The growth itself is left to
 * CharacterManager and the item counts to ItemManager.
 */
#include "player/character/CharacterManager_Client.h"

#include <string>

#include "data/save/SaveDataSystem.h"
#include "data/save/model/SaveTime.h"
#include "player/api/PlayerFailCodes.h"
#include "player/character/CharacterManager.h"
#include "player/equipment/EquipageManager.h"
#include "player/items/ItemManager.h"

namespace {

const CharacterValueStateData* FindCharacter(int CharID) {
    return SaveDataSystem::Instance().SaveData.CharacterValueStateDatas.Find(CharID);
}

}  // namespace

CharacterManager_Client::CharacterManager_Client(std::shared_ptr<::CharacterManager_Getter_Client> getter)
    : getter_(std::move(getter)) {}

ServerAPIResult CharacterManager_Client::CheckExpGemAddExp(int mapID, int CharID, int sCount, int mCount,
                                                           int lCount) {
    const CharacterValueStateData* character = FindCharacter(CharID);
    const GemsHeld held{ItemManager::HeldCount(mapID, ItemManager::ExpGemS),
                        ItemManager::HeldCount(mapID, ItemManager::ExpGemM),
                        ItemManager::HeldCount(mapID, ItemManager::ExpGemL)};
    // A character without a record is passed as not owned at level 0; the ownership test refuses
    // it before the level matters.
    return CheckExpGemAddExp(CharID, character != nullptr && character->IsHave,
                             character != nullptr ? character->Level : 0, sCount, mCount, lCount, held);
}

ServerAPIResult CharacterManager_Client::CheckExpGemAddExp(int CharID, bool owned, int level, int sCount,
                                                           int mCount, int lCount, GemsHeld held) {
    // The order of the tests decides which refusal is given when several apply. Negative counts
    // come first, because they would pass the test of gems held.
    if (sCount < 0 || mCount < 0 || lCount < 0)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "a negative count of experience gems");
    if (!owned)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "character " + std::to_string(CharID) + " is not owned");
    if (level >= CharacterManager::MaxLevel)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "character " + std::to_string(CharID) + " is at the level cap");
    // Each size must be covered by its own stock; large gems held do not make up for missing small
    // ones. Three zero counts pass.
    if (held.s < sCount || held.m < mCount || held.l < lCount)
        return ServerAPIResult::Fail(PlayerFailCodes::NotEnough, "experience gems not held");
    return ServerAPIResult::Success();
}

int CharacterManager_Client::ExpOfGems(int sCount, int mCount, int lCount) {
    // The 1LL factors make the products and their sum 64-bit, so the arithmetic does not overflow
    // in int before the final conversion.
    const long long exp = 1LL * ItemManager::ExpGemL_AddExp * lCount + 1LL * ItemManager::ExpGemM_AddExp * mCount +
                          1LL * ItemManager::ExpGemS_AddExp * sCount;
    return static_cast<int>(exp);
}

engine::Task<ServerAPIResult> CharacterManager_Client::ExpGemAddExp(int mapID, int CharID, int sCount,
                                                                    int mCount, int lCount,
                                                                    bool /*isRepeatApi*/) {
    // The check must come before AddExp: the experience is added before the gems are taken, and
    // nothing below undoes it.
    const ServerAPIResult check = CheckExpGemAddExp(mapID, CharID, sCount, mCount, lCount);
    if (!check.IsSuccess)
        co_return check;
    CharacterAddExpResult result;
    CharacterManager::AddExp(CharID, ExpOfGems(sCount, mCount, lCount), result);
    // The full counts are taken even when the level cap discards part of the experience.
    ItemManager::ReduceItem(mapID, ItemManager::ExpGemL, lCount);
    ItemManager::ReduceItem(mapID, ItemManager::ExpGemM, mCount);
    ItemManager::ReduceItem(mapID, ItemManager::ExpGemS, sCount);
    co_return ServerAPIResult::Success();
}

ServerAPIResult CharacterManager_Client::CheckSetupEquipage(int mapID, int CharID,
                                                            const std::string& equipItemID) {
    const CharacterValueStateData* character = FindCharacter(CharID);
    // For an empty piece id the last two facts have no effect, as the rule accepts taking a piece
    // off before it looks at them.
    return CheckSetupEquipage(CharID, character != nullptr && character->IsHave, equipItemID,
                              EquipageManager::FindEquipage(mapID, equipItemID) != nullptr,
                              EquipageManager::CheckHasCharacterEquipage(equipItemID, CharID));
}

ServerAPIResult CharacterManager_Client::CheckSetupEquipage(int CharID, bool owned, const std::string& equipItemID,
                                                            bool held, bool wornByAnother) {
    if (!owned)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "character " + std::to_string(CharID) + " is not owned");
    // An empty id means wearing nothing, so it needs no piece, but the character must still be
    // owned.
    if (equipItemID.empty())
        return ServerAPIResult::Success();
    // Held is tested before worn, so an id unknown on the island gives NotFound and not
    // EquipageWorn.
    if (!held)
        return ServerAPIResult::Fail(PlayerFailCodes::NotFound, "no piece " + equipItemID);
    if (wornByAnother)
        return ServerAPIResult::Fail(PlayerFailCodes::EquipageWorn, "piece " + equipItemID + " is worn");
    return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> CharacterManager_Client::SetupEquipage(int mapID, int CharID,
                                                                     std::string equipItemID,
                                                                     bool /*isRepeatApi*/) {
    const ServerAPIResult check = CheckSetupEquipage(mapID, CharID, equipItemID);
    if (!check.IsSuccess)
        co_return check;
    CharacterValueStateData& record = getter_->GetCharacterValueStateData(CharID);
    const CharacterEquValueData* slot = record.CharacterEquValueDatas.Find(std::to_string(mapID));
    // A character with no slot for the island counts as wearing nothing, so taking off there
    // changes nothing.
    const std::string worn = slot != nullptr ? slot->EquID : std::string();
    // Putting on the piece already worn succeeds without a write, so its lock time is not started
    // again.
    if (worn != equipItemID) {
        // A new piece is stored with a time EquipageLockHours from now in UTC; an emptied slot
        // gets the minimum time, so no earlier lock stays behind.
        if (!equipItemID.empty())
            record.SetCharacterEquValueData(mapID, equipItemID,
                                            engine::DateTime::UtcNow().AddHours(EquipageLockHours));
        else
            record.SetCharacterEquValueData(mapID, "", SaveTime::Min());
    }
    co_return ServerAPIResult::Success();
}

// Changes the worn piece without any check and without a new lock.
void CharacterManager_Client::SetupEquipage_Fake(int mapID, int CharID, const std::string& equipItemID) {
    CharacterValueStateData& record = getter_->GetCharacterValueStateData(CharID);
    // The time is copied before the write and passed back in, so the slot keeps the lock it had
    // whatever piece is put there.
    const engine::DateTime lock = record.GetCharacterEquValueData(mapID).EquTimeE;
    record.SetCharacterEquValueData(mapID, equipItemID, lock);
}

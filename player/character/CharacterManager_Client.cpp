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
    if (sCount < 0 || mCount < 0 || lCount < 0)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed, "a negative count of experience gems");
    const CharacterValueStateData* character = FindCharacter(CharID);
    if (character == nullptr || !character->IsHave)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "character " + std::to_string(CharID) + " is not owned");
    if (character->Level >= CharacterManager::MaxLevel)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "character " + std::to_string(CharID) + " is at the level cap");
    const std::vector<ItemValueStateData> gems{
        {ItemManager::ExpGemL, lCount}, {ItemManager::ExpGemM, mCount}, {ItemManager::ExpGemS, sCount}};
    if (!ItemManager::CanSpend(mapID, gems))
        return ServerAPIResult::Fail(PlayerFailCodes::NotEnough, "experience gems not held");
    return ServerAPIResult::Success();
}

engine::Task<ServerAPIResult> CharacterManager_Client::ExpGemAddExp(int mapID, int CharID, int sCount,
                                                                    int mCount, int lCount,
                                                                    bool /*isRepeatApi*/) {
    const ServerAPIResult check = CheckExpGemAddExp(mapID, CharID, sCount, mCount, lCount);
    if (!check.IsSuccess)
        co_return check;
    const long long exp = 500LL * lCount + 100LL * mCount + 10LL * sCount;
    CharacterAddExpResult result;
    CharacterManager::AddExp(CharID, static_cast<int>(exp), result);
    ItemManager::ReduceItem(mapID, ItemManager::ExpGemL, lCount);
    ItemManager::ReduceItem(mapID, ItemManager::ExpGemM, mCount);
    ItemManager::ReduceItem(mapID, ItemManager::ExpGemS, sCount);
    co_return ServerAPIResult::Success();
}

ServerAPIResult CharacterManager_Client::CheckSetupEquipage(int mapID, int CharID,
                                                            const std::string& equipItemID) {
    const CharacterValueStateData* character = FindCharacter(CharID);
    if (character == nullptr || !character->IsHave)
        return ServerAPIResult::Fail(PlayerFailCodes::NotAllowed,
                                     "character " + std::to_string(CharID) + " is not owned");
    if (equipItemID.empty())
        return ServerAPIResult::Success();
    if (EquipageManager::FindEquipage(mapID, equipItemID) == nullptr)
        return ServerAPIResult::Fail(PlayerFailCodes::NotFound, "no piece " + equipItemID);
    if (EquipageManager::CheckHasCharacterEquipage(equipItemID, CharID))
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
    const std::string worn = slot != nullptr ? slot->EquID : std::string();
    if (worn != equipItemID) {
        if (!equipItemID.empty())
            record.SetCharacterEquValueData(mapID, equipItemID,
                                            engine::DateTime::UtcNow().AddHours(EquipageLockHours));
        else
            record.SetCharacterEquValueData(mapID, "", SaveTime::Min());
    }
    co_return ServerAPIResult::Success();
}

void CharacterManager_Client::SetupEquipage_Fake(int mapID, int CharID, const std::string& equipItemID) {
    CharacterValueStateData& record = getter_->GetCharacterValueStateData(CharID);
    const engine::DateTime lock = record.GetCharacterEquValueData(mapID).EquTimeE;
    record.SetCharacterEquValueData(mapID, equipItemID, lock);
}

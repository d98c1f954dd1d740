/*
 * Answers the dialogue, player, storage, character, work and shop slots of the game API with
 * refusals while still giving out working getters. An operation ignores its arguments, logs a
 * warning and finishes with a failed result, so callers go through their normal failure path and
 * nothing is changed. Each getter is a function-local static, built on first use and shared by all
 * instances of its manager class. The shop's local check is the one operation that reports
 * success.
 */
#include "net/api/UnavailableManagers.h"

#include "data/save/getters/CharacterManager_Getter_Client.h"
#include "data/save/getters/DialogueManager_Getter_Client.h"
#include "data/save/getters/IBuildingStorageManager_Getter_Client.h"
#include "data/save/getters/PlayerInfoManager_Getter_Client.h"
#include "data/save/getters/WorkManager_Getter_Client.h"
#include "engine/base/Log.h"

namespace {

// Logs and builds the refusal in one step. For "WorkManager" and "DoSPEventResult" the warning
// reads "WorkManager.DoSPEventResult: WorkManager is not available", while the result carries only
// the part after the colon, with code 0.
ServerAPIResult NotAvailable(const char* slot, const char* operation) {
    const std::string text = std::string(slot) + " is not available";
    engine::Log::Warning(std::string(slot) + "." + operation + ": " + text);
    return ServerAPIResult::Fail(0, text);
}

}  // namespace

// The getter is static, so the returned reference stays valid after this manager object is gone.
IDialogueManager_Getter& UnavailableDialogueManager::DialogueManager_Getter() {
    static DialogueManager_Getter_Client getter;
    return getter;
}

// The task carries no value, so the refusal is dropped here and the warning is the only sign that
// the progress was not set; an awaiting caller simply continues.
engine::Task<void> UnavailableDialogueManager::SetMainProgress(int, bool) {
    NotAvailable("DialogueManager", "SetMainProgress");
    co_return;
}

IPlayerInfoManager_Getter& UnavailablePlayerInfoManager::PlayerInfoManager_Getter() {
    static PlayerInfoManager_Getter_Client getter;
    return getter;
}

engine::Task<ServerAPIResult> UnavailablePlayerInfoManager::SetNickName(std::string /*nickName*/,
                                                                        bool /*isRepeatApi*/) {
    // Gives the same warning text and the same failed result as NotAvailable would for this slot,
    // so a change to that wording has to be made here too.
    engine::Log::Warning("PlayerInfoManager.SetNickName: PlayerInfoManager is not available");
    co_return ServerAPIResult::Fail(0, "PlayerInfoManager is not available");
}

IBuildingStorageManager_Getter& UnavailableBuildingStorageManager::BuildingStorageManager_Getter() {
    static IBuildingStorageManager_Getter_Client getter;
    return getter;
}

engine::Task<ServerAPIResult> UnavailableBuildingStorageManager::SellItem(int, int, int, bool) {
    co_return NotAvailable("BuildingStorageManager", "SellItem");
}

engine::Task<ServerAPIResult> UnavailableBuildingStorageManager::SellEquipage(int, std::string, bool) {
    co_return NotAvailable("BuildingStorageManager", "SellEquipage");
}

ICharacterManager_Getter& UnavailableCharacterManager::CharacterManager_Getter() {
    static CharacterManager_Getter_Client getter;
    return getter;
}

engine::Task<ServerAPIResult> UnavailableCharacterManager::ExpGemAddExp(int, int, int, int, int, bool) {
    co_return NotAvailable("CharacterManager", "ExpGemAddExp");
}

engine::Task<ServerAPIResult> UnavailableCharacterManager::SetupEquipage(int, int, std::string, bool) {
    co_return NotAvailable("CharacterManager", "SetupEquipage");
}

// Not a coroutine: the warning is written before the call returns, and the caller gets no result
// to test.
void UnavailableCharacterManager::SetupEquipage_Fake(int, int, const std::string&) {
    NotAvailable("CharacterManager", "SetupEquipage_Fake");
}

IWorkManager_Getter& UnavailableWorkManager::WorkManager_Getter() {
    static WorkManager_Getter_Client getter;
    return getter;
}

engine::Task<ServerAPIResult> UnavailableWorkManager::DoSPChallengeResult(int, bool, bool) {
    co_return NotAvailable("WorkManager", "DoSPChallengeResult");
}

engine::Task<ServerAPIResult> UnavailableWorkManager::DoSPEventResult(int, int, bool) {
    co_return NotAvailable("WorkManager", "DoSPEventResult");
}

namespace {

// Adapts the player-info getter to the shop's getter interface: the shop reads its PlayerInfoData
// through a profile getter owned by this object, so the reference comes from the same getter class
// that the player slot uses.
class ShopProfileGetter final : public IIAPManager_Getter {
public:
    PlayerInfoData& GetPlayerInfoData() override { return profile_.GetPlayerInfoData(); }

private:
    PlayerInfoManager_Getter_Client profile_;
};

}  // namespace

IIAPManager_Getter& UnavailableIAPManager::IAPManager_Getter() {
    static ShopProfileGetter getter;
    return getter;
}

// Defines one purchase coroutine for each name given. `#operation` turns the name into the logged
// text, so BuyGemMoney_Repeat is reported under its own name and not as BuyGemMoney. It fits only
// operations that take a string and one int; the map purchases take a second int and are written
// out below.
#define BRIM_UNAVAILABLE_PURCHASE(operation)                                           \
    engine::Task<ServerAPIResult> UnavailableIAPManager::operation(std::string, int) { \
        co_return NotAvailable("IAPManager", #operation);                              \
    }
BRIM_UNAVAILABLE_PURCHASE(BuySongPack)
BRIM_UNAVAILABLE_PURCHASE(BuySongPack_Repeat)
BRIM_UNAVAILABLE_PURCHASE(BuyGiftPack)
BRIM_UNAVAILABLE_PURCHASE(BuyGiftPack_Repeat)
BRIM_UNAVAILABLE_PURCHASE(BuyGemMoney)
BRIM_UNAVAILABLE_PURCHASE(BuyGemMoney_Repeat)
BRIM_UNAVAILABLE_PURCHASE(BuyTreasure)
BRIM_UNAVAILABLE_PURCHASE(BuyTreasure_Repeat)
BRIM_UNAVAILABLE_PURCHASE(BuyPlayerHead)
BRIM_UNAVAILABLE_PURCHASE(BuyPlayerHead_Repeat)
BRIM_UNAVAILABLE_PURCHASE(BuyCharacter)
BRIM_UNAVAILABLE_PURCHASE(BuyCharacter_Repeat)
BRIM_UNAVAILABLE_PURCHASE(BuySongChart)
BRIM_UNAVAILABLE_PURCHASE(BuySongChart_Repeat)
#undef BRIM_UNAVAILABLE_PURCHASE

engine::Task<ServerAPIResult> UnavailableIAPManager::BuyMap(std::string, int, int) {
    co_return NotAvailable("IAPManager", "BuyMap");
}

engine::Task<ServerAPIResult> UnavailableIAPManager::BuyMap_Repeat(std::string, int, int) {
    co_return NotAvailable("IAPManager", "BuyMap_Repeat");
}

// Succeeds without a warning, because there are no local purchases to send again; a caller that
// waits for this check can go on.
engine::Task<ServerAPIResult> UnavailableIAPManager::CheckLocalIAPData() {
    co_return ServerAPIResult::Success();
}

/*
 * Gives the popups access to the player rules and gives the rules access to the popups.
 * PlayerPopupRules mostly forwards to static managers, but its errors and lobby return go through
 * the PlayerServices popups slot, which must be filled first. PlayerPopupsWithLevelUp implements
 * that slot's interface: with it registered, an error passes from a popup through the slot to the
 * strategy for its code.
 */
#include "player/setup/PlayerPopupBindings.h"

#include <string>
#include <utility>

#include "core/services/CoreServices.h"
#include "data/map/eCharacterAttributeType.h"
#include "player/character/CharacterManager.h"
#include "player/character/CharacterStaminaSystem.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "player/map/MapManager.h"
#include "player/services/PlayerServices.h"
#include "rhythm/MGSysteam.h"
#include "net/errors/IAPIErrorStrategy.h"
#include "ui/services/UiServices.h"
#include "ui/station/UIStation.h"
#include "widgets/popups/PopupUI_MapLevelUp.h"

int PlayerPopupRules::NowMapID() {
    return MapManager::NowMapID();
}

int PlayerPopupRules::GetItemCount(int mapID, int itemID) {
    return ItemManager::GetItemCount(mapID, itemID);
}

int PlayerPopupRules::TotalGemCount() {
    return ItemManager::TotalGemCount();
}

std::vector<ItemValueStateData> PlayerPopupRules::MathItemNotEnough(
    int mapID, const std::vector<ItemValueStateData>& needs) {
    return ItemManager::MathItemNotEnough(mapID, needs);
}

std::string PlayerPopupRules::GetEffectText(int itemID, int quality) {
    return ItemManager::GetEffectText(itemID, quality);
}

// The Fake calls work on ItemManager_Fake, apart from the ItemManager counts above, and take no
// map ID. A caller should not mix the two: a shortage worked out on one side says nothing about
// the other.
int PlayerPopupRules::FakeTotalGemCount() {
    return ItemManager_Fake::TotalGemCount();
}

int PlayerPopupRules::FakeItemCount(int itemID) {
    return ItemManager_Fake::GetFakeItemCount(itemID);
}

std::vector<ItemValueStateData> PlayerPopupRules::FakeMathItemNotEnough(
    const std::vector<ItemValueStateData>& needs) {
    return ItemManager_Fake::MathItemNotEnough(needs);
}

void PlayerPopupRules::FakeAddItems(const std::vector<ItemValueStateData>& items) {
    ItemManager_Fake::AddItems(items);
}

void PlayerPopupRules::FakeReduceGem(int count) {
    ItemManager_Fake::ReduceGem(count);
}

void PlayerPopupRules::FakeReduceWhiteGem(int count) {
    ItemManager_Fake::ReduceWhiteGem(count);
}

int PlayerPopupRules::GetRealStamina(int charID) {
    return CharacterStaminaSystem::GetRealStamina(charID);
}

// The maximum is a character attribute, while the current value comes from CharacterStaminaSystem,
// so the two are read from different places.
int PlayerPopupRules::MaxStamina(int charID) {
    return CharacterManager::GetAttribute(charID, eCharacterAttributeType::Stamina);
}

void PlayerPopupRules::DoError(int failCode, const std::string& failMessage, Action repeat,
                               Action continuation) {
    // Goes through the slot instead of calling the strategy directly, so a replaced popups service
    // also receives the errors raised by popups.
    PlayerServices::Popups()->DoError(failCode, failMessage, std::move(repeat), std::move(continuation));
}

engine::Task<void> PlayerPopupRules::CheckShowLevelUp(int mapID, Action hideCallBack) {
    // Awaiting here makes the returned task end only when the map's level check has ended.
    co_await MapManager::CheckShowLevelUp(mapID, std::move(hideCallBack));
}

void PlayerPopupRules::CheckAllDailogue(int mapID) {
    CoreServices::StoryPoints()->CheckAllDailogue(mapID);
}

void PlayerPopupRules::ForceBackToLobby() {
    PlayerServices::Popups()->ForceBackToLobby();
}

void PlayerPopupRules::SaveDifficulty() {
    MGSysteam::SaveDifficulty();
}

// Waits for no animation: closeAfter has already run when this returns.
void PlayerPopupRules::HideAction_GridOut(Action closeAfter) {
    // The popup layer is already hidden; the scene switch follows at once.
    if (closeAfter)
        closeAfter();
}

engine::Task<void> PlayerPopupsWithLevelUp::ShowMapLevelUp(int newLevel, Action hideCallBack) {
    // Asks for an existing station only and handles null, since a level-up may be reported while
    // no UI is up.
    UIStation* station = UIStation::ExistingInstance();
    if (station == nullptr) {
        // No popup can open: it counts as closed at once.
        if (hideCallBack)
            hideCallBack();
        co_return;
    }
    // The task may suspend here while the popup is fetched. Both parameters were taken by value
    // and live in the coroutine frame, so they are still valid on resuming.
    PopupUI_MapLevelUp* popup = co_await station->CallPopup<PopupUI_MapLevelUp>();
    // The callback now belongs to the popup, and the task ends without waiting for the close.
    // Without a station the callback runs before the task ends, so callers must cope with either
    // order.
    popup->Show(newLevel, std::move(hideCallBack));
}

void PlayerPopupsWithLevelUp::DoError(int failCode, const std::string& failMessage, Action repeat,
                                      Action continuation) {
    // The failure handlers of the server layer show their message (a repeat offer for a time-out).
    IAPIErrorStrategy::GetAPIErrorStrategy(failCode)->DoError(failCode, failMessage, std::move(repeat),
                                                              std::move(continuation));
}

void PlayerPopupsWithLevelUp::ForceBackToLobby() {
    // Must not call PlayerServices::Popups() here: with this object registered in that slot, the
    // call would come straight back and recurse.
    UiServices::IslandExit()->ForceBackToLobby();
}

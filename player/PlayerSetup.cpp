/*
 * Makes the player-side implementations and hands each one to the slot through which another
 * subsystem calls it, starting with the two rules of the save. The slots take ownership, and
 * nothing is kept here.
 */
#include "player/PlayerSetup.h"

#include <memory>

#include "core/localization/GameTextSources.h"
#include "data/save/services/SaveDataServices.h"
#include "net/wire/merge/services/ApiMergeServices.h"
#include "player/api/PlayerGameAPI.h"
#include "player/services/PlayerServices.h"
#include "player/setup/PlayerBindings.h"
#include "player/setup/PlayerPopupBindings.h"
#include "player/setup/PlayerWidgetBindings.h"
#include "ui/services/UiServices.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/services/WidgetServices.h"

void PlayerSetup::RegisterRules() {
    SaveDataServices::SetItemManager(std::make_shared<PlayerSaveItemManager>());
    SaveDataServices::SetStaminaRule(std::make_shared<PlayerStaminaRule>());
}

void PlayerSetup::Register() {
    RegisterRules();
    ApiMergeServices::SetItemCountEvents(std::make_shared<PlayerItemCountEvents>());
    GameTextSources::SetAttributeText(std::make_unique<PlayerEquipageAttributeText>());
    UiServices::SetItemCounts(std::make_shared<PlayerItemCounts>());
    // Filled at once because PlayerGameAPI::PlayerInfoManager() reads this slot directly and has
    // no local fallback; the other three families make their local manager on first request.
    UiServices::SetPlayerInfoManager(PlayerGameAPI::MakeLocalPlayerInfoManager());
    // Stores callables only; no manager is built by this step.
    PlayerGameAPI::RegisterFactories();
    UiServices::SetLobbyServices(std::make_shared<PlayerLobbyServices>());
    WidgetServices::SetInventory(std::make_shared<PlayerWidgetInventory>());
    WidgetServices::SetEquipment(std::make_shared<PlayerWidgetEquipment>());
    PopupServices::SetRules(std::make_shared<PlayerPopupRules>());
    PlayerServices::SetPopups(std::make_shared<PlayerPopupsWithLevelUp>());
}

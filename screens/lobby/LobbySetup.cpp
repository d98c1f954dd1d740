/*
 * Registers four templates, then the player bindings, and last the openers that other screens use
 * to reach the lobby's screens. The lobby takes its ElementSelectMap cells from the pool while it
 * initialises, so the templates have to be registered before the first lobby is made.
 */
#include "screens/lobby/LobbySetup.h"

#include "screens/lobby/ElementSelectMap.h"
#include "screens/lobby/LobbyScreenOpeners.h"
#include "screens/lobby/MainUI_MainLobby.h"
#include "screens/lobby/PlayerLobbyBindings.h"
#include "screens/lobby/PopupUI_Announcement.h"
#include "screens/lobby/PopupUI_DailyMusicCoinReset.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

#include <memory>

void LobbySetup::Register() {
    MainUI_MainLobby::RegisterTemplate();
    ElementSelectMap::RegisterTemplate();
    PopupUI_Announcement::RegisterTemplate();
    PopupUI_DailyMusicCoinReset::RegisterTemplate();
    PlayerLobbyBindings::Register();
    ScreenWidgetServices::SetLobbyScreens(std::make_shared<LobbyScreenOpeners>());
}

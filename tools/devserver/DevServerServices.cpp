/*
 * Registers the game's rules area by area, the save first. The account page's services must be set
 * before MissionsSetup::Register, because the missions put the platform's screens on top of them.
 */
#include "tools/devserver/DevServerServices.h"

#include <memory>

#include "account/page/AccountPageServices.h"
#include "account/page/DesktopAccountPageServices.h"
#include "data/save/SaveSetup.h"
#include "island/base/IslandBaseSetup.h"
#include "missions/MissionsSetup.h"
#include "player/PlayerSetup.h"
#include "songs/SongsSetup.h"
#include "story/StorySetup.h"

void DevServerServices::Fill() {
    SaveSetup::Register();
    PlayerSetup::Register();
    IslandBaseSetup::Register();
    // The missions add the platform's screens over the account page's services.
    AccountPageServices::Set(std::make_shared<DesktopAccountPageServices>());
    MissionsSetup::Register();
    StorySetup::Register();
    SongsSetup::Register();
}

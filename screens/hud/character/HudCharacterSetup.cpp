/*
 * Puts a new HudCharacterPopups into the popups slot, from which HudServices::Popups() hands it
 * out.
 */
#include "screens/hud/character/HudCharacterSetup.h"

#include <memory>

#include "screens/hud/character/HudCharacterPopups.h"
#include "screens/hud/services/HudServices.h"

void HudCharacterSetup::Register() {
    HudServices::SetPopups(std::make_shared<HudCharacterPopups>());
}

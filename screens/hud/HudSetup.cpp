#include "screens/hud/HudSetup.h"

#include "screens/hud/HudTemplates.h"

void HudSetup::Register() {
    HudTemplates::Register();
}

/*
 * Registers the scenes first, then the template of each core object, and returns the first scene's
 * name. Objects made from a template need this to have run before they are asked for.
 */
#include "core/startup/CoreSetup.h"

#include "core/debug/ElementGetPlace.h"
#include "core/debug/ElementGetPlaceTitle.h"
#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/scenes/GameScenes.h"
#include "core/sound/ComSEPlayer.h"

std::string CoreSetup::Register() {
    GameScenes::Register();
    TouchPanel::RegisterTemplate();
    ComSEPlayer::RegisterTemplate();
    SceneBgObj::RegisterTemplate();
    ElementGetPlace::RegisterTemplate();
    ElementGetPlaceTitle::RegisterTemplate();
    return std::string(GameScenes::FirstScene);
}

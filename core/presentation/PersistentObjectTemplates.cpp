/*
 * Passes registration on to three classes, so that each one keeps its own template's details.
 */
#include "core/presentation/PersistentObjectTemplates.h"

#include "core/presentation/SceneBgObj.h"
#include "core/presentation/TouchPanel.h"
#include "core/sound/ComSEPlayer.h"

void PersistentObjectTemplates::Register() {
    SceneBgObj::RegisterTemplate();
    TouchPanel::RegisterTemplate();
    ComSEPlayer::RegisterTemplate();
}

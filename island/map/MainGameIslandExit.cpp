/*
 * Passes the forced exit on to MainGameSystem and keeps no state.
 */
#include "island/map/MainGameIslandExit.h"

#include "island/map/MainGameSystem.h"

void MainGameIslandExit::ForceBackToLobby() {
    MainGameSystem::ForceBackToLobby();
}

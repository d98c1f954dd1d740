/*
 * Turns the heads-up screens' requests into status writes and calls on MainGameSystem. The
 * instance is looked up at each call and not stored, so without an island scene the status writes
 * and HideUI do nothing and IsIdle answers false; the forced return goes through a static call
 * instead.
 */
#include "screens/hud/island/IslandSceneHudIsland.h"

#include "island/map/MainGameSystem.h"

void IslandSceneHudIsland::MainGameWait() {
    if (MainGameSystem* scene = MainGameSystem::ExistingInstance())
        scene->Status = eUIStatus::Wait;
}

void IslandSceneHudIsland::MainGameShow() {
    if (MainGameSystem* scene = MainGameSystem::ExistingInstance())
        scene->Status = eUIStatus::Show;
}

bool IslandSceneHudIsland::IsIdle() const {
    MainGameSystem* scene = MainGameSystem::ExistingInstance();
    return scene != nullptr && scene->Status == eUIStatus::Show;
}

void IslandSceneHudIsland::HideUI() {
    if (MainGameSystem* scene = MainGameSystem::ExistingInstance())
        scene->HideUI().Forget();
}

void IslandSceneHudIsland::ForceBackToLobby() {
    MainGameSystem::ForceBackToLobby();
}

void IslandSceneExits::ForceBackToLobby() {
    MainGameSystem::ForceBackToLobby();
}

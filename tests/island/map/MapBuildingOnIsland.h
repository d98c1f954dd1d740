#pragma once

#include "data/map/MapDataSystem.h"
#include "engine/core/GameObject.h"
#include "engine/events/BoxCollider2D.h"
#include "island/map/MainGameSystem.h"

namespace island_test {

// A building's map object as the island scene makes it: on a collider of its own, set up from the
// island's layout.
template <typename Kind>
Kind& MakeMapBuilding(int mapID, int buildingID) {
    engine::GameObject& object = engine::GameObject::Create("Building");
    object.AddComponent<engine::BoxCollider2D>();
    Kind& building = object.AddComponent<Kind>();
    building.SetData(*MapDataSystem::Instance().GetMapData(mapID)->BuildingSettings.Find(buildingID));
    return building;
}

// The island's scene controller, taking taps (status Show); with `startUp` false it never starts up
// (its object stays inactive), so nothing of the island is loaded behind the test's objects.
inline MainGameSystem& TappableIslandScene(bool startUp) {
    engine::GameObject& scene = engine::GameObject::Create("MainGameSystem");
    scene.SetActive(startUp);
    MainGameSystem& system = scene.AddComponent<MainGameSystem>();
    MainGameSystem::SetInstance(&system);
    system.Status = eUIStatus::Show;
    return system;
}

}  // namespace island_test

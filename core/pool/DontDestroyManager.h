#pragma once

#include <vector>

#include "engine/core/GameObject.h"

// The registry of scene objects kept across scene loads (the UI root registers itself here).
// Destroyed objects drop out of the list.
class DontDestroyManager {
public:
    // Lists the object and marks it to survive scene loads; an object already listed is left alone.
    static void AddToDontDestroyList(engine::GameObject& object);
    // Removes it from the list; it stays marked to survive scene loads.
    static void RemoveFromDontDestroyList(engine::GameObject& object);
    static bool Contains(const engine::GameObject& object);
    // The listed objects still alive, in the order they were added.
    static std::vector<engine::GameObject*> DontDestroyList();
};

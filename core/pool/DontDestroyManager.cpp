/*
 * Keeps a list of references to objects that outlive scene loads. The functions reach it through
 * List(), which first drops references to destroyed objects, so what they walk holds live ones.
 */
#include "core/pool/DontDestroyManager.h"

#include <algorithm>

#include "engine/base/FrameHooks.h"
#include "engine/core/ObjRef.h"
#include "engine/core/SceneManager.h"

namespace {

std::vector<engine::ObjRef<engine::GameObject>>& List() {
    static std::vector<engine::ObjRef<engine::GameObject>> objects;
    // A local static runs its initialiser once, so the reset hook is added once however often
    // List() is called.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { objects.clear(); });
        return true;
    }();
    (void)resetRegistered;
    std::erase_if(objects, [](const engine::ObjRef<engine::GameObject>& object) { return !object; });
    return objects;
}

}  // namespace

void DontDestroyManager::AddToDontDestroyList(engine::GameObject& object) {
    if (Contains(object))
        return;
    List().emplace_back(object);
    engine::SceneManager::DontDestroyOnLoad(object);
}

void DontDestroyManager::RemoveFromDontDestroyList(engine::GameObject& object) {
    auto& objects = List();
    // Compared by address, so another object of the same name stays listed.
    std::erase_if(objects, [&object](const engine::ObjRef<engine::GameObject>& listed) {
        return listed.Get() == &object;
    });
}

bool DontDestroyManager::Contains(const engine::GameObject& object) {
    const auto& objects = List();
    return std::any_of(
        objects.begin(), objects.end(),
        [&object](const engine::ObjRef<engine::GameObject>& listed) { return listed.Get() == &object; });
}

// The pointers are raw and hold for the moment: ask again after objects may have been destroyed.
std::vector<engine::GameObject*> DontDestroyManager::DontDestroyList() {
    std::vector<engine::GameObject*> alive;
    for (const auto& object : List())
        alive.push_back(object.Get());
    return alive;
}

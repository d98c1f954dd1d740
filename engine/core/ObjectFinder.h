#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Looks through the loaded scene, then the persistent area, each in hierarchy order. Only objects
// active in the hierarchy and not waiting for destruction count; a component's enabled flag does not.
class ObjectFinder {
public:
    template <typename T>
    static T* FindFirst() {
        T* found = nullptr;
        Visit([&found](GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <typename T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        Visit([&found](GameObject& object) {
            for (T* match : object.GetComponents<T>())
                found.push_back(match);
            return true;
        });
        return found;
    }

    // Calls visit(GameObject&) for each counted object until it returns false.
    template <typename Visitor>
    static void Visit(Visitor&& visit) {
        for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::PersistentArea()}) {
            for (const auto& root : scene->Roots()) {
                if (!VisitTree(*root, visit))
                    return;
            }
        }
    }

private:
    template <typename Visitor>
    static bool VisitTree(GameObject& object, Visitor& visit) {
        if (!object.ActiveInHierarchy() || object.DestroyRequested())
            return true;
        if (!visit(object))
            return false;
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (!VisitTree(*object.GetChild(i), visit))
                return false;
        }
        return true;
    }
};

template <typename T>
T* FindFirstObjectByType() {
    return ObjectFinder::FindFirst<T>();
}

template <typename T>
std::vector<T*> FindObjectsByType() {
    return ObjectFinder::FindAll<T>();
}

}  // namespace engine

/*
 * Owns the root objects of a scene: Adopt takes over a root and places it, and DestroyAll empties
 * the list through ObjectDestroyer.
 */
#include "engine/core/Scene.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/ObjectDestroyer.h"

namespace engine {

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

void Scene::Adopt(std::unique_ptr<GameObject> root, int index) {
    root->scene_ = this;
    root->parent_ = nullptr;
    // A negative or too large index appends: with 3 roots, 3 goes to the end, while 1 inserts
    // before the second root.
    if (index < 0 || index >= RootCount()) {
        roots_.push_back(std::move(root));
    } else {
        roots_.insert(roots_.begin() + index, std::move(root));
    }
}

void Scene::DestroyAll() {
    // Destroy callbacks may create new roots; they go too, within a few rounds.
    constexpr int kRounds = 8;
    // Handles are gathered first because destroying a root can change roots_. If a callback has
    // already destroyed a later root, its handle gives null and it is skipped.
    std::vector<ObjRef<GameObject>> doomed;
    for (int round = 0; round < kRounds && !roots_.empty(); ++round) {
        doomed.clear();
        for (const auto& root : roots_)
            doomed.emplace_back(*root);
        for (auto& root : doomed) {
            if (GameObject* object = root.Get())
                ObjectDestroyer::DestroyImmediate(*object);
        }
    }
    if (!roots_.empty()) {
        Log::Warning("Scene " + name_ + ": objects kept appearing while it was destroyed; dropping them");
        roots_.clear();
    }
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The root objects of one scene (the loaded scene, or the persistent area that survives loads).
class Scene {
public:
    Scene(std::string name, bool persistent);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsPersistentArea() const { return persistent_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    GameObject& Root(int index) const { return *roots_[static_cast<size_t>(index)]; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    // Destroys every root now (OnDisable, OnDestroy), also roots made while destroying.
    void DestroyAll();

private:
    friend class GameObject;
    friend class SceneManager;

    void Adopt(std::unique_ptr<GameObject> root, int index = -1);

    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine

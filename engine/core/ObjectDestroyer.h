#pragma once

#include "engine/core/ObjRef.h"

namespace engine {

class Component;
class GameObject;

// Destroys objects and components: Destroy defers to the end of the frame, DestroyImmediate (for tools
// and tests) destroys now. Children go with their parent; behaviours get OnDisable, then OnDestroy;
// every handle reads absent afterwards.
class ObjectDestroyer {
public:
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);

    // Frame loop: destroys what Destroy queued (also what gets queued while doing so).
    static void FlushDeferred();
    static size_t DeferredCount();
    // Memory of objects destroyed during a callback is freed once no callback is running.
    static void FreeDestroyed();
    static void Reset();

    // Marks a stretch where user callbacks run; memory is not freed inside it.
    class CallbackScope {
    public:
        CallbackScope() { ++depth_; }
        ~CallbackScope() {
            if (--depth_ == 0)
                FreeDestroyed();
        }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

private:
    static void MarkDestroying(GameObject& object);
    static void CallOnDestroy(GameObject& object);
    static void EndLifetimes(GameObject& object);
    static inline int depth_ = 0;
};

inline void Destroy(GameObject& object) {
    ObjectDestroyer::Destroy(object);
}
inline void Destroy(Component& component) {
    ObjectDestroyer::Destroy(component);
}
inline void DestroyImmediate(GameObject& object) {
    ObjectDestroyer::DestroyImmediate(object);
}
inline void DestroyImmediate(Component& component) {
    ObjectDestroyer::DestroyImmediate(component);
}

}  // namespace engine

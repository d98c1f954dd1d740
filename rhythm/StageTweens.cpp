/*
 * Applies one tween operation to an object, its components and all its descendants, and adds up
 * the results. The public methods differ only in the operation they pass to Walk.
 */
#include "rhythm/StageTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

// Addresses serve as the tween keys. The object comes first, then its components, then each child
// by recursion, inactive children not being singled out.
template <typename Action>
int Walk(engine::GameObject& object, Action action) {
    int reached = action(static_cast<const void*>(&object));
    for (int i = 0; i < object.ComponentCount(); ++i)
        reached += action(static_cast<const void*>(&object.GetComponentAt(i)));
    for (int i = 0; i < object.ChildCount(); ++i)
        reached += Walk(*object.GetChild(i), action);
    return reached;
}

}  // namespace

int StageTweens::Pause(engine::GameObject& root) {
    return Walk(root, [](const void* key) { return engine::Tweens::Pause(key); });
}

int StageTweens::Play(engine::GameObject& root) {
    return Walk(root, [](const void* key) { return engine::Tweens::Play(key); });
}

int StageTweens::Kill(engine::GameObject& root) {
    return Walk(root, [](const void* key) { return engine::Tweens::Kill(key); });
}

// Each key counts as 1 or 0, so a sum above zero means at least one is running.
bool StageTweens::AnyTweening(engine::GameObject& root) {
    return Walk(root, [](const void* key) { return engine::Tweens::IsTweening(key) ? 1 : 0; }) > 0;
}

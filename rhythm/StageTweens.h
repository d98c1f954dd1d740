#pragma once

namespace engine {
class GameObject;
}

// The engine tweens of a whole object tree: tweens are keyed by the object or by one of its
// components (graphics, texts, canvas groups), so a walk over the tree finds every one of them.
class StageTweens {
public:
    // Each returns how many tweens it reached.
    static int Pause(engine::GameObject& root);
    static int Play(engine::GameObject& root);
    static int Kill(engine::GameObject& root);
    // Tweens of the tree that are running (not paused, not killed).
    static bool AnyTweening(engine::GameObject& root);
};

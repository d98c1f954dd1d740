#pragma once

#include <memory>
#include <string_view>

namespace engine {

class TweenCore;

// Runs every tween once per frame in FramePhase::Tweens and answers per-target operations.
// Targets are the keys given to SetTarget. Main thread only.
class Tweens {
public:
    // Returns how many tweens were killed.
    static int Kill(const void* target, bool complete = false);
    // Guards against Kill(target, "id") converting the text to `complete`; use KillById.
    static int Kill(const void* target, const char* id) = delete;
    // Kills the target's tweens whose id equals `id`.
    static int KillById(const void* target, std::string_view id, bool complete = false);
    static int Pause(const void* target);
    static int Play(const void* target);
    static bool IsTweening(const void* target);
    // Tweens of the target that have not been killed (paused ones included).
    static int Count(const void* target);
    static void KillAll(bool complete = false);
    // Drops every tween without any callback (engine reset between runs and tests).
    static void Clear();
    // Running top-level tweens (not yet killed).
    static int ActiveCount();

    // One update of every tween; the frame hook calls it with the frame's deltas.
    static void Update(float scaledDelta, float unscaledDelta);

    // Starts running a new tween from the next update on.
    static void Add(std::shared_ptr<TweenCore> tween);
    // Changes the key a tween is found under.
    static void SetTarget(TweenCore& tween, const void* key);
};

}  // namespace engine

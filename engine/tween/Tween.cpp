/*
 * Registers a new core with Tweens and hands the caller a weak handle, so letting go of the handle
 * does not end the tween. Shake and Punch just build an offset function of progress; Offset wraps
 * it in a core and passes that on to Start.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/ShakeOffsets.h"

namespace engine {

Tween Tween::Start(std::shared_ptr<TweenCore> core, float duration) {
    core->Configure().duration = duration < 0.0f ? 0.0f : duration;
    // Taken before the move below, which leaves core empty.
    std::weak_ptr<TweenCore> handle = core;
    Tweens::Add(std::move(core));
    return Tween(std::move(handle));
}

Tween& Tween::From(bool relative) {
    if (auto core = Lock())
        core->ApplyFrom(relative);
    return *this;
}

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                   Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Offset<Vector3>(std::move(getter), std::move(setter),
                           ShakeOffsets::Shake(duration, strength, vibrato, randomness, fadeOut), duration);
}

Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                   Vector3 punch, int vibrato, float elasticity) {
    return Offset<Vector3>(std::move(getter), std::move(setter),
                           ShakeOffsets::Punch(duration, punch, vibrato, elasticity), duration);
}

}  // namespace engine

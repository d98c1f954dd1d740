#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

// One key of an AnimationTrack: the value at a time.
struct TrackKey {
    float time = 0.0f;
    float value = 0.0f;
};

// One animated value: keyframes (sorted by time, linear between them) and where the value goes.
struct AnimationTrack {
    std::function<void(float)> apply;
    std::vector<TrackKey> keys;

    float Evaluate(float time) const;
};

// A sprite flip-book on a sprite renderer.
struct SpriteFrames {
    ObjRef<SpriteRenderer> target;
    std::vector<std::shared_ptr<const Sprite>> frames;
    float framesPerSecond = 12.0f;
};

// A named state: tracks and/or sprite frames over `length` seconds. A state that does not loop
// holds its last values and then goes to `next` when that names a state.
struct AnimationState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    SpriteFrames spriteFrames;
    std::string next;
};

// Plays named animation states on its object. Playing applies the state's first values at once.
class Animator : public Behaviour {
public:
    void AddState(AnimationState state);
    bool HasState(std::string_view name) const;
    // Starts the state from the given fraction of its length; an unknown name logs a warning and
    // changes nothing.
    bool Play(std::string_view name, float normalizedTime = 0.0f);
    // Starts the state at once; the blend time is accepted for callers but not blended.
    bool CrossFade(std::string_view name, float blendSeconds) {
        (void)blendSeconds;
        return Play(name);
    }
    // Empty before the first Play.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Time in the current state over its length (beyond 1 for looping states that went round).
    float NormalizedTime() const;
    bool Finished() const { return finished_; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Raised once when a state that does not loop reaches its end, with its name.
    Event<const std::string&>& StateFinished() { return stateFinished_; }

    // Advances the current state (the frame update calls this with the frame delta).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    void Apply(const AnimationState& state, float time);
    AnimationState* Find(std::string_view name);

    std::vector<AnimationState> states_;
    int current_ = -1;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool finished_ = false;
    Event<const std::string&> stateFinished_;
};

}  // namespace engine

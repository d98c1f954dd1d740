#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks that plays as one tween. Owns its nested tweens.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // False when the sequence has started or the tween cannot be nested (dead, running, nested).
    // Set a tween's duration, delay and loops before putting it in.
    bool Insert(double time, std::shared_ptr<TweenCore> tween);
    bool Append(std::shared_ptr<TweenCore> tween);
    bool Join(std::shared_ptr<TweenCore> tween);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);
    bool InsertCallback(double time, Callback callback);
    bool AppendCallback(Callback callback) {
        return InsertCallback(Configure().duration, std::move(callback));
    }

protected:
    void ApplyCycle(int cycle, float progress) override;
    void OnKilled() override;

private:
    struct Child {
        double start;
        double end;  // settings of a nested tween are read when it is put in
        std::shared_ptr<TweenCore> tween;
    };
    struct TimedCallback {
        double time;
        Callback callback;
        bool fired;
    };

    bool Editable() const { return !Started() && !Killed(); }
    bool Backward(int cycle) const { return Get().loopType == LoopType::Yoyo && cycle % 2 == 1; }
    void Stretch(double end);
    void MoveTimeline(double from, double to, bool fire);
    void FireCallbacks(double to, bool forward);
    void ResetCallbacks();

    std::vector<Child> children_;
    std::vector<TimedCallback> callbacks_;
    double lastInsertStart_ = 0.0;
    double position_ = 0.0;
    int cycle_ = 0;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle to a timeline of tweens and callbacks. Build it before its first update; a tween put in a
// sequence is owned and played by the sequence from then on. Sequences nest.
//   Sequence s = Sequence::Create();
//   s.Append(moveIn).Join(fadeIn).AppendInterval(0.5f).AppendCallback([] { ... });
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween) {
        return Add([&](SequenceCore& s) { s.Append(tween.Lock()); });
    }
    Sequence& Append(const Sequence& sequence) {
        return Add([&](SequenceCore& s) { s.Append(sequence.Lock()); });
    }
    // Starts with the last tween appended or inserted.
    Sequence& Join(const Tween& tween) {
        return Add([&](SequenceCore& s) { s.Join(tween.Lock()); });
    }
    Sequence& Join(const Sequence& sequence) {
        return Add([&](SequenceCore& s) { s.Join(sequence.Lock()); });
    }
    Sequence& Insert(float time, const Tween& tween) {
        return Add([&](SequenceCore& s) { s.Insert(time, tween.Lock()); });
    }
    Sequence& Insert(float time, const Sequence& sequence) {
        return Add([&](SequenceCore& s) { s.Insert(time, sequence.Lock()); });
    }
    Sequence& AppendInterval(float seconds) {
        return Add([&](SequenceCore& s) { s.AppendInterval(seconds); });
    }
    Sequence& PrependInterval(float seconds) {
        return Add([&](SequenceCore& s) { s.PrependInterval(seconds); });
    }
    Sequence& AppendCallback(TweenCore::Callback callback) {
        return Add([&](SequenceCore& s) { s.AppendCallback(std::move(callback)); });
    }
    Sequence& InsertCallback(float time, TweenCore::Callback callback) {
        return Add([&](SequenceCore& s) { s.InsertCallback(time, std::move(callback)); });
    }

private:
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenHandle<Sequence>(std::move(core)) {}

    template <typename Change>
    Sequence& Add(Change&& change) {
        if (auto core = Lock())
            change(static_cast<SequenceCore&>(*core));
        return *this;
    }
};

}  // namespace engine

#include "engine/tween/Sequence.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    std::weak_ptr<TweenCore> handle = core;
    Tweens::Add(std::move(core));
    return Sequence(std::move(handle));
}

}  // namespace engine

/*
 * Registers a new timeline core with Tweens and hands back only a weak handle.
 */
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenBlocks.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = MakeTweenCore<SequenceCore>();
    std::weak_ptr<TweenCore> handle = core;
    Tweens::Add(std::move(core));
    return Sequence(std::move(handle));
}

}  // namespace engine

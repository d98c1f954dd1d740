/*
 * Passes each singleton's forget callback to the engine's reset hooks.
 */
#include "core/base/SingletonReset.h"

#include <utility>

#include "engine/base/FrameHooks.h"

void SingletonReset::Register(Forget forget) {
    engine::FrameHooks::AddResetHook(std::move(forget));
}

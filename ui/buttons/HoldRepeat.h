#pragma once

#include <functional>

#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Routines.h"

// The repeat of a held press: after `firstDelay`, `tick` runs every `repeat` seconds while `held`
// says so. One routine per press: the routine in `handle` stops first, so a quick second press does
// not repeat twice as fast.
void RestartHoldRepeat(engine::RoutineHandle& handle, engine::RoutineOwner owner, float firstDelay,
                       float repeat, std::function<bool()> held, std::function<void()> tick);

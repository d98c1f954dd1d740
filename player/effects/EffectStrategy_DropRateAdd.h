#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 5: no effect on the numbers.
class EffectStrategy_DropRateAdd : public IEffectStrategy {};

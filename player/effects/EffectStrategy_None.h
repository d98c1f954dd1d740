/*
 * Leaves the work's numbers untouched; GetEffectStrategy answers it for unknown types.
 */
#pragma once

#include "player/effects/IEffectStrategy.h"

class EffectStrategy_None : public IEffectStrategy {};

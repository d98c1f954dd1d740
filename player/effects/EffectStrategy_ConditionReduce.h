#pragma once

#include "player/effects/IEffectStrategy.h"

// Type 7: read by EffectMathCondition only.
class EffectStrategy_ConditionReduce : public IEffectStrategy {};

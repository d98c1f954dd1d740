#pragma once

#include "engine/base/Color.h"

// The colour of each difficulty (1 to 5) on badges and tabs, deep enough for white letters on it.
class DifficultyLook {
public:
    static engine::Color Color(int difficulty);
};

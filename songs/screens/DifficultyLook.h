#pragma once

#include "engine/base/Color.h"

// The colour of each difficulty (1 to 5) on badges and tabs.
class DifficultyLook {
public:
    static engine::Color Color(int difficulty);
};

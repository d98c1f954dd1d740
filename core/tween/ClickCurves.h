#pragma once

#include "engine/tween/ScriptEase.h"

// The button curves: the tween script's ease types 33, 34 and 35 (ScriptEase::Click1..Click3) read the
// slots "ScriptEase.Click1" … "ScriptEase.Click3", which the animation toolkit fills. Reading one
// before it is filled stops the program with its name, as every slot does.
class ClickCurves {
public:
    ClickCurves() = delete;

    // Fills the slot of a click type; false for a type outside Click1..Click3.
    static bool Set(int type, engine::ScriptEase::Function curve);
    static bool IsClick(int type) {
        return type >= engine::ScriptEase::Click1 && type <= engine::ScriptEase::Click3;
    }
};

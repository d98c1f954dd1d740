#pragma once

#include <string>

// The answer of a map object the tutorial has not opened yet: the notice "NotOpenYet" with what was
// tapped and the step that moves the tutorial on, or "Error_NotOpenContent" for what no step opens.
// The map takes no other tap until it is closed.
class NotOpenNotice {
public:
    static constexpr const char* Key = "NotOpenYet";
    // What a fogged area's tap names.
    static constexpr const char* AreaNameKey = "NotOpenYet_Area";

    // `name`: what was tapped, as the player reads it; `opensLater`: whether a step of the tutorial
    // opens it.
    static void Show(const std::string& name, bool opensLater);
};

#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

// The editor's marker pictures, each a badge that says what it marks:
//   "DramaPoint"      a story point: a speech bubble with an exclamation mark
//   "AreaPoint_0"     a mission point: a flag on its pole
//   "AreaPoint_1"     a random story point: a scroll with a question mark
//   "GameTaskPoint"   a game task: a clipboard with a tick
//   "HuntIcon_0".."3" hunting-area icons: a paw print, a bow with its arrow, a fish, a mushroom
//   "AreaFrame"       the rim of an area (white, tinted by the area's rank)
//   "Handle"          a resize knob (white, tinted)
//   "SelectRing"      the ring around a selected point
class MarkerPainter {
public:
    static constexpr int HuntIconCount = 4;
    static constexpr int AreaPointTypeCount = 2;
    // The border of "AreaFrame" for nine-slice drawing, in pixels.
    static constexpr float AreaFrameBorder = 20.0f;

    static std::vector<std::string> Names();
    static bool Exists(const std::string& name);
    // The picture; an empty image for an unknown name.
    static engine::Image Paint(const std::string& name);
};

#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// What a player sees on the shown screens and popups that no layout should show: two labels whose
// letters overlap, a label whose letters leave the panel it lies on, a button outside its panel, a
// label or button that a later picture of its screen covers, a label whose letters reach out of their
// own box or that a mask cuts (a scrolling list's view only where it does not scroll), and, given the
// frame drawn, a label whose letters are too close in colour to what lies under them. Each screen and
// popup is checked on its own (a popup covers what lies beneath it), and an open dropdown's list as
// the screen it opens from; what lies under a picture over the whole screen is not seen and not
// checked, and the frame is read under a label only where no later screen, popup or list draws.
// Labels and pictures fainter than half are not seen either, and a mask clips what it holds.
class ShownLayoutCheck {
public:
    // One line per fault: "<screen>: <what> <path> \"<text>\" <how> <what> <path> \"<text>\"".
    // Reads the letters' contrast from the frame given by SeeFrame since the last call, if any.
    static std::vector<std::string> Faults();
    // The frame drawn now, at any size over the whole screen: the next Faults() reads contrast from it.
    static void SeeFrame(engine::Image frame);
    // The same for the objects under one root (a screen, a popup) drawn on a screen of the given size.
    static std::vector<std::string> FaultsUnder(engine::GameObject& root, const std::string& name,
                                                engine::Rect screen);
};

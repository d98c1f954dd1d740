#pragma once

#include "account/ui/AccountArt.h"

namespace engine::ui {
class Image;
class InputField;
}  // namespace engine::ui

// A password input's visibility: visible shows the characters as typed and the toggle's sprite 1;
// masked hides them and shows sprite 0. The input redraws at once.
class PasswordToggle {
public:
    static void Apply(engine::ui::InputField* input, engine::ui::Image* image,
                      const AccountArt::SpritePair& sprites, bool visible);
};

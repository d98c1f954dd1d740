#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}

// Types a rich text into a label over a time: the characters appear one after another, a markup tag
// whole with the character after it. `done` runs once the whole text stands.
class TextTyping {
public:
    TextTyping() = delete;
    static engine::Tween TypeIn(engine::ui::Text& label, std::string text, float seconds,
                                std::function<void()> done);
    // The byte lengths after each shown character (tags joined to the next one).
    static std::vector<size_t> Steps(const std::string& text);
};

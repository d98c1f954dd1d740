#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"

// HTML colour texts: "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" and the basic colour names ("red",
// "teal", … also written after a "#").
class HtmlColor {
public:
    static std::optional<engine::Color> Parse(std::string_view text);
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Text;
}

// The texts of the development tools: entries of the string table "DevTools" in the selected
// language (the Traditional Chinese entries are the tools' own texts).
class DevToolTexts {
public:
    static constexpr const char* Table = "DevTools";

    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, const std::vector<std::string>& arguments);
    // Shows the entry on a label and keeps it in the language (after every language change too).
    static void Show(engine::ui::Text& label, std::string key, std::vector<std::string> arguments = {});
};

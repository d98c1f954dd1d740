#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts the start-up shows when it stops short, kept in the program so that they read in every
// language even when no string table can be read (an empty or broken content folder). They are the
// string tables' entries of these keys.
class StartupTexts {
public:
    // The entry in the locale of that index (the string tables' order), or nothing.
    static std::optional<std::string> Find(int localeIndex, std::string_view table, std::string_view key);
};

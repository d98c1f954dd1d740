#pragma once

#include <string_view>

// What the shown-layout check lets pass because a screen means it: a pair of objects drawn over one
// another on purpose, or an object that leaves its panel on purpose (with what the check says of it).
// Paths may hold "*" for any run of characters.
class ShownLayoutExemptions {
public:
    // `what` is the other object's path, or the fault's words ("leaves its panel …").
    static bool Meant(std::string_view screen, std::string_view path, std::string_view what);
    // A fault seen and not yet mended: logged as known at each check, not failed on; each entry goes
    // once its screen is mended.
    static bool Known(std::string_view screen, std::string_view path, std::string_view what);
    // Whether the object (by name) is a panel that opens over its screen on request with a
    // background of its own: what it covers lies beneath it.
    static bool IsOverlay(std::string_view screen, std::string_view name);
};

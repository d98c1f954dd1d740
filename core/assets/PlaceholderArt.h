#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pictures the art generator drew as stand-ins (a coloured field with the picture's own name),
// listed by the generator in ListFile: addresses of files ("Art/BgAtlas/BgAtlas00.jpg") and sprites of
// atlases ("ItemAtlas/Item_100007"). A screen that asks for one gets it, and the request is reported
// once per picture (a warning in the log, kept for scripted runs, which fail on it).
class PlaceholderArt {
public:
    static constexpr const char* ListFile = "Art/Placeholders.json";
    // The list is read once; a list longer than this is cut.
    static constexpr size_t MaxEntries = 100000;

    // A picture a screen asked for.
    static void Requested(std::string_view address);
    static void RequestedSprite(std::string_view atlas, std::string_view sprite);
    static bool IsPlaceholder(std::string_view address);
    // The placeholders asked for so far, in order.
    static const std::vector<std::string>& Shown();
};

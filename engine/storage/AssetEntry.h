#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One asset of the catalogue: the address callers ask for, the file below the content folder
// that holds it, what kind of asset it is ("text", "texture", "audio", "atlas", "template", ...;
// decoders of other modules decide what a kind means) and its labels.
struct AssetEntry {
    std::string address;
    std::string file;
    std::string kind;
    std::vector<std::string> labels;

    // The file name of the address without folder and extension ("Art/Bg/BgAtlas07.jpg" -> "BgAtlas07").
    std::string Name() const {
        std::string_view name = address;
        const size_t slash = name.find_last_of('/');
        if (slash != std::string_view::npos) {
            name.remove_prefix(slash + 1);
        }
        const size_t dot = name.find_last_of('.');
        if (dot != std::string_view::npos && dot > 0) {
            name = name.substr(0, dot);
        }
        return std::string(name);
    }

    bool HasLabel(std::string_view label) const {
        for (const auto& own : labels) {
            if (own == label) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace engine

#pragma once

#include <string>

// A text document of the catalogue: its name (file name without folder and extension) and content.
struct TextAsset {
    std::string name;
    std::string text;
};

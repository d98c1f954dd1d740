#pragma once

#include <string>

// A material of the catalogue. Nothing reads materials after the start-up preload; the text of the
// ".mat" file is kept as it stands.
struct MaterialAsset {
    std::string name;
    std::string text;
};

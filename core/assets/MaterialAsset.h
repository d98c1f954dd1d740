#pragma once

#include <string>

// A material of the catalogue: a ".mat" file holding one JSON object. Nothing reads materials after
// the start-up preload; the text of the file is kept as it stands.
struct MaterialAsset {
    std::string name;
    std::string text;
};

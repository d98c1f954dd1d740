#pragma once

#include <string>

// Where one asset of the catalogue lives: its address, its name (file name without folder and
// extension) and what kind of asset the catalogue says it is.
struct AssetLocation {
    std::string address;
    std::string name;
    std::string kind;
};

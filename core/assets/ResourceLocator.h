#pragma once

#include <string>
#include <vector>

// One catalogue the asset store resolves addresses with, and the keys it answers to.
struct ResourceLocator {
    std::string id;
    std::vector<std::string> keys;
};

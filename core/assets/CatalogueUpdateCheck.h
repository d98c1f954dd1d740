#pragma once

#include <string>
#include <vector>

// The answer of a check for catalogue updates: whether the check itself worked, its status text and
// the ids of the catalogues that have an update.
struct CatalogueUpdateCheck {
    bool succeeded = true;
    std::string status = "Succeeded";
    std::vector<std::string> catalogues;
};

#pragma once

#include <string>

// An object template: the group and name of a builder registered with engine::Templates. Cloning runs
// the builder.
struct TemplateAsset {
    std::string group;
    std::string name;
};

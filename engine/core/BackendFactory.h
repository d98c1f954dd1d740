#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

// Backends by name. "headless" is always there; the window backend registers itself as "window"
// when it is built in.
class BackendFactory {
public:
    using Creator = std::function<std::unique_ptr<Backend>()>;

    static void Register(std::string name, Creator creator);
    static bool Has(std::string_view name);
    // Null when the name is unknown or the creator gave nothing.
    static std::unique_ptr<Backend> Create(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine

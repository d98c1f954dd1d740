#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Backend.h"

namespace brim {

// The window backend unless --headless was given; headless when no window backend is built in or it
// cannot start.
class BackendChoice {
public:
    static std::unique_ptr<engine::Backend> Choose(const AppOptions& options);
};

}  // namespace brim

#pragma once

#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace brim {

// Registers the game's scenes and templates with the engine. Returns the scene to start on, or
// nothing while the game has no first scene.
class GameSetup {
public:
    static std::optional<std::string> Register(const AppOptions& options);
};

}  // namespace brim

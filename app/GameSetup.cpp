#include "app/GameSetup.h"

namespace brim {

std::optional<std::string> GameSetup::Register(const AppOptions& /*options*/) {
    // The game's subsystems register their scenes here as they are built.
    return std::nullopt;
}

}  // namespace brim

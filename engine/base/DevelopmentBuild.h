#pragma once

// Development builds (the CMake option BRIM_DEVELOPMENT, on unless a shipping build turns it off) carry
// the developer features: the play screen's debug keys, the game's --play option and the settings
// screen's debug console gesture.
namespace engine {
#ifdef BRIM_DEVELOPMENT
inline constexpr bool DevelopmentBuild = true;
#else
inline constexpr bool DevelopmentBuild = false;
#endif
}  // namespace engine

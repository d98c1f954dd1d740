#pragma once

// Development builds (the CMake option BRIM_DEVELOPMENT) carry the play screen's debug keys and the
// game's --play option.
#ifdef BRIM_DEVELOPMENT
inline constexpr bool DevelopmentBuild = true;
#else
inline constexpr bool DevelopmentBuild = false;
#endif

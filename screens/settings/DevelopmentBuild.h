#pragma once

#ifndef BRIM_DEVELOPMENT_BUILD
#define BRIM_DEVELOPMENT_BUILD 0
#endif

// Development builds (debug and test builds) carry the developer features: the debug console's
// corner gesture of the settings screen. Release builds compile them out.
inline constexpr bool kDevelopmentBuild = BRIM_DEVELOPMENT_BUILD != 0;

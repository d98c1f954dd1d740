#pragma once

#include <cstdint>

// Which start values the tween component applies each time it is enabled.
enum class TweenRestStart : int32_t {
    None = 0,
    OriginalValue = 1,  // the values captured at creation
    TweenForm = 2,      // the records' `Form` values
};

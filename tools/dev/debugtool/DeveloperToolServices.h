#pragma once

#include <memory>

#include "tools/dev/debugtool/IDeveloperIslandTests.h"

// Where the developer tool popup finds the island and story tests, which later subsystems implement.
// The defaults are not available (the popup disables their controls); null puts them back, and so does
// an engine reset.
class DeveloperToolServices {
public:
    static std::shared_ptr<IDeveloperIslandTests> IslandTests();
    static void SetIslandTests(std::shared_ptr<IDeveloperIslandTests> tests);
    static std::shared_ptr<IDeveloperStoryTests> StoryTests();
    static void SetStoryTests(std::shared_ptr<IDeveloperStoryTests> tests);
    static void ResetToDefaults();
};

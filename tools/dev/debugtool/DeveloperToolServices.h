#pragma once

#include <memory>

#include "tools/dev/debugtool/IDeveloperIslandTests.h"

// Where the developer tool popup finds the island and story tests. The island tests default to the
// island base's refreshes; the story tests, which the story implements, default to none available (the
// popup disables their controls). Null puts the defaults back, and so does an engine reset.
class DeveloperToolServices {
public:
    static std::shared_ptr<IDeveloperIslandTests> IslandTests();
    static void SetIslandTests(std::shared_ptr<IDeveloperIslandTests> tests);
    static std::shared_ptr<IDeveloperStoryTests> StoryTests();
    static void SetStoryTests(std::shared_ptr<IDeveloperStoryTests> tests);
    static void ResetToDefaults();
};

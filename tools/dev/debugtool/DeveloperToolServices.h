#pragma once

#include <memory>

#include "tools/dev/debugtool/IDeveloperIslandTests.h"

// Where the developer tool popup finds the island and story tests (DevToolsSetup fills the island
// base's refreshes and the story's preview). Reading a slot unfilled stops the program with its name;
// null empties it, and so does an engine reset.
class DeveloperToolServices {
public:
    static std::shared_ptr<IDeveloperIslandTests> IslandTests();
    static void SetIslandTests(std::shared_ptr<IDeveloperIslandTests> tests);
    static std::shared_ptr<IDeveloperStoryTests> StoryTests();
    static void SetStoryTests(std::shared_ptr<IDeveloperStoryTests> tests);
    static void EmptySlots();
};

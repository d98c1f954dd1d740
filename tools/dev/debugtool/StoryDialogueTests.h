#pragma once

#include <string>

#include "tools/dev/debugtool/IDeveloperIslandTests.h"

// The story's own developer preview of a dialogue or an option event.
class StoryDialogueTests final : public IDeveloperStoryTests {
public:
    bool Available() const override { return true; }
    engine::Task<void> ShowTest(std::string dialogueId) override;
};

#pragma once

#include "core/base/SettingAssetSingleton.h"
#include "engine/text/JsonField.h"

// Test switches authored with the build. Every getter answers false whatever the asset holds, so a
// shipped build never runs in a test mode.
class TestModeSetting : public SettingAssetSingleton<TestModeSetting> {
public:
    bool gameTestmode = false;
    bool mainTest = false;
    bool songtest = false;
    bool debugTool = false;
    bool adventureTest = false;
    bool storyReviewTest = false;

    BRIM_JSON_FIELDS(TestModeSetting, gameTestmode, mainTest, songtest, debugTool, adventureTest,
                     storyReviewTest)

    bool GameTestMode() const { return false; }
    bool MainTest() const { return false; }
    bool Songtest() const { return false; }
    bool DebugTool_Default() const { return false; }
    bool AdventureTest() const { return false; }
    bool StoryReviewTest() const { return false; }
};

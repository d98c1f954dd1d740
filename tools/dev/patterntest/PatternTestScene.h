#pragma once

#include <string_view>

class BRIMMainGame;

namespace YuxMusicGameEditor {

class Main_PatternTest;
class UIAccuracySet;

// The chart test scene: the game's stage (without its play screen) and its play session, the tool
// panel on the 1920 x 1080 canvas with the judgement-window panel in it, the result lines and the
// time label, and the controller.
class PatternTestScene {
public:
    static constexpr std::string_view SceneName = "PatternTest";

    struct Built {
        Main_PatternTest* controller = nullptr;
        UIAccuracySet* accuracy = nullptr;
        BRIMMainGame* stage = nullptr;
    };

    // Adds the scene's builder.
    static void Register();
    // Builds the scene's objects in the active scene.
    static Built Build();
};

}  // namespace YuxMusicGameEditor

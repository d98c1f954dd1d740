#pragma once

#include <string>

// Registers with the engine what core offers the game: the game's scenes and the templates of
// core's persistent objects and labels. The application calls it once after the engine started
// (tests after their fixture booted it) and starts on the scene it returns.
class CoreSetup {
public:
    // The name of the first scene.
    static std::string Register();
};

#pragma once

#include <string>

#include "app/InputScript.h"

namespace brim {

// Plays an input script into a run: injects its taps and keys at their frames and ends the run
// once the expected scene is loaded and its first frame ran.
class ScriptRunner {
public:
    static constexpr int Succeeded = 0;
    // The run ended (frames ran out, or the game quit) before the expected scene came.
    static constexpr int SceneNotReached = 3;

    explicit ScriptRunner(InputScript script);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Before the first frame: queues the input (screen height in pixels, to count y from the bottom).
    void Install(int screenHeight);
    bool SceneReached() const { return sceneReached_; }
    // The process exit code for the run that ended.
    int ExitCode() const;

private:
    void CheckScene();

    InputScript script_;
    int hookId_ = -1;
    bool sceneReached_ = false;
};

}  // namespace brim

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace brim {

// Plays an input script into a run: injects its taps and keys at their frames and ends the run
// once the expected scene is loaded and its first frame ran. Each frame's input is queued at the
// end of the frame before, so a repeat of any length holds no more than one frame's events.
class ScriptRunner {
public:
    static constexpr int Succeeded = 0;
    // The run ended (frames ran out, or the game quit) before the expected scene came.
    static constexpr int SceneNotReached = 3;

    explicit ScriptRunner(InputScript script);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // The play clock of a rhythm play (seconds of song time), or nothing while no play runs; the
    // at-song commands wait for it. Without one they never come.
    using SongClock = std::function<std::optional<double>()>;
    void SetSongClock(SongClock clock) { songClock_ = std::move(clock); }

    // Before the first frame: queues the first frame's input (screen height in pixels, to count y
    // from the bottom) and follows the run from then on.
    void Install(int screenHeight);
    bool SceneReached() const { return sceneReached_; }
    // The process exit code for the run that ended.
    int ExitCode() const;

private:
    struct Due {
        long long frame;
        size_t command;
    };

    // Queues the releases of the frame before and the presses of `frame` for the next frame.
    void QueueFrame(long long frame);
    // Queues the at-song commands whose time the play clock has reached.
    void QueueSong();
    void Press(size_t command);
    void Release(size_t command);
    bool Done() const { return due_.empty() && pressed_.empty() && nextSong_ >= song_.size(); }
    void CheckScene();

    InputScript script_;
    int screenHeight_ = 0;
    // A heap of the next frame of every command with one left, earliest (then first in the script) on top.
    std::vector<Due> due_;
    // The commands pressed in the frame queued last; they are released in the next one.
    std::vector<size_t> pressed_;
    // The at-song commands by time (then script order), and the next one due.
    std::vector<size_t> song_;
    size_t nextSong_ = 0;
    SongClock songClock_;
    long long queued_ = 0;
    int inputHookId_ = -1;
    int sceneHookId_ = -1;
    bool sceneReached_ = false;
};

}  // namespace brim

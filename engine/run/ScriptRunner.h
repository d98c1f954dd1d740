#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/InputEvent.h"
#include "engine/run/InputScript.h"

namespace engine {

// How a run answers the script's checks of screens and preferences (the game fills them in).
struct ScriptProbes {
    // Whether the full screen is shown and takes input.
    std::function<bool(std::string_view screen)> screenShown;
    // Whether the popup is shown and takes input.
    std::function<bool(std::string_view popup)> popupShown;
    // The preference's value as text, or nothing when it is not stored.
    std::function<std::optional<std::string>(std::string_view key)> preference;
    // A development hook's command (false when it refuses it) and its questions of the game's state.
    std::function<bool(std::string_view command)> development;
    std::function<bool(std::string_view question)> developmentHolds;
    // What the run showed that a player must never see (a string key without its text, a placeholder
    // picture); the run fails on any.
    std::function<std::vector<std::string>()> contentFaults;
    // What the screens show now that no layout should (labels over labels, a label or a button out of
    // its panel, one covered); asked at every screenshot and at the end of the run, which fails on any.
    std::function<std::vector<std::string>()> layoutFaults;
};

// Plays an input script into a run: injects its taps, fingers, keys and typed text at their frames (or at
// their song times once a rhythm play runs), takes its screenshots, steps on at each wait-line once it
// holds, and ends the run once every expectation holds after the last step (and the expected scene, if
// any, ran its first frame) and the last step's screenshots due at a frame are taken. Each frame's input is
// queued at the end of the frame before, so a repeat of any length holds no more than one frame's events.
class ScriptRunner {
public:
    static constexpr int Succeeded = 0;
    // The run ended (frames ran out, or the game quit) before the expectations held.
    static constexpr int SceneNotReached = 3;
    // A screenshot line could not write its picture.
    static constexpr int ScreenshotFailed = 4;
    // The run showed a content fault or a layout fault (ScriptProbes::contentFaults, layoutFaults).
    static constexpr int ContentFault = 5;

    explicit ScriptRunner(InputScript script, ScriptProbes probes = {});
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // The play clock of a rhythm play at its last frame: the song time, the backend time of that
    // frame and the song seconds a second; nothing while no play runs.
    struct SongReading {
        double songTime = 0.0;
        double realtime = 0.0;
        double rate = 1.0;
    };
    // The at-song commands wait for it; each is injected stamped with the backend time at which the
    // play clock reaches its song time, so that the play takes it at that exact song time (between
    // frames). Until it arrives it is stamped again at every frame from the newest reading: when the
    // clock stops (a pause) or jumps, what has not arrived is taken back and comes when the clock
    // reaches its time. Without a clock they never come.
    using SongClock = std::function<std::optional<SongReading>()>;
    // How far ahead of the play clock the at-song commands are queued (each waits for its time), besides
    // two frames of the last frame's real length, so that a slow frame cannot pass one unqueued.
    static constexpr double SongLookAhead = 0.25;
    // A queued at-song command the clock puts further than this from its stamp is stamped again.
    static constexpr double SongRestampTolerance = 0.001;
    void SetSongClock(SongClock clock) { songClock_ = std::move(clock); }
    // Writes what the screen shows now to the PNG file; false when it could not. The screenshot
    // lines call it at the end of their frame.
    using Screenshot = std::function<bool(const std::string& file)>;
    void SetScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }

    // The space script positions are given in: the 1920 x 1080 layout, y from the top, stretched
    // to the screen's size when a press is sent (so a script taps the same place in a window).
    static constexpr float LayoutWidth = 1920.0f;
    static constexpr float LayoutHeight = 1080.0f;

    // Before the first frame: queues the first frame's input and follows the run from then on.
    void Install();
    // The screen position (pixels, y from the bottom) of a script position on the current screen.
    static engine::Vector2 ScreenPosition(engine::Vector2 layoutPosition);
    // Every expectation held (named for the scene alone, which is what most scripts expect).
    bool SceneReached() const { return sceneReached_; }
    // The wait-lines passed so far.
    int StepsPassed() const { return stage_; }
    // The process exit code for the run that ended (the screens shown at the end checked first).
    int ExitCode();

private:
    struct Due {
        long long frame;
        size_t command;
    };

    void EndOfFrame();
    // Queues the releases of the frame before and the presses of `frame` for the next frame.
    void QueueFrame(long long frame);
    // Schedules the commands of a step with their frames counted after `offset`.
    void ScheduleStage(int stage, long long offset);
    // Queues the at-song commands of the step due within the look-ahead, stamped with their times.
    void QueueSong();
    // Takes back the at-song commands whose events have not arrived (all of them, or those stamped
    // otherwise than `clock` now says), to be queued again.
    void WithdrawSong(const std::optional<SongReading>& clock);
    void Press(size_t command);
    void Release(size_t command);
    void AbandonHeldTaps();
    // Injects an event: into the next frame, or at the stamp of the at-song command being pressed.
    void Inject(const engine::InputEvent& event);
    bool Holds(const InputScript::Check& check) const;
    bool Expecting() const { return script_.expectScene || !script_.expectations.empty(); }
    void CheckExpectations();
    void TakeScreenshots();
    void CheckLayout(const std::string& when);

    InputScript script_;
    ScriptProbes probes_;
    // A heap of the next frame of every command with one left, earliest (then first in the script) on top.
    std::vector<Due> due_;
    // Per command: the frame its step began after.
    std::vector<long long> offsets_;
    // The at-song commands of the current step by time (then script order), and the next one due.
    std::vector<size_t> song_;
    size_t nextSong_ = 0;
    SongClock songClock_;
    Screenshot screenshot_;
    // The screenshot lines due at the end of the frame queued last.
    std::vector<size_t> shots_;
    int failedShots_ = 0;
    // The layout faults seen at the screenshots so far, each once.
    std::vector<std::string> layoutFaults_;
    // The backend time the at-song command being pressed happens at, and the events it injected.
    std::optional<double> songStamp_;
    std::vector<long long> songEvents_;
    // At-song commands queued whose stamps have not come yet: where they are in song_, with their
    // stamp and events.
    struct SongQueued {
        size_t position;
        double stamp;
        std::vector<long long> events;
    };
    std::vector<SongQueued> songQueued_;
    // At-song taps pressed, with their stamps: each is released in the frame after its press came.
    struct SongPress {
        size_t command;
        double stamp;
    };
    std::vector<SongPress> songPressed_;
    // The at-song screenshots taken so far (commands): each is taken once.
    std::vector<size_t> songShotsTaken_;
    // The commands pressed in the frame queued last; they are released in the next one.
    std::vector<size_t> pressed_;
    long long queued_ = 0;
    int stage_ = 0;
    int hookId_ = -1;
    bool sceneReached_ = false;
    bool developmentRefused_ = false;
};

}  // namespace engine

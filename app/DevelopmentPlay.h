#pragma once

#include <optional>
#include <string_view>

#include "app/AppOptions.h"
#include "engine/base/Event.h"
#include "engine/run/ScriptRunner.h"

namespace brim {

// The development option --play: once the start-up reaches the title it opens the game scene for
// the chosen song and difficulty (with automatic play when asked), prints the play's result when it
// ends and quits.
class DevelopmentPlay {
public:
    static constexpr int Ended = 0;
    static constexpr int ChartUnavailable = 1;
    // The run stopped (frames ran out, the window closed) before the play ended.
    static constexpr int NotEnded = 4;

    DevelopmentPlay(AppOptions::Play play, bool autoplay);
    ~DevelopmentPlay();
    DevelopmentPlay(const DevelopmentPlay&) = delete;
    DevelopmentPlay& operator=(const DevelopmentPlay&) = delete;

    // After the game's scenes are registered.
    void Install();
    int ExitCode() const { return exitCode_; }

    // The play clock while a rhythm play runs (its lead-in or its music), for at-song script commands.
    static std::optional<engine::ScriptRunner::SongReading> SongClock();
    // A script's question of the play: "play paused" holds while a play stands paused and takes a
    // resume, "play running" while its clock runs.
    static bool Holds(std::string_view question);

private:
    void RedirectFromTitle();

    AppOptions::Play play_;
    bool autoplay_;
    bool redirected_ = false;
    int exitCode_ = NotEnded;
    int hookId_ = -1;
    engine::ScopedConnection ended_;
};

}  // namespace brim

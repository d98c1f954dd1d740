#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"

class BasisNote;
class BRIMMainGame;

namespace brim {

// The development command "play by-input": the running play (or the next one) is played by fingers,
// as a player would, until it ends. Every note on the screen gets a finger at its judge time (its
// time with the player's timing offset) on the point where the stage shows it is judged: a tap
// touches and lifts, a hold stays down to its end, an arrow flicks in its direction. The touches go in
// stamped with the moment the play clock reaches that time, so each is judged at it; automatic play
// stays off. "play by-input at-pace" also holds each frame of the play until the wall clock has caught
// up with the play clock, so the play lasts as long as on a device (a headless run's frames otherwise
// come faster than that).
class ChartInputPlay {
public:
    static constexpr std::string_view Command = "play by-input";
    static constexpr std::string_view PacedCommand = "play by-input at-pace";
    // How far ahead of the play clock a note's touch is queued.
    static constexpr double LookAhead = 0.1;
    // How long after a hold's end its finger lifts.
    static constexpr double HoldOver = 0.05;
    // How far a flick moves on the play field.
    static constexpr float FlickDistance = 40.0f;

    ChartInputPlay();
    ~ChartInputPlay();
    ChartInputPlay(const ChartInputPlay&) = delete;
    ChartInputPlay& operator=(const ChartInputPlay&) = delete;

    void Install();
    // Takes the command; false for any other.
    bool Run(std::string_view command);
    bool Armed() const { return armed_; }

private:
    struct Played {
        const BasisNote* note;
        uint32_t spawnId;
    };
    // A finger on its way: down at `stamp`; once the game has it, a tap lifts in the next frame, an
    // arrow moves to `flickTo` in the next and lifts in the one after, a hold lifts at `liftAt`.
    struct Finger {
        int finger;
        double stamp;
        engine::Vector2 point;
        std::optional<engine::Vector2> flickTo;
        double liftAt = 0.0;
        bool moved = false;
    };
    static constexpr int Fingers = 10;

    void EndOfFrame();
    // Waits until the wall clock has run as long as the play clock since the play began.
    void KeepPace(double now);
    void StepFingers(double now);
    void Play(BRIMMainGame& stage, BasisNote& note, double now);
    std::optional<int> FreeFinger() const;

    bool armed_ = false;
    bool paced_ = false;
    // The play clock's and the wall clock's readings when the paced play began.
    std::optional<double> pacedFrom_;
    std::chrono::steady_clock::time_point pacedWallFrom_;
    int hookId_ = -1;
    std::vector<Played> played_;
    std::vector<Finger> fingers_;
    engine::ScopedConnection ended_;
};

}  // namespace brim

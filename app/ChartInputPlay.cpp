/*
 * Plays a running chart through the input system: for a note that comes due it injects a touch
 * stamped with the note's time. Install adds the frame hook and the listener for the end of a
 * play; Run then arms the player. At the end of a frame the fingers already down are moved or
 * lifted first, and then notes near their time get a free finger. `played_` remembers the notes
 * already pressed and `fingers_` the touches still in hand.
 */
#include "app/ChartInputPlay.h"

#include <algorithm>
#include <string>
#include <thread>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectFinder.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/BasisNote.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MainUI_BrimGame.h"

namespace brim {

ChartInputPlay::ChartInputPlay() = default;

ChartInputPlay::~ChartInputPlay() {
    // The hook calls back into this object, so it must go before the object does; a negative id
    // stands for no hook.
    if (hookId_ >= 0)
        engine::FrameHooks::Remove(hookId_);
}

void ChartInputPlay::Install() {
    hookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
    ended_ = MainUI_BrimGame::PlayEnded().Connect([this](const MainUI_BrimGame::PlayReport&) {
        if (armed_)
            engine::Log::Message("Script: the play by input ended");
        armed_ = false;
        paced_ = false;
        pacedFrom_.reset();
        played_.clear();
    });
}

bool ChartInputPlay::Run(std::string_view command) {
    if (command != Command && command != PacedCommand)
        return false;
    armed_ = true;
    paced_ = command == PacedCommand;
    pacedFrom_.reset();
    played_.clear();
    return true;
}

// Keeps engine time from running ahead of the wall clock. The first call sets both starting
// points. If the engine has then moved on 2.5 s and the wall clock 1 s, it sleeps 1.5 s; a late
// frame finds the moment past and does not sleep.
void ChartInputPlay::KeepPace(double now) {
    if (!pacedFrom_) {
        pacedFrom_ = now;
        pacedWallFrom_ = std::chrono::steady_clock::now();
        return;
    }
    const auto due = pacedWallFrom_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(now - *pacedFrom_));
    std::this_thread::sleep_until(due);
}

void ChartInputPlay::EndOfFrame() {
    const double now = engine::Time::RealtimeSinceStartup();
    // Runs even when nothing is armed, so fingers still down when a play ends get lifted.
    StepFingers(now);
    if (!armed_)
        return;
    BRIMMainGame* stage = engine::ObjectFinder::FindFirst<BRIMMainGame>();
    if (stage == nullptr || !(stage->LeadInRunning() || stage->MusicStarted()) || MGSysteam::Pause)
        return;
    if (paced_)
        KeepPace(now);
    // Notes that ended (or were spawned again) are forgotten.
    std::erase_if(played_, [](const Played& played) {
        // A note object can be spawned again at the same address; the spawn id tells the new note
        // from the old.
        return played.note->SpawnId() != played.spawnId || played.note->MyStatus == NoteStatus::Death;
    });
    for (std::vector<BasisNote*>* list : {&stage->Field.ActiveNoteList, &stage->Field.ActiveFallNoteList}) {
        for (BasisNote* note : *list)
            Play(*stage, *note, now);
    }
}

void ChartInputPlay::Play(BRIMMainGame& stage, BasisNote& note, double now) {
    if (note.MyStatus != NoteStatus::Normal)
        return;
    const bool known = std::any_of(played_.begin(), played_.end(), [&note](const Played& played) {
        return played.note == &note && played.spawnId == note.SpawnId();
    });
    if (known)
        return;
    const MGControlSystem& clock = MGControlSystem::Instance();
    const double judgeTime = note.musicTimeNoBgDelay;
    if (judgeTime > clock.LastReading().songTime + LookAhead)
        return;
    const std::optional<engine::Vector2> point = stage.HitPointOnScreen(note);
    if (!point)
        return;
    // A note already past its time is pressed now, so the stamp does not lie before the current
    // time.
    const double stamp = std::max(clock.RealtimeOfSongTime(judgeTime), now);
    const std::optional<int> finger = FreeFinger();
    if (!finger)
        return;  // every finger is busy; tried again next frame
    // Recorded only once the note has a point and a finger; one that lacks either is tried again
    // next frame.
    played_.push_back({&note, note.SpawnId()});
    engine::Input::InjectAt(engine::InputEvent::TouchBegan(*finger, *point), stamp);
    // The lift time of 0 lets a plain tap go as soon as its touch has arrived; a hold replaces it
    // below.
    Finger down{*finger, stamp, *point, std::nullopt, 0.0, false};
    if (note.MyNoteType == NoteType::HoldNote) {
        down.liftAt = clock.RealtimeOfSongTime(judgeTime + note.HoldLength) + HoldOver;
    } else if (note.MyNoteType == NoteType::ArrowNote) {
        // A word arrow is flicked its way; a falling one any way (up the lane here).
        const float direction = note.IsFalling() ? 0.0f : static_cast<float>(note.ArrowNoteAngle);
        down.flickTo = stage.HitPointOnScreen(note, direction, FlickDistance);
    }
    fingers_.push_back(down);
}

void ChartInputPlay::StepFingers(double now) {
    const auto& touches = engine::Input::State().Touches();
    std::erase_if(fingers_, [&](Finger& down) {
        const bool arrived = std::any_of(touches.begin(), touches.end(), [&down](const engine::Touch& touch) {
            return touch.fingerId == down.finger;
        });
        // The touch may be stamped for a later moment; until the input state shows it, a move or
        // lift would come too early.
        if (!arrived)
            return false;
        // The move and the lift go out in different frames, so the flick is seen as a movement
        // before the finger leaves.
        if (down.flickTo && !down.moved) {
            engine::Input::Inject(engine::InputEvent::TouchMoved(down.finger, *down.flickTo));
            down.point = *down.flickTo;
            down.moved = true;
            return false;
        }
        if (now < down.liftAt)
            return false;
        engine::Input::Inject(engine::InputEvent::TouchEnded(down.finger, down.point));
        return true;
    });
}

std::optional<int> ChartInputPlay::FreeFinger() const {
    const auto& touches = engine::Input::State().Touches();
    for (int finger = 0; finger < Fingers; ++finger) {
        // Both lists are needed: `fingers_` knows touches that have not arrived yet, the input
        // state those not yet gone or made by others.
        const bool busy = std::any_of(fingers_.begin(), fingers_.end(),
                                      [finger](const Finger& down) { return down.finger == finger; }) ||
                          std::any_of(touches.begin(), touches.end(), [finger](const engine::Touch& touch) {
                              return touch.fingerId == finger;
                          });
        if (!busy)
            return finger;
    }
    return std::nullopt;
}

}  // namespace brim

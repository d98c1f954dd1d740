#include "rhythm/PlaySession.h"

#include "core/base/SingletonReset.h"
#include "core/settings/MGSetting.h"
#include "rhythm/MGControlSystem.h"

namespace {

PlaySession* current = nullptr;

std::unique_ptr<PlaySession>& StandbyHolder() {
    static std::unique_ptr<PlaySession> standby;
    return standby;
}

}  // namespace

PlaySession::PlaySession(StandbyKey) : clock_(std::make_unique<MGControlSystem>()), standby_(true) {}

PlaySession::PlaySession() : clock_(std::make_unique<MGControlSystem>()), previous_(current) {
    // Plays are numbered on from the last one closed, so a play is never taken for an earlier one.
    playGeneration = Standby().playGeneration + 1;
    current = this;
}

PlaySession::~PlaySession() {
    if (standby_)
        return;
    if (current == this) {
        current = previous_;
    } else {
        // Closed out of turn: the later session skips it.
        for (PlaySession* later = current; later != nullptr; later = later->previous_) {
            if (later->previous_ == this) {
                later->previous_ = previous_;
                break;
            }
        }
    }
    // The result screen and the work pushes read the play's facts after the game scene has gone.
    PlaySession& standby = Standby();
    standby.musicScore = musicScore;
    standby.score = score;
    standby.allNote = allNote;
    standby.combo = combo;
    standby.autoPlayUsed = autoPlayUsed;
    standby.playGeneration = playGeneration;
    standby.SongName = SongName;
    standby.NoteTotal = NoteTotal;
}

PlaySession& PlaySession::Standby() {
    std::unique_ptr<PlaySession>& standby = StandbyHolder();
    if (!standby) {
        static const bool resetRegistered = [] {
            SingletonReset::Register(&PlaySession::ResetAll);
            return true;
        }();
        (void)resetRegistered;
        standby = std::make_unique<PlaySession>(StandbyKey{});
    }
    return *standby;
}

PlaySession& PlaySession::Current() {
    return current != nullptr ? *current : Standby();
}

bool PlaySession::IsOpen() {
    return current != nullptr;
}

void PlaySession::ResetAll() {
    StandbyHolder().reset();
}

void PlaySession::ReadSettings() {
    BgDelay = MGSetting::BgDelay();
}

#include "rhythm/MGControlSystem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/base/SingletonReset.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "rhythm/BackgroundWord.h"
#include "rhythm/BasisNote.h"
#include "rhythm/MGSysteam.h"

class MGControlSystemReset {
public:
    MGControlSystemReset() { SingletonReset::Register(&MGControlSystem::ResetStatics); }
};

namespace {

const MGControlSystemReset registerReset;

constexpr size_t ListCapacity = 256;

}  // namespace

void MGControlSystem::ResetStatics() {
    editPlaySpeed_ = 1.0f;
    deltaTimeCorrectValue_ = DefaultCorrectValue;
    frameTime_ = nullptr;
}

MGControlSystem::MGControlSystem() {
    ActiveNoteList.reserve(ListCapacity);
    ActiveFallNoteList.reserve(ListCapacity);
    ActiveBgNoteList.reserve(ListCapacity);
}

void MGControlSystem::SetEditPlaySpeed(float speed) {
    editPlaySpeed_ = speed;
    if (speed > 1.0f)
        deltaTimeCorrectValue_ = DefaultCorrectValue * speed;
}

void MGControlSystem::ResetPlaySpeed() {
    editPlaySpeed_ = 1.0f;
    deltaTimeCorrectValue_ = DefaultCorrectValue;
}

void MGControlSystem::SetFrameTimeSource(FrameTimeSource source) {
    frameTime_ = std::move(source);
}

double MGControlSystem::MusicPosition(const engine::AudioSource& music) {
    return music.IsPlaying() ? music.TimeSeconds() : -1.0;
}

float MGControlSystem::NoteDeltaTimeUpdate(double gameTimer, double BGMPlayerTime) {
    const double dt = frameTime_ ? frameTime_() : static_cast<double>(engine::Time::DeltaTime());
    gameDeltaTime = static_cast<float>(dt);
    MusicLock::Options options;
    options.tolerance = deltaTimeCorrectValue_;
    options.rate = editPlaySpeed_;
    options.lockBetweenJumps = LockToMusic;
    const double step = MusicLock::Step(gameTimer, BGMPlayerTime, dt, options);
    NoteDeltaTime = static_cast<float>(step);
    GameTimer += step;
    GameTimerPos = TimeToPos(static_cast<float>(GameTimer));
    SpeedTrackTimeRateUpdate(static_cast<float>(GameTimer));
    return NoteDeltaTime;
}

int MGControlSystem::LeadInMilliseconds(float lead) {
    if (!(lead > 0.0f))
        return 0;
    return static_cast<int>(std::min(std::trunc(static_cast<double>(lead) * 1000.0), 3600.0 * 1000.0));
}

int MGControlSystem::BeginLeadIn(float wordLead, float fallLead) {
    ResetPlaySpeed();
    MGUpdate = true;
    MGSysteam::Pause = false;
    const float lead = std::max(wordLead, fallLead);
    GameTimer = -static_cast<double>(lead);
    NoteDeltaTime = 0.0f;
    GameTimerPos = TimeToPos(static_cast<float>(GameTimer));
    return LeadInMilliseconds(lead);
}

void MGControlSystem::SpeedTrackPosReset() {
    speedTrack_.Reset(std::span<const GameNoteData>(MGSysteam::SpeedNoteDatas), MGSysteam::FallSpeed);
}

void MGControlSystem::SpeedTrackTimeRateUpdate(float Nowtime) {
    SpeedTrackTimeRate = speedTrack_.RateAt(Nowtime, SpeedTrackTimeRate);
}

float MGControlSystem::TimeToPos(float Nowtime) const {
    return speedTrack_.TimeToPos(Nowtime, MGSysteam::FallSpeed);
}

float MGControlSystem::PosToTime(float Pos) const {
    return speedTrack_.PosToTime(Pos, MGSysteam::FallSpeed);
}

float MGControlSystem::GetFallNotePos(float MusicTime) const {
    if (static_cast<double>(MusicTime) > GameTimer)
        return TimeToPos(MusicTime) - GameTimerPos;
    return static_cast<float>((static_cast<double>(MusicTime) - GameTimer) * MGSysteam::FallSpeed);
}

bool MGControlSystem::CheckCreationFallNote(float MusicTime) const {
    return TimeToPos(MusicTime) - GameTimerPos <= FallCreationDistance;
}

void MGControlSystem::NoteUpdate() {
    if (MGSysteam::Pause || !MGUpdate)
        return;
    auto walk = [](auto& list) {
        for (size_t i = 0; i < list.size();) {
            auto* note = list[i];
            if (note->MyStatus == std::remove_pointer_t<decltype(note)>::Status::Death) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            note->NoteUpdate();
            ++i;
        }
    };
    walk(ActiveNoteList);
    walk(ActiveFallNoteList);
    walk(ActiveBgNoteList);
}

void MGControlSystem::ClearActiveNote() {
    for (size_t i = 0; i < ActiveNoteList.size(); ++i)
        ActiveNoteList[i]->DelNote(-2);
    for (size_t i = 0; i < ActiveFallNoteList.size(); ++i)
        ActiveFallNoteList[i]->DelNote(-2);
    ActiveNoteList.clear();
    ActiveFallNoteList.clear();
}

void MGControlSystem::GameEndClear() {
    GameTimer = 0.0;
    NoteDeltaTime = 0.0f;
    ActiveNoteList.clear();
    ActiveFallNoteList.clear();
    ActiveBgNoteList.clear();
}

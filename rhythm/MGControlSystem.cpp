/*
 * Keeps the song time of a play and answers timing questions from it. Each frame either
 * NoteDeltaTimeUpdate advances GameTimer by the step MusicLock allows or Hold leaves it standing,
 * and both record a pair of backend time and song time. SongTimeAt, LastReading and
 * RealtimeOfSongTime convert between the two time scales from the last two such samples. The
 * position functions pass through the speed track, which SpeedTrackPosReset has to fill from the
 * loaded chart first.
 */
#include "rhythm/MGControlSystem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/base/SingletonReset.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/PlaySession.h"

// Its constructor hands the private ResetStatics to SingletonReset, which is why the clock
// declares it a friend.
class MGControlSystemReset {
public:
    MGControlSystemReset() { SingletonReset::Register(&MGControlSystem::ResetStatics); }
};

namespace {

const MGControlSystemReset registerReset;

}  // namespace

void MGControlSystem::ResetStatics() {
    frameTime_ = nullptr;
}

MGControlSystem& MGControlSystem::Instance() {
    return PlaySession::Current().Clock();
}

float MGControlSystem::EditPlaySpeed() {
    return Instance().editPlaySpeed_;
}

void MGControlSystem::SetEditPlaySpeed(float speed) {
    MGControlSystem& clock = Instance();
    clock.editPlaySpeed_ = speed;
    if (speed > 1.0f)
        clock.deltaTimeCorrectValue_ = DefaultCorrectValue * speed;
}

float MGControlSystem::deltaTimeCorrectValue() {
    return Instance().deltaTimeCorrectValue_;
}

void MGControlSystem::ResetPlaySpeed() {
    MGControlSystem& clock = Instance();
    clock.editPlaySpeed_ = 1.0f;
    clock.deltaTimeCorrectValue_ = DefaultCorrectValue;
}

void MGControlSystem::SetFrameTimeSource(FrameTimeSource source) {
    frameTime_ = std::move(source);
}

std::optional<double> MGControlSystem::MusicPosition(const engine::AudioSource& music) {
    if (!music.IsPlaying())
        return std::nullopt;
    return music.HeardTimeSeconds();
}

void MGControlSystem::Sample() {
    const ClockSample now{engine::Time::RealtimeSinceStartup(), GameTimer};
    // With two samples held, the newer one moves down to slot 0 and the new one takes slot 1;
    // before that the slots simply fill up.
    if (sampleCount_ == 2)
        samples_[0] = samples_[1];
    else
        ++sampleCount_;
    samples_[static_cast<size_t>(sampleCount_ - 1)] = now;
}

float MGControlSystem::NoteDeltaTimeUpdate(double gameTimer, std::optional<double> BGMPlayerTime) {
    // The frame's real length: a frame the loop's cap shortens would leave the clock behind the music.
    const double dt = frameTime_ ? frameTime_() : engine::Time::UncappedDeltaTime();
    gameDeltaTime = static_cast<float>(dt);
    MusicLock::Options options;
    options.tolerance = deltaTimeCorrectValue_;
    options.rate = editPlaySpeed_;
    options.lockBetweenJumps = LockToMusic;
    const double step = MusicLock::Step(gameTimer, BGMPlayerTime, dt, options);
    NoteDeltaTime = static_cast<float>(step);
    // The unrounded double step is added, not the float NoteDeltaTime, so rounding does not pile
    // up over a song. Position, track rate and sample all derive from the advanced clock and
    // therefore come after it.
    GameTimer += step;
    GameTimerPos = TimeToPos(static_cast<float>(GameTimer));
    SpeedTrackTimeRateUpdate(static_cast<float>(GameTimer));
    Sample();
    return NoteDeltaTime;
}

void MGControlSystem::Hold() {
    NoteDeltaTime = 0.0f;
    // GameTimer is unchanged, so this sample repeats the previous song time at a later moment, and
    // input from between the two frames interpolates to that same time.
    Sample();
}

void MGControlSystem::SetTime(double time) {
    GameTimer = time;
    GameTimerPos = TimeToPos(static_cast<float>(GameTimer));
    const ClockSample now{engine::Time::RealtimeSinceStartup(), time};
    // Two equal samples wipe out the history: an event stamped before the jump gets the new time
    // instead of one interpolated across the jump.
    samples_ = {now, now};
    sampleCount_ = 2;
}

double MGControlSystem::SongTimeAt(double realtime) const {
    if (sampleCount_ < 2)
        return GameTimer;
    const ClockSample& first = samples_[0];
    const ClockSample& last = samples_[1];
    if (realtime >= last.realtime)
        return GameTimer;
    double at = first.clock;
    // With samples (10.00, 2.00) and (10.02, 2.02), an event at 10.005 lies a quarter of the way
    // and reads 2.005. The divisor is positive here, because realtime lies strictly between the
    // two samples.
    if (realtime > first.realtime)
        at += (realtime - first.realtime) / (last.realtime - first.realtime) * (last.clock - first.clock);
    // Relative to the last frame, so that a clock set since keeps its offsets.
    return GameTimer + (at - last.clock);
}

MGControlSystem::Reading MGControlSystem::LastReading() const {
    Reading reading;
    reading.songTime = GameTimer;
    reading.realtime = sampleCount_ > 0 ? samples_[static_cast<size_t>(sampleCount_ - 1)].realtime
                                        : engine::Time::RealtimeSinceStartup();
    reading.rate = editPlaySpeed_;
    if (sampleCount_ == 2) {
        const double span = samples_[1].realtime - samples_[0].realtime;
        const double rate = span > 0.0 ? (samples_[1].clock - samples_[0].clock) / span : 0.0;
        // After a hold or SetTime the samples show no progress; the play speed then stands in,
        // which also keeps RealtimeOfSongTime from dividing by a measured zero.
        if (rate > 0.0)
            reading.rate = rate;
    }
    return reading;
}

double MGControlSystem::RealtimeOfSongTime(double songTime) const {
    const Reading reading = LastReading();
    return reading.realtime + (songTime - reading.songTime) / reading.rate;
}

int MGControlSystem::LeadInMilliseconds(float lead) {
    // The negated comparison also turns a lead that is not a number into 0. The cap of one hour
    // below is applied before the cast, so a huge lead cannot overflow the int.
    if (!(lead > 0.0f))
        return 0;
    return static_cast<int>(std::min(std::trunc(static_cast<double>(lead) * 1000.0), 3600.0 * 1000.0));
}

int MGControlSystem::BeginLeadIn(float wordLead, float fallLead) {
    ResetPlaySpeed();
    MGUpdate = true;
    MGSysteam::Pause = false;
    // Leads of 1.5 and 2 put the clock at -2 and return 2000.
    const float lead = std::max(wordLead, fallLead);
    NoteDeltaTime = 0.0f;
    SetTime(-static_cast<double>(lead));
    return LeadInMilliseconds(lead);
}

std::optional<double> MGControlSystem::StartMusicAhead(engine::AudioSource& music, double lead) {
    const double from = music.TimeSeconds();
    const double rate = std::max(static_cast<double>(music.Pitch()), 1e-3);
    // The lead is in song seconds and the source wants real seconds, hence the division here and
    // the multiplication on the way back. At pitch 1.5 a lead of 3 asks for 2 seconds; if the
    // output grants 2.1, the clock is put 3.15 before the music's position.
    const std::optional<double> delay = music.PlayHeardIn(std::max(lead, 0.0) / rate);
    if (!delay)
        return std::nullopt;
    const double ahead = *delay * rate;
    SetTime(from - ahead);
    return ahead;
}

void MGControlSystem::SpeedTrackPosReset() {
    speedTrack_.Reset(std::span<const GameNoteData>(MGSysteam::SpeedNoteDatas()), MGSysteam::FallSpeed);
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
    // A note still to come is placed along the speed track. One already due moves on at the plain
    // FallSpeed: at 180, a note 0.1 seconds late stands at -18.
    if (static_cast<double>(MusicTime) > GameTimer)
        return TimeToPos(MusicTime) - GameTimerPos;
    return static_cast<float>((static_cast<double>(MusicTime) - GameTimer) * MGSysteam::FallSpeed);
}

bool MGControlSystem::CheckCreationFallNote(float MusicTime) const {
    // The limit is a distance on the track, not a time, and has no lower bound, so a negative
    // distance passes too.
    return TimeToPos(MusicTime) - GameTimerPos <= FallCreationDistance;
}

void MGControlSystem::GameEndClear() {
    GameTimer = 0.0;
    NoteDeltaTime = 0.0f;
    sampleCount_ = 0;
}

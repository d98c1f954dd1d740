/*
 * Holds the rules of a play around the current PlaySession: counting judgements, selecting a song,
 * deriving note speeds and taking in a chart. InputTrackData fills the session from a prepared
 * chart and resets the score; after that a changed count passes through SetCount, CalScore and
 * SetAllNote, which raises GameEndEvent once all notes are judged. Retry starts the same chart
 * over, and Reset also empties the note total and the clock. Speed levels come from the
 * preferences and become speeds and lead times in NoteDelayTimeReset.
 */
#include "rhythm/MGSysteam.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/base/SingletonReset.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/MGSetting.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/FloatText.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/ChartPreparation.h"
#include "rhythm/ChartStatistics.h"
#include "rhythm/HoldTicks.h"
#include "rhythm/ISongCatalogue.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGTrackSetting.h"
#include "rhythm/SongLyricsLib.h"

class MGSysteamReset {
public:
    MGSysteamReset() { SingletonReset::Register(&MGSysteam::ResetState); }
};

namespace {

const MGSysteamReset registerReset;

// A stored speed level outside 1 to 7 (a hand-edited store) reads as the default.
float CheckedSpeedLv(float level, const char* key) {
    // A level that is not a number fails both comparisons and so reads as the default as well.
    if (level >= 1.0f && level <= static_cast<float>(MGSysteam::SpeedMaxLv))
        return level;
    engine::Log::Warning(std::string("Preference ") + key + " holds " + engine::FloatText::Format(level) +
                         ", outside 1 to 7; the default 3 is used");
    return PreferenceKeys::DefaultSpeedLv;
}

// Automatic play left on from an earlier play, or touches left unchecked (the developer tool's switch),
// make a play no play of the player's from its start.
bool StartsAutomatic() {
    return MGSetting::AutoPlay || MGSetting::skipCheckTouch;
}

}  // namespace

// Drops the catalogue pointer and the listeners, so that no event reaches an object of an earlier
// run. The counts belong to the play session and are not touched here.
void MGSysteam::ResetState() {
    songCatalogue_ = nullptr;
    for (auto* event : {&ComboClear, &HitNoteSE, &HitNoteSE_Drag, &PauseEvent, &ResumeEvent, &RetryEvent})
        event->Clear();
    ComboSetEvent.Clear();
    HitMidiSE.Clear();
    HitNoteFX.Clear();
    GameEndEvent.Clear();
    BPMRateSetEvent.Clear();
}

// ---- counts, combo and score ----

int MGSysteam::Count(HitGrade grade) {
    const MusicScore& score = musicScore;
    switch (grade) {
        case HitGrade::PerfectPlus:
            return score.Perfect_P;
        case HitGrade::Perfect:
            return score.Perfect;
        case HitGrade::Great:
            return score.Great;
        case HitGrade::Good:
            return score.Good;
        case HitGrade::Miss:
            return score.Miss;
    }
    return 0;
}

void MGSysteam::AddCount(HitGrade grade, int hits) {
    // The new value is the count plus hits and goes through the setter instead of straight into
    // the score.
    const int value = Count(grade) + hits;
    switch (grade) {
        case HitGrade::PerfectPlus:
            SetPerfect_P(value);
            break;
        case HitGrade::Perfect:
            SetPerfect(value);
            break;
        case HitGrade::Great:
            SetGreat(value);
            break;
        case HitGrade::Good:
            SetGood(value);
            break;
        case HitGrade::Miss:
            SetMiss(value);
            break;
    }
}

void MGSysteam::SetCount(int& count, int value) {
    value = std::max(0, value);
    // An unchanged count ends here, so the score is not worked out again and the end of play is
    // not checked. Negative values have become 0 by now.
    if (value == count)
        return;
    count = value;
    CalScore();
}

void MGSysteam::CalScore() {
    PlaySession& play = PlaySession::Current();
    // The score is stored before SetAllNote, because that call may raise GameEndEvent and its
    // listeners should find the final score.
    play.score = play.musicScore.TotolScore();
    SetAllNote(play.musicScore.NowNoteTotal());
}

void MGSysteam::SetAllNote(int value) {
    PlaySession& play = PlaySession::Current();
    value = std::max(0, value);
    // Stops a recalculation that leaves the number of judged notes alone from ending the play a
    // second time. In a chart of 500 notes the event is raised when the number changes from 499 to
    // 500.
    if (value == play.allNote)
        return;
    play.allNote = value;
    if (value < play.musicScore.NoteTotal())
        return;
    GameEndEvent.Invoke(PlayResult());
}

// Grades the finished play: 3 when all notes are perfect of either sort, 2 when none was missed, 1
// otherwise. Of 100 notes, 90 perfect and 10 great give 2; 99 perfect and one miss give 1.
int MGSysteam::PlayResult() {
    MusicScore& score = musicScore;
    const int total = score.NoteTotal();
    const int perfect = score.Perfect_P + score.Perfect;
    if (perfect >= total)
        return 3;
    if (perfect + score.Great + score.Good >= total)
        return 2;
    return 1;
}

void MGSysteam::SetCombo(int value) {
    PlaySession& play = PlaySession::Current();
    // Raised before the combo is overwritten, so listeners can still read the length of the broken
    // combo. A miss at combo 0 raises nothing.
    if (value == 0 && play.combo != 0)
        ComboClear.Invoke();
    play.combo = value;
    play.musicScore.MaxCombo = std::max(play.musicScore.MaxCombo, value);
}

void MGSysteam::ComboStep(HitGrade grade) {
    SetCombo(grade == HitGrade::Miss ? 0 : Combo() + 1);
}

void MGSysteam::BaseScoreReset(int NoteCount) {
    // The fields are written directly, not through SetCombo or SetAllNote, so clearing the
    // previous play raises neither ComboClear nor GameEndEvent.
    PlaySession& play = PlaySession::Current();
    play.musicScore = MusicScore(NoteCount);
    play.combo = 0;
    play.score = 0.0f;
    play.allNote = 0;
    play.autoPlayUsed = StartsAutomatic();
}

void MGSysteam::SetBPMRate(float rate) {
    PlaySession::Current().bpmRate = rate;
    BPMRateSetEvent.Invoke(rate);
}

void MGSysteam::Retry() {
    PlaySession& play = PlaySession::Current();
    play.NowGameStatus = GameStatus::Ready;
    // Read out first, since the next line replaces the score object that holds it; the retried
    // play needs the same total.
    const int total = play.musicScore.StoredNoteTotal();
    play.musicScore = MusicScore(total);
    play.combo = 0;
    play.score = 0.0f;
    play.allNote = 0;
    play.autoPlayUsed = StartsAutomatic();
    // Sets this attempt apart from the one before, whose number can no longer match.
    ++play.playGeneration;
    MGControlSystem::ResetPlaySpeed();
    SetBPMRate(1.0f);
}

void MGSysteam::Reset() {
    Retry();
    Pause = true;
    // Has to follow Retry, which carries the old total over into the new score. The chart's note
    // lists stay in the session.
    musicScore->SetNoteTotal(0);
    TasksMode = GameTasksMode::None;
    MGControlSystem::Instance().GameEndClear();
}

// ---- selection ----

void MGSysteam::SetSongID(int id) {
    SongID = id;
    PreferenceSystem::SetLastSongID(id);
}

void MGSysteam::SaveDifficulty() {
    PreferenceSystem::SetLastDifficulty(Difficulty);
}

// Restores the stored selection and keeps it only if the catalogue has the song, the difficulty
// shows songs and the song is among them. In the other cases a warning is logged and the catalogue
// chooses a default song. Values missing from the store leave the present selection in place.
void MGSysteam::SongIDReset() {
    SongID = PreferenceSystem::Store().GetInt(PreferenceKeys::LastSongID, SongID);
    Difficulty = PreferenceSystem::Store().GetInt(PreferenceKeys::LastDifficulty, Difficulty);
    if (songCatalogue_ == nullptr) {
        engine::Log::Warning("No song catalogue is installed; the stored selection is taken as it is");
        return;
    }
    if (!songCatalogue_->HasSong(SongID)) {
        engine::Log::Warning(SongIdMissingWarning);
    } else if (songCatalogue_->ShownCount(Difficulty) == 0) {
        engine::Log::Warning(EmptyDifficultyWarning);
        // Must be set before SetToDefSongId, which picks from the shown list of the present
        // Difficulty.
        Difficulty = 2;
    } else if (songCatalogue_->CheckSongId()) {
        return;
    } else {
        engine::Log::Warning(SongNotSelectableWarning);
    }
    songCatalogue_->SetToDefSongId();
}

// Steps through the unlocked list in one direction, wrapping at both ends, until it meets a song
// playable at this difficulty. The selection changes only on success, and unlike SetSongID it is
// not written to the preferences.
bool MGSysteam::NextSong(bool add) {
    engine::Log::Message("SortingID:" + std::to_string(SortingID));
    if (songCatalogue_ == nullptr)
        return false;
    const int count = songCatalogue_->UnlockedCount(Difficulty);
    if (count <= 0)
        return false;
    const int start = SortingID;
    int position = start;
    // The step limit matters when SortingID lies outside the list, as the search then never
    // returns to its start. With 5 songs and a start of 9, stepping forward tries 0, 1, 2, 3, 4
    // and gives up.
    for (int step = 0; step < count; ++step) {
        position += add ? 1 : -1;
        if (position < 0)
            position = count - 1;
        else if (position >= count)
            position = 0;
        if (position == start)
            break;
        if (songCatalogue_->IsChartUnlocked(songCatalogue_->UnlockedSongId(Difficulty, position),
                                            Difficulty)) {
            SortingID = position;
            SongID = songCatalogue_->UnlockedSongId(Difficulty, position);
            return true;
        }
    }
    SortingID = start;
    return false;
}

// ---- speed levels and leads ----

float MGSysteam::WordSpeedLv() {
    return CheckedSpeedLv(PreferenceSystem::WordSpeedLv(), PreferenceKeys::WordSpeedLv);
}

void MGSysteam::SetWordSpeedLv(float level) {
    PreferenceSystem::SetWordSpeedLv(level);
    // The level is read back through the check, so a stored value out of range takes effect as the
    // default.
    WordSpeedSet(WordSpeedLv());
}

float MGSysteam::FallSpeedLv() {
    return CheckedSpeedLv(PreferenceSystem::FallSpeedLv(), PreferenceKeys::FallSpeedLv);
}

void MGSysteam::SetFallSpeedLv(float level) {
    PreferenceSystem::SetFallSpeedLv(level);
    NoteDelayTimeReset();
}

void MGSysteam::NoteDelayTimeReset() {
    // The session takes in its settings before the speeds are derived. Falling and word notes each
    // have a level of their own, while the down and edit-down speeds share SpeedLv.
    PlaySession::Current().ReadSettings();
    FallSpeedSet(FallSpeedLv());
    WordSpeedSet(WordSpeedLv());
    DownSpeedSet(static_cast<float>(SpeedLv));
    EditDownSpeedSet(static_cast<float>(SpeedLv));
}

void MGSysteam::FallSpeedSet(float Lv) {
    // Level 3 gives a speed of 180 and a fall of 200 / 180, about 1.11 seconds. The 200 equals
    // MGControlSystem::FallCreationDistance, so the two have to change together, or notes would be
    // made too early or too late for their lead.
    FallSpeed = 40.0f * Lv + 60.0f;
    FallNoteTime = 200.0f / FallSpeed;
}

void MGSysteam::WordSpeedSet(float Lv) {
    // Higher levels shorten the time: level 1 gives 1.5 seconds, level 3 about 0.83 and level 7
    // about 0.44.
    WordNoteTime = 15.0f / (4.0f * Lv + 6.0f);
}

void MGSysteam::DownSpeedSet(float Lv) {
    // Level 3 gives a speed of 100 and 2.5 seconds for the distance of 250; EditDownSpeedSet uses
    // the same formula for its own pair of values.
    DownSpeed = 20.0f * Lv + 40.0f;
    DownNoteTime = 250.0f / DownSpeed;
}

void MGSysteam::EditDownSpeedSet(float Lv) {
    EditDown_Speed = 20.0f * Lv + 40.0f;
    EditDownNoteTime = 250.0f / EditDown_Speed;
}

float MGSysteam::NoteDelayTime(NoteMoveType type) {
    switch (type) {
        case NoteMoveType::Down:
            return DownNoteTime;
        case NoteMoveType::EditDown:
            return EditDownNoteTime;
        case NoteMoveType::WordNote:
            return WordNoteTime;
        case NoteMoveType::FallNote:
            return FallNoteTime;
    }
    // Reached only by a value outside the enumeration.
    return 1.0f;
}

float MGSysteam::WordLead() {
    // With word level 3 and a BgDelay of 0.5 the lead is about 1.33 seconds.
    return NoteDelayTime(NoteMoveType::WordNote) + PlaySession::Current().BgDelay;
}

float MGSysteam::FallLead() {
    return NoteDelayTime(NoteMoveType::FallNote) + PlaySession::Current().BgDelay;
}

// ---- chart ----

bool MGSysteam::InputTrackData(int SId, BRIMTrackData track) {
    ChartPreparation::Lyrics lyrics;
    // Lyrics are handed over only when the language is Simplified Chinese; otherwise both pointers
    // keep their defaults.
    if (LocalizationManager::Language() == SystemLanguage::ChineseSimplified) {
        lyrics.A = &SongLyricsLib::GetLyricsData(SId);
        lyrics.B = &SongLyricsLib::GetLyricsDataB(SId);
    }
    ChartPreparation::Result prepared = ChartPreparation::Prepare(track, lyrics);
    // Refusing here, before the session is touched, leaves the chart and score of the previous
    // play whole.
    if (prepared.noteTotal <= 0) {
        engine::Log::Warning("The chart of song " + std::to_string(SId) +
                             " has no judgeable note and is not played");
        return false;
    }
    PlaySession& play = PlaySession::Current();
    // The track may be moved away only now, after Prepare has worked on it; from here on it is
    // read through Nowtrack, as the BPM below is.
    play.Nowtrack = std::make_shared<const BRIMTrackData>(std::move(track));
    MGTrackSetting::SetLayout(std::move(prepared.layout));
    play.BPM = play.Nowtrack->BPM;
    play.GameNoteDatas = std::move(prepared.play);
    play.SpeedNoteDatas = std::move(prepared.speed);
    play.BPMNoteDatas = std::move(prepared.bpm);
    play.NoteTotal = prepared.noteTotal;
    engine::Log::Message("bpm" + engine::FloatText::Format(play.BPM));
    engine::Log::Message("NoteTotal:" + std::to_string(play.NoteTotal));
    // Comes last because the new score is built on the total just stored.
    BaseScoreReset(play.NoteTotal);
    return true;
}

ChartLoadStatus MGSysteam::LoadChart(int songId, int mode, int difficulty) {
    BRIMTrack::Loaded loaded = BRIMTrack::LoadResources("", songId, mode, difficulty);
    // A missing chart is reported apart from one that was found but gave no track. Refused means
    // that the track was read but has no judgeable note.
    if (loaded.failure == BRIMTrack::LoadFailure::Missing)
        return ChartLoadStatus::Missing;
    if (!loaded.track)
        return ChartLoadStatus::Unreadable;
    return InputTrackData(songId, std::move(*loaded.track)) ? ChartLoadStatus::Loaded
                                                            : ChartLoadStatus::Refused;
}

int MGSysteam::GetHoldNoteCount(float NoteTime, float HoldTime) {
    const PlaySession& play = PlaySession::Current();
    // Takes the same BPM and BPM changes as GetHoldNoteTime, so the count and the offsets of a
    // hold rest on the same data.
    return HoldTicks::Count(NoteTime, HoldTime, play.BPM, std::span<const GameNoteData>(play.BPMNoteDatas));
}

std::vector<float> MGSysteam::GetHoldNoteTime(float NoteTime, float HoldTime) {
    std::vector<float> offsets;
    GetHoldNoteTime(NoteTime, HoldTime, offsets);
    return offsets;
}

// Writes into the caller's vector, which lets a caller asking often reuse its storage; the
// overload above returns a new one.
void MGSysteam::GetHoldNoteTime(float NoteTime, float HoldTime, std::vector<float>& offsets) {
    const PlaySession& play = PlaySession::Current();
    HoldTicks::Offsets(NoteTime, HoldTime, play.BPM, std::span<const GameNoteData>(play.BPMNoteDatas),
                       offsets);
}

void MGSysteam::CalNoteTotal() {
    PlaySession& play = PlaySession::Current();
    // Counts again from the session's present notes and the installed layout. Only the session's
    // NoteTotal changes; the running score keeps its own total until BaseScoreReset is given the
    // new one.
    play.NoteTotal = ChartPreparation::NoteTotalOf(play.GameNoteDatas, MGTrackSetting::Layout(), play.BPM,
                                                   play.BPMNoteDatas);
    engine::Log::Message("bpm" + engine::FloatText::Format(play.BPM));
    engine::Log::Message("NoteTotal:" + std::to_string(play.NoteTotal));
}

std::array<float, 11> MGSysteam::TrackStat(const BRIMTrackData& track) {
    return ChartStatistics::TrackStat(track);
}

float MGSysteam::CalDiff(const std::array<float, 11>& stats) {
    return ChartStatistics::CalDiff(stats);
}

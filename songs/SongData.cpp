/*
 * Turns one song-sheet row into the answers the catalogue works with: chart levels, unlock state,
 * coin prices and recorded results. The constructor settles the levels once, from the sheet or by
 * estimate, and a level below 0 marks a chart that does not exist, which the open, show and rating
 * queries test first. Unlock answers are not stored but worked out at each call from the row's
 * type and codes and from the owner that SongLib holds.
 */
#include "songs/SongData.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/localization/LocalizationManager.h"
#include "rhythm/BRIMTrack.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/ISongOwnership.h"
#include "songs/SongLib.h"
#include "songs/SongRecordManager.h"

namespace {

// A true answer makes Diff - 1 a valid index into the five-element arrays.
bool InChart(int Diff) {
    return Diff >= 1 && Diff <= SongData::ChartCount;
}

float FractionOf(float value) {
    return value - std::trunc(value);
}

}  // namespace

SongData::SongData(std::shared_ptr<const SongSheet> row) : Sdata(std::move(row)) {
    // The id has to be set before SetDifficulties, which loads charts by it. The row is read at
    // once, so it must not be null.
    SongID = Sdata->Id;
    SetDifficulties(nullptr);
    songRecord = SongRecord(SongID);
}

SongData::SongData(std::shared_ptr<const SongSheet> row,
                   const std::array<const BRIMTrackData*, ChartCount>& charts)
    : Sdata(std::move(row)) {
    SongID = Sdata->Id;
    SetDifficulties(&charts);
    songRecord = SongRecord(SongID);
}

// Null charts means that a chart with the sheet value 0 is loaded from the resources; with an
// array given, nothing is loaded.
void SongData::SetDifficulties(const std::array<const BRIMTrackData*, ChartCount>* charts) {
    const std::array<float, ChartCount> values{Sdata->Diff1, Sdata->Diff2, Sdata->Diff3, Sdata->Diff4,
                                               Sdata->Diff5};
    for (size_t i = 0; i < values.size(); ++i) {
        _DifficultyValue[i] = values[i];
        // A sheet value keeps its fraction, which doubles as the plus mark: 7.75 leaves 0.75 and
        // gets the plus, 7.5 does not.
        DifficultyPlus[i] = std::fmod(values[i], 1.0f) >= PlusFloat;
        // Exactly 0 asks for an estimate; a negative sheet value stays as it is and leaves the
        // chart absent.
        if (values[i] != 0.0f)
            continue;
        // Owns the chart that the pointer below refers to, so it has to live until CalStar has
        // read it.
        std::optional<BRIMTrackData> loaded;
        const BRIMTrackData* chart = nullptr;
        if (charts != nullptr) {
            chart = (*charts)[i];
        } else {
            loaded = BRIMTrack::LoadResourcesJSONTracks("", SongID, 1, static_cast<int>(i) + 1);
            chart = loaded ? &*loaded : nullptr;
        }
        if (chart == nullptr) {
            _DifficultyValue[i] = -1.0f;
            DifficultyPlus[i] = false;
            continue;
        }
        const float estimate = 2.0f * CalStar(*chart);
        // A chart too short to measure has the estimate 0: it exists at level 0.
        const float stored = std::isfinite(estimate) ? estimate : 0.0f;
        // An estimate is stored without its fraction, which survives as the plus alone: a CalStar
        // of 3.875 gives 7.75, stored as 7 with the plus. A chart without notes gives -2 and so
        // counts as absent.
        _DifficultyValue[i] = std::trunc(stored);
        DifficultyPlus[i] = FractionOf(stored) >= EstimatePlusFloat;
    }
}

// ---- the row

std::string SongData::TagName() const {
    const int tag = Tag();
    std::string key = "Def";
    // The event key is negated in long long because the smallest int has no positive counterpart
    // in int.
    if (tag > 0)
        key = "Story" + std::to_string(tag);
    else if (tag < 0)
        key = "Event" + std::to_string(-static_cast<long long>(tag));
    return LocalizationManager::GetTranslation(LocalizationTable::TagName, key);
}

std::string SongData::Lyrics() const {
    if (!LyricsData)
        return {};
    if (LocalizationManager::Language() == SystemLanguage::ChineseSimplified)
        return LyricsData->Lyricscn;
    return LyricsData->Lyrics;
}

// The reference points into the row and is valid only while that row lives. A difficulty outside 2
// to 5 gets the first designer.
const std::string& SongData::LevelDesignName(int /*Diff*/) const {
    switch (MGSysteam::Difficulty) {
        case 2:
            return Sdata->Notesdesigner2;
        case 3:
            return Sdata->Notesdesigner3;
        case 4:
            return Sdata->Notesdesigner4;
        case 5:
            return Sdata->Notesdesigner5;
        default:
            return Sdata->Notesdesigner1;
    }
}

// ---- difficulty and unlocks

float SongData::DifficultyValue(int index) const {
    // The same answer as for an absent chart, so callers need one test only: below 0.
    if (index < 0 || index >= ChartCount)
        return -1.0f;
    return _DifficultyValue[static_cast<size_t>(index)];
}

std::string SongData::DifficultyString(int index) const {
    if (index < 0 || index >= ChartCount)
        return "-1";
    // Cuts the fraction instead of rounding: 7.75 reads 7, and the plus has to come from IsPlus.
    return std::to_string(static_cast<long long>(std::trunc(_DifficultyValue[static_cast<size_t>(index)])));
}

float SongData::NowDifficultyValue() const {
    return DifficultyValue(MGSysteam::Difficulty - 1);
}

std::string SongData::NowDifficultyString() const {
    return DifficultyString(MGSysteam::Difficulty - 1);
}

// SongLib::ResetSorting lists songs of these types even while they are locked; a locked song of
// another type is left out.
bool SongData::isDefaultSong() const {
    const int type = UnlockType();
    return type == 0 || type == 1 || type == 3 || type == 4;
}

bool SongData::isUnlocked() const {
    const int type = UnlockType();
    // Tested before Songtest, so that answer cannot open a song marked as not open.
    if (type == UnlockType_NotOpen)
        return false;
    const ISongOwnership& owner = SongLib::Ownership();
    if (owner.Songtest())
        return true;
    switch (type) {
        case 0:
            return true;
        case 3:
        case 4:
            // A value shorter than four characters is not asked about as an event. Without the
            // event, owning the song itself still unlocks it.
            if (UnlockValue().size() >= 4 && owner.Have_EventUnlock(UnlockValue()))
                return true;
            return owner.Have_SongUnlock(SongID);
        default:
            return owner.Have_SongUnlock(SongID);
    }
}

const std::string& SongData::ChartCode(int Diff) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::string none;
    switch (Diff) {
        case 2:
            return Sdata->D2unlock;
        case 3:
            return Sdata->D3unlock;
        case 4:
            return Sdata->D4unlock;
        case 5:
            return Sdata->D5unlock;
        default:
            return none;
    }
}

// Asks whether the chart is offered at all, not whether the player has it: a coin-locked chart is
// open, one with the code "-1" is not.
bool SongData::isChartOpen(int Diff) const {
    if (!InChart(Diff) || _DifficultyValue[static_cast<size_t>(Diff - 1)] < 0.0f)
        return false;
    return Diff == 1 || ChartCode(Diff) != "-1";
}

// The order of the tests is part of the rule, as each code is settled by the first that fits.
// NeedUnlocked matters only for coin codes: an unowned "C3" is shown when it is false and hidden
// when it is true.
bool SongData::isChartShow(int Diff, bool NeedUnlocked) const {
    if (!InChart(Diff) || _DifficultyValue[static_cast<size_t>(Diff - 1)] < 0.0f)
        return false;
    if (Diff == 1)
        return true;
    const std::string& code = ChartCode(Diff);
    const ISongOwnership& owner = SongLib::Ownership();
    if (owner.Songtest())
        return code != "-1";
    if (code == "-1")
        return false;
    if (code == "0")
        return true;
    // Settled by the map unlock alone, so this has to return before the general ownership test
    // below.
    if (code == "2")
        return owner.Have_ChartUnlockMap(SongID, Diff);
    // Comes before the coin and event forms, so an owned chart shows whatever NeedUnlocked says.
    if (owner.Have_ChartUnlock(SongID, Diff))
        return true;
    if (code.size() >= 2 && code[0] == 'C')
        return !NeedUnlocked;
    // At least three characters must follow the prefix: "EU_abc" asks for the event "abc".
    if (code.size() >= 6 && code.starts_with("EU_"))
        return owner.Have_EventUnlock(code.substr(3));
    return false;
}

std::string SongData::GetChartUnlockEvent(int Diff) const {
    if (Diff < 2 || Diff > ChartCount)
        return {};
    const std::string& code = ChartCode(Diff);
    if (code.starts_with("EU_") && code.size() > 5)
        return code.substr(3);
    // Any other code comes back as it stands, so a caller can also receive "0" or "C3" here.
    return code;
}

int SongData::GetChartUnlockLv(int Diff) const {
    if (Diff < 2 || Diff > ChartCount)
        return -1;
    const std::string& code = ChartCode(Diff);
    if (code.empty() || code[0] != 'C')
        return -1;
    int level = -1;
    const char* first = code.data() + 1;
    const char* last = code.data() + code.size();
    const auto [end, error] = std::from_chars(first, last, level);
    // All the text after the C must be one number that fits an int: "C3" gives 3, while "C", "C3x"
    // and an overflowing number give -1.
    if (error != std::errc() || end != last)
        return -1;
    return level;
}

int SongData::GetChartUnlockCoin(int Diff) const {
    const int level = GetChartUnlockLv(Diff);
    // "C3" costs 100 and "C9" costs 1000; "C10" lies past the table and has no price.
    if (level < 0 || level >= static_cast<int>(ChartUnlockValue.size()))
        return -1;
    return ChartUnlockValue[static_cast<size_t>(level)];
}

// ---- charts and records

void SongData::LoadTrackDate(int mode, int Diff) const {
    MGSysteam::LoadChart(SongID, mode, Diff);
}

int SongData::GetRank(int Diff) const {
    if (!InChart(Diff))
        return 0;
    return MusicScore::CalRank(static_cast<float>(songRecord.Score()[static_cast<size_t>(Diff - 1)]));
}

int SongData::GetFullcombo(int Diff) const {
    if (!InChart(Diff))
        return 0;
    const int tag = songRecord.PlayTag()[static_cast<size_t>(Diff - 1)];
    if (tag == 2)
        return 1;
    if (tag >= 3)
        return 2;
    return 0;
}

float SongData::GetRating(int Diff) const {
    if (!InChart(Diff))
        return 0.0f;
    const float value = _DifficultyValue[static_cast<size_t>(Diff - 1)];
    // Keeps the negative mark of an absent chart out of the rating formula.
    if (value < 0.0f)
        return 0.0f;
    return MusicScore::CalRating(static_cast<float>(songRecord.Score()[static_cast<size_t>(Diff - 1)]),
                                 value);
}

bool SongData::ResultSave(MusicScore& musicScore, int diff) {
    return songRecord.ResultSave(musicScore, diff);
}

void SongData::ClearRecord() {
    songRecord = SongRecord(SongID, false);
    SongRecordManager::SaveSongLibRecord();
}

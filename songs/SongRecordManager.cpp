/*
 * Loads and stores the song-record document and computes the player rating from it. The rating
 * adds a best table of up to 30 chart ratings to the 10 highest recent ratings and divides the sum
 * by 40. UpdateHighestRating rebuilds the table from the catalogue; a finished play enters at
 * UploadHighestRatingTop, which feeds the recent list, then the table, and ends in
 * UpdateNowRating. All state is static, and changes stay in memory until SaveSongLibRecord writes
 * them.
 */
#include "songs/SongRecordManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/Preferences.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"

namespace {

std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// The kept copy lies in the preference file's directory, with the preference key as its base name.
engine::KeptAsideResult KeepAside(const std::string& text) {
    const std::filesystem::path base =
        PreferenceSystem::Store().FilePath().parent_path() / PreferenceKeys::SongLibRecord;
    return engine::KeptAside::Keep(base, text);
}

}  // namespace

// The function-local static registers the hook on the first call and makes later calls free, so
// each entry point can call this without adding a second hook.
void SongRecordManager::EnsureResetHook() {
    static const bool registered = [] {
        engine::FrameHooks::AddResetHook([] { SongRecordManager::Reset(); });
        return true;
    }();
    (void)registered;
}

// ---- the document

void SongRecordManager::initialization() {
    EnsureResetHook();
    if (Isinitialized)
        return;
    LoadSongLibRecord();
    // Set whatever the load found, so an empty or unreadable store is not read again by this
    // method until Reset clears the flag.
    Isinitialized = true;
}

void SongRecordManager::LoadSongLibRecord() {
    EnsureResetHook();
    const std::string text = PreferenceSystem::SongLibRecordFile();
    // Cleared before the checks, so each early return below leaves a new document and not the one
    // held before.
    songLibRecord_ = SongLibRecord{};
    if (text.empty()) {
        engine::Log::Message(EmptyStoreLog);
        return;
    }
    SongLibRecordJson::ReadResult read = SongLibRecordJson::Read(text, SongLibRecordJson::Mode::Lenient);
    if (read.status == SongLibRecordJson::Status::Empty)
        return;
    if (read.status == SongLibRecordJson::Status::Invalid) {
        // Kept before returning, because the next SaveSongLibRecord overwrites the stored text
        // with the new document.
        const engine::KeptAsideResult kept = KeepAside(text);
        engine::Log::Warning(std::string(BadStoreWarning) + ": " + read.error +
                             "; a new document is started (" +
                             (kept ? "the old text is kept as " + kept.path.string()
                                   : "the old text could not be kept aside: " + kept.error) +
                             ")");
        return;
    }
    if (!read.problems.empty()) {
        for (const std::string& problem : read.problems)
            engine::Log::Warning(std::string(BadStoreWarning) + ": " + problem + " (the default is kept)");
        // The readable part is still used below, but a later save writes only that part, so the
        // full text is put aside first.
        const engine::KeptAsideResult kept = KeepAside(text);
        engine::Log::Warning(kept ? "The song records as stored are kept as " + kept.path.string()
                                  : "The song records as stored could not be kept aside: " + kept.error);
    }
    songLibRecord_ = std::move(read.record);
}

std::string SongRecordManager::GetSongLibRecordString() {
    return SongLibRecordJson::Write(songLibRecord_);
}

void SongRecordManager::SaveSongLibRecord() {
    PreferenceSystem::SetSongLibRecordFile(GetSongLibRecordString());
}

void SongRecordManager::DeleteSongLibRecord() {
    PreferenceSystem::DeleteSongLibRecord();
}

void SongRecordManager::SetHighestRating(float value) {
    if (value > songLibRecord_.HighestRating)
        songLibRecord_.HighestRating = value;
}

engine::Event<>& SongRecordManager::RatingUpdateEvent() {
    static engine::Event<> event;
    return event;
}

// ---- the rating

std::string SongRecordManager::RatingKey(int songId, int difficulty) {
    // Difficulties 1 to 3 share the plain id and so one table entry per song: song 12 gives "12"
    // for 1, 2 and 3, "12M" for 4 and "12S" for 5.
    std::string key = std::to_string(songId);
    if (difficulty == 4)
        key += "M";
    else if (difficulty == 5)
        key += "S";
    return key;
}

// Finds the smallest entry by a full scan. A minRating of 0 means that none is chosen yet, which
// works because AddHighestRatingTop admits only ratings above 0.
void SongRecordManager::ResetMinRating() {
    minRating = 0.0f;
    minRatingKey.clear();
    for (const auto& [key, value] : bestTable_) {
        if (value < minRating || minRating == 0.0f) {
            minRating = value;
            minRatingKey = key;
        }
    }
}

// Does not look for an existing entry with the same key, so callers must rule that out:
// UpdateHighestRating starts from an empty table and UploadHighestRatingTop searches first.
void SongRecordManager::AddHighestRatingTop(int songId, int difficulty, float rating) {
    if (rating <= 0.0f)
        return;
    const std::string key = RatingKey(songId, difficulty);
    if (static_cast<int>(bestTable_.size()) < RatingTopCount) {
        bestTable_.emplace_back(key, rating);
        if (rating < minRating || minRating == 0.0f) {
            minRating = rating;
            minRatingKey = key;
        }
        return;
    }
    // In a full table a tie does not displace: with a minimum of 8.5, another 8.5 is dropped and
    // 8.6 takes the slot.
    if (rating <= minRating)
        return;
    // The new entry takes the place of the smallest one.
    for (auto& entry : bestTable_) {
        if (entry.first == minRatingKey) {
            entry = {key, rating};
            break;
        }
    }
    // The old minimum has just left the table, and the new one may be any entry, so it has to be
    // searched for.
    ResetMinRating();
}

void SongRecordManager::UpdateHighestRating() {
    bestTable_.clear();
    minRating = 0.0f;
    minRatingKey.clear();
    for (const std::shared_ptr<SongData>& song : SongLib::Songs()) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen)
            continue;
        // Difficulties 1 to 3 compete for one entry: ratings 7.1, 8.4 and 8.0 add 8.4 once, while
        // difficulties 4 and 5 each add their own.
        float bestOfThree = 0.0f;
        for (int difficulty = 1; difficulty <= SongData::ChartCount; ++difficulty) {
            if (song->DifficultyValue(difficulty - 1) < 0.0f)
                continue;
            const float rating = song->GetRating(difficulty);
            if (difficulty >= 4)
                AddHighestRatingTop(song->SongID, difficulty, rating);
            else
                bestOfThree = std::max(bestOfThree, rating);
        }
        // The 1 only selects the plain key, whichever of the three charts was best. A song without
        // a rating passes 0 here and is refused.
        AddHighestRatingTop(song->SongID, 1, bestOfThree);
    }
    UpdateNowRating();
    UpdateNewRatingMin();
}

float SongRecordManager::UpdateNowRating() {
    float bestSum = 0.0f;
    for (const auto& entry : bestTable_)
        bestSum += entry.second;
    // Sorts a copy, because NewRatingIndex addresses slots of the stored list and sorting that
    // would change which entry is replaced next.
    std::vector<float> recent = songLibRecord_.NewRatingTop;
    std::sort(recent.begin(), recent.end(), std::greater<float>());
    float sum = bestSum;
    for (size_t i = 0; i < recent.size() && i < static_cast<size_t>(RecentCounted); ++i)
        sum += recent[i];
    // The divisor is fixed, so missing entries count as 0: 30 best and 10 recent ratings of 10.0
    // give 400 / 40 = 10.0, but 20 best ratings of 10.0 alone give 5.0.
    NowRating = sum / RatingDivisor;
    SetHighestRating(NowRating);
    LogRating(bestSum);
    // Raised after NowRating and HighestRating are set, so handlers read the new values.
    RatingUpdateEvent().Invoke();
    return NowRating;
}

void SongRecordManager::LogRating(float bestSum) {
    std::string table = "===單曲Rating前" + std::to_string(bestTable_.size()) + "名===";
    for (const auto& [key, value] : bestTable_)
        table += "|" + key + "-" + TwoDecimals(value);
    engine::Log::Message(table);
    engine::Log::Message("單曲Rating累積:" + TwoDecimals(bestSum));
    std::vector<float> sorted = songLibRecord_.NewRatingTop;
    std::sort(sorted.begin(), sorted.end(), std::greater<float>());
    std::string counted = "===最近(30首)Rating===排列後:";
    for (size_t i = 0; i < sorted.size() && i < static_cast<size_t>(RecentCounted); ++i)
        counted += TwoDecimals(sorted[i]) + ",";
    engine::Log::Message(counted);
    std::string all = "未排列:";
    for (float value : songLibRecord_.NewRatingTop)
        all += TwoDecimals(value) + ",";
    engine::Log::Message(all);
    engine::Log::Message("NewRatingIndex" + std::to_string(songLibRecord_.NewRatingIndex) + " NowRating" +
                         TwoDecimals(NowRating));
}

void SongRecordManager::UpdateNewRatingMin() {
    const std::vector<float>& recent = songLibRecord_.NewRatingTop;
    // With fewer than two entries NewRatingMin keeps its former value.
    if (recent.size() >= 2)
        NewRatingMin = *std::min_element(recent.begin(), recent.end());
}

// Puts one play into the recent list. A list that is not full takes any play; a full one replaces
// its lowest entry for a high score, or the next slot in turn for other scores.
void SongRecordManager::NewTopUpload(float rating, int score) {
    std::vector<float>& recent = songLibRecord_.NewRatingTop;
    const bool full = static_cast<int>(recent.size()) >= RatingTopCount;
    // With NowRating at 10.0 and a full list, a rating of 5.9 is ignored and 6.0 still goes on.
    if (full && rating < NowRating - 4.0f)
        return;
    if (!full) {
        songLibRecord_.NewRatingIndex += 1;
        recent.push_back(rating);
    } else if (score >= RatingSafeScore) {
        // From this score up a play can only raise the list: it must beat the lowest entry, and
        // NewRatingIndex stays as it is.
        if (rating <= NewRatingMin)
            return;
        // Exact float comparison works because NewRatingMin is copied from the list. It can be
        // stale after a load, so a miss recomputes it and searches once more.
        auto equal = std::find(recent.begin(), recent.end(), NewRatingMin);
        if (equal == recent.end()) {
            UpdateNewRatingMin();
            equal = std::find(recent.begin(), recent.end(), NewRatingMin);
            if (equal == recent.end())
                return;
        }
        *equal = rating;
    } else {
        // Here the new rating may be lower than the one it replaces. An index of 44 becomes 45 and
        // writes slot 45 % 30 = 15.
        songLibRecord_.NewRatingIndex += 1;
        recent[static_cast<size_t>(songLibRecord_.NewRatingIndex % RatingTopCount)] = rating;
    }
    UpdateNewRatingMin();
}

void SongRecordManager::UploadHighestRatingTop(int songId, int difficulty, float rating, int score) {
    if (rating <= 0.0f)
        return;
    // NowRating is refreshed only at the end, so this step tests the play against the rating from
    // before it.
    NewTopUpload(rating, score);
    const std::string key = RatingKey(songId, difficulty);
    auto found = std::find_if(bestTable_.begin(), bestTable_.end(),
                              [&](const auto& entry) { return entry.first == key; });
    if (found == bestTable_.end()) {
        AddHighestRatingTop(songId, difficulty, rating);
    } else if (rating > found->second) {
        // An entry only rises. If it was the minimum, another entry may now be smaller, so the
        // minimum is searched again.
        found->second = rating;
        if (key == minRatingKey)
            ResetMinRating();
    }
    UpdateNowRating();
}

void SongRecordManager::Reset() {
    Isinitialized = false;
    songLibRecord_ = SongLibRecord{};
    bestTable_.clear();
    NowRating = 0.0f;
    NewRatingMin = 0.0f;
    minRating = 0.0f;
    minRatingKey.clear();
    MaxChartCount = 0;
    MaxTotalScore = 0;
    UnlockedTotalScore = 0;
    UnlockedChartCount = {};
    TotalScore = {};
    TotalClear = {};
    TotalS = {};
    TotalFullCombo = {};
    TotalFullPerfect = {};
    TotalTP = {};
    RankStats = {};
    TempLeaderboardTotalScore = {};
    isPullRecording = false;
    // With no user noted, the next upload pulls and merges the server's copy again.
    synchronizedUser_.reset();
}

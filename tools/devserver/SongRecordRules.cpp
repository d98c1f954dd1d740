/*
 * Judges uploaded song records against the kept copy and derives ratings and mission counters from
 * them. Unzipped turns the stored bytes into a record document for both uses. CheckUpload then
 * compares chart by chart, testing closely only what rose, and bounds the ratings by what
 * RatingsOf computes from the same records. RaiseCounters brings the live save's counters up to
 * the kept records. Chart access and counters depend on the live save, so the user's state must be
 * live first.
 */
#include "tools/devserver/SongRecordRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "engine/text/Gzip.h"
#include "missions/achievements/PlayerMissionManager.h"
#include "player/api/PlayerFailCodes.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "tools/devserver/ChartFacts.h"

namespace {

// The divisor is 30 + 10, so a rating is the mean of forty values, with missing ones counting as
// 0.
constexpr size_t BestCharts = 30;
constexpr size_t BestRecentPlays = 10;
constexpr float RatingDivisor = 40.0f;

// The kept document, or the reason it does not read.
std::variant<SongLibRecord, std::string> Unzipped(const wire::NullableBytes& zipped) {
    if (!zipped || zipped->empty())
        return std::string("the song records are missing");
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(zipped->data()), zipped->size());
    // The size bound applies while unzipping, so an oversized document fails here and never
    // reaches the JSON reader.
    engine::GzipTextResult text = engine::Gzip::DecompressText(bytes, SongLibRecordJson::MaxTextBytes);
    if (!text.Ok())
        return "the song records do not unzip: " + text.error;
    SongLibRecordJson::ReadResult read = SongLibRecordJson::Read(*text.text, SongLibRecordJson::Mode::Strict);
    if (read.status != SongLibRecordJson::Status::Ok)
        return "the song records are no record document" +
               (read.error.empty() ? std::string() : ": " + read.error);
    return std::move(read.record);
}

std::string ChartName(int songId, int difficulty) {
    return "song " + std::to_string(songId) + "'s chart " + std::to_string(difficulty);
}

// Any one of the three values is enough, so a chart with a mark but no score still counts as
// showing a result.
bool ShowsResult(const SongRecordData& data, size_t chart) {
    return data.Score[chart] > 0 || data.PlayTag[chart] > 0 || data.Perfect_P[chart] > 0;
}

// A rise in any single value counts. A song without a kept record is compared with a
// default-constructed one. Values that fell do not count as raised.
bool Raised(const SongRecordData& sent, const SongRecordData* kept, size_t chart) {
    const SongRecordData none;
    const SongRecordData& before = kept != nullptr ? *kept : none;
    return sent.Score[chart] > before.Score[chart] || sent.PlayTag[chart] > before.PlayTag[chart] ||
           sent.Perfect_P[chart] > before.Perfect_P[chart];
}

// The chart is open to the player: a song of the catalogue, not hidden and unlocked, and a chart that
// exists and is playable.
bool IsOpen(int songId, int difficulty) {
    // The null test must come first, as the rest dereferences the song. DifficultyValue counts
    // charts from 0 and isChartShow from 1, hence the differing arguments.
    const SongLib::SongPtr song = SongLib::Find(songId);
    return song && song->UnlockType() != SongData::UnlockType_NotOpen && song->isUnlocked() &&
           song->DifficultyValue(difficulty - 1) >= 0.0f && song->isChartShow(difficulty, true);
}

// Why the chart's results are none a play of it gives; nothing when they are.
std::optional<std::string> ImpossibleResults(const SongRecordData& data, size_t chart, int notes) {
    // The tests build on each other: the note count is known to be positive before it goes into
    // the score formula, and the mark is known to be 0, 2, 3 or 4 before it is compared with the
    // score.
    const int score = data.Score[chart];
    const int mark = data.PlayTag[chart];
    const int perfectPlus = data.Perfect_P[chart];
    if (notes <= 0)
        return std::string("a result of a chart without a note to judge");
    // 0 is no mark and 2 a full combo; 3 and 4 both mean the full score.
    if (mark != 0 && mark != 2 && mark != 3 && mark != 4)
        return "a mark " + std::to_string(mark) + " no play gives";
    if (perfectPlus > notes)
        return std::to_string(perfectPlus) + " Perfect+ judgements of " + std::to_string(notes) + " notes";
    // The play of the best Perfect+ count scored at least what those judgements alone give.
    if (score < static_cast<int>(MusicScore::CalScore(perfectPlus, 0, 0, 0, notes)))
        return "a score of " + std::to_string(score) + " below what " + std::to_string(perfectPlus) +
               " Perfect+ judgements give";
    // Every note Perfect or Perfect+ is the full score and the mark 3 or 4, and the mark 4 is every
    // note Perfect+; a full combo scores at least every note Good.
    if ((score == MusicScore::MaxScore) != (mark >= 3))
        return "a score of " + std::to_string(score) + " with the mark " + std::to_string(mark);
    // Both directions are refused: with 500 notes, 500 Perfect+ judgements need the mark 4, and
    // 499 with the mark 4 fail as well.
    if ((perfectPlus == notes) != (mark == 4))
        return std::to_string(perfectPlus) + " Perfect+ judgements of " + std::to_string(notes) +
               " notes with the mark " + std::to_string(mark);
    if (mark == 2 && score < static_cast<int>(MusicScore::CalScore(0, 0, 0, notes, notes)))
        return "a full combo scoring " + std::to_string(score);
    return std::nullopt;
}

// Each catalogue song's chart ratings as the device's best table enters them, and the best of all.
struct ChartRatings {
    std::vector<float> entries;
    float best = 0.0f;
};

// Charts 1 to 3 of a song share one entry, their highest rating, while each chart from 4 up gets
// its own. Ratings of 5, 7 and 6 on the first three and 9 on the fourth give the entries 9 and 7,
// with 9 as the best. Hidden songs and songs without a record add nothing.
ChartRatings RatingsOf(const SongRecordMap& records) {
    ChartRatings ratings;
    for (const std::shared_ptr<SongData>& song : SongLib::Songs()) {
        if (song->UnlockType() == SongData::UnlockType_NotOpen)
            continue;
        const std::shared_ptr<SongRecordData> record = records.Find(song->SongID);
        if (record == nullptr)
            continue;
        float lower = 0.0f;
        for (int d = 1; d <= SongData::ChartCount; ++d) {
            const float value = song->DifficultyValue(d - 1);
            // A negative difficulty value marks a chart that does not exist.
            if (value < 0.0f)
                continue;
            const float rating =
                MusicScore::CalRating(static_cast<float>(record->Score[static_cast<size_t>(d - 1)]), value);
            ratings.best = std::max(ratings.best, rating);
            if (d >= 4)
                ratings.entries.push_back(rating);
            else
                lower = std::max(lower, rating);
        }
        // Added even when none of the lower charts has a rating; the entry is then 0 and changes
        // no sum.
        ratings.entries.push_back(lower);
    }
    return ratings;
}

// The sum of the `count` largest values.
float SumOfBest(std::vector<float> values, size_t count) {
    // The vector is taken by value, so sorting leaves the caller's order alone. With fewer than
    // `count` values, all of them are summed.
    std::sort(values.begin(), values.end(), std::greater<>());
    float sum = 0.0f;
    for (size_t i = 0; i < values.size() && i < count; ++i)
        sum += values[i];
    return sum;
}

// A kept copy that is missing or does not read acts as an empty document, so every result in the
// upload then counts as raised and gets the full checks.
SongLibRecord KeptOrNone(const wire::NullableBytes& kept) {
    std::variant<SongLibRecord, std::string> read = Unzipped(kept);
    SongLibRecord* record = std::get_if<SongLibRecord>(&read);
    return record != nullptr ? std::move(*record) : SongLibRecord{};
}

}  // namespace

SongRecordRules::Upload SongRecordRules::CheckUpload(const wire::NullableBytes& kept,
                                                     const wire::NullableBytes& zipped) {
    Upload upload;
    std::variant<SongLibRecord, std::string> read = Unzipped(zipped);
    if (std::string* why = std::get_if<std::string>(&read)) {
        // The fail code stays 0 here, which tells an unreadable upload from one refused for its
        // contents.
        upload.refusal = std::move(*why);
        return upload;
    }
    const SongLibRecord& sent = std::get<SongLibRecord>(read);
    const SongLibRecord before = KeptOrNone(kept);
    const auto refuse = [&upload](std::string why) {
        upload.refusal = "the song records hold what no play gives: " + std::move(why);
        upload.failCode = PlayerFailCodes::NotAllowed;
        return upload;
    };
    // Chart lengths are collected in two lists, since charts that merely show a result matter only
    // when nothing was raised.
    std::vector<double> raised;
    std::vector<double> shown;
    for (const int songId : sent.songRecordDatas.Order()) {
        const std::shared_ptr<SongRecordData> data = sent.songRecordDatas.Find(songId);
        const std::shared_ptr<SongRecordData> earlier = before.songRecordDatas.Find(songId);
        for (int d = 1; d <= SongRecordData::ChartCount; ++d) {
            const size_t chart = static_cast<size_t>(d - 1);
            // A raised chart must be open, known and possible, or the whole upload is refused. One
            // that did not rise is never refused: if it is closed or unknown, it is just left out
            // of the lengths.
            const bool rose = Raised(*data, earlier.get(), chart);
            if (!rose && !ShowsResult(*data, chart))
                continue;
            const bool open = IsOpen(songId, d);
            if (rose && !open)
                return refuse(ChartName(songId, d) + " is not open to the player");
            const std::optional<ChartFacts::Facts> facts = open ? ChartFacts::Of(songId, d) : std::nullopt;
            if (rose && !facts)
                return refuse(ChartName(songId, d) + " is not known to the server");
            if (!facts)
                continue;
            if (rose) {
                if (std::optional<std::string> why = ImpossibleResults(*data, chart, facts->notes))
                    return refuse(*why + " on " + ChartName(songId, d));
                raised.push_back(facts->seconds);
            } else {
                shown.push_back(facts->seconds);
            }
        }
    }
    const ChartRatings ratings = RatingsOf(sent.songRecordDatas);
    // An unchanged list of recent ratings is not tested again, so records already kept cannot
    // block an upload through it. In a changed list every value is tested: with a best chart of
    // 12.5, 12.5005 passes within the slack and 12.51 is refused.
    if (sent.NewRatingTop != before.NewRatingTop) {
        for (const float recent : sent.NewRatingTop) {
            if (recent > ratings.best + RatingSlack)
                return refuse("a recent rating of " + std::to_string(recent) + " above the best chart's " +
                              std::to_string(ratings.best));
        }
    }
    // No rating reached before can exceed the best charts' with ten recent plays at the best.
    const float reachable =
        (SumOfBest(ratings.entries, BestCharts) + static_cast<float>(BestRecentPlays) * ratings.best) /
        RatingDivisor;
    // With the entries 10, 8 and 6, the bound is (24 + 10 * 10) / 40 = 3.1, so a raised highest
    // rating of 3.2 is refused. One that stays at or below the kept value passes whatever the
    // bound is.
    if (sent.HighestRating > before.HighestRating && sent.HighestRating > reachable + RatingSlack)
        return refuse("a highest rating of " + std::to_string(sent.HighestRating) + " above the " +
                      std::to_string(reachable) + " the records can give");
    const std::vector<double>& played = raised.empty() ? shown : raised;
    // Raised charts of 150 and 95 seconds give 95, even if an unchanged chart is shorter.
    if (!played.empty())
        upload.playedSeconds = *std::min_element(played.begin(), played.end());
    return upload;
}

// Each recent rating is limited to the best chart's before the sum. With the entries 10, 8 and 6
// and recent ratings of 12 and 9, the 12 counts as 10, giving (24 + 19) / 40 = 1.075.
float SongRecordRules::RatingOf(const SongLibRecord& record) {
    const ChartRatings ratings = RatingsOf(record.songRecordDatas);
    std::vector<float> recent;
    for (const float rating : record.NewRatingTop)
        recent.push_back(std::clamp(rating, 0.0f, ratings.best));
    return (SumOfBest(ratings.entries, BestCharts) + SumOfBest(std::move(recent), BestRecentPlays)) /
           RatingDivisor;
}

SongRecordRules::SongCounters SongRecordRules::CountersOf(const wire::NullableBytes& zipped) {
    const std::variant<SongLibRecord, std::string> read = Unzipped(zipped);
    const SongLibRecord* record = std::get_if<SongLibRecord>(&read);
    if (record == nullptr)
        return {};
    return SongRecordCounters::Of(record->songRecordDatas, RatingOf(*record));
}

bool SongRecordRules::RaiseCounters(const wire::NullableBytes& kept) {
    const SongCounters songs = CountersOf(kept);
    // The order has to match the sub-keys 0 to 3 that the loop builds from the index. The rating
    // is rounded down to compare with a whole-number counter: 12.9 does not put a counter of 12
    // behind.
    const int values[] = {static_cast<int>(std::floor(songs.HighestRating)), songs.RankS, songs.FullCombo,
                          songs.FullPerfect};
    const auto& counters = SaveDataSystem::Instance().SaveData.PlayerMissionProgressDatas;
    bool behind = false;
    for (int sub = 0; sub < 4; ++sub) {
        const std::string key =
            std::to_string(PlayerMissionManager::Condition_Song) + "_" + std::to_string(sub);
        // A missing counter counts as behind even when its value would be 0, so it still gets
        // created. A counter above the records' value does not.
        behind = behind || !counters.Contains(key) ||
                 values[sub] > PlayerMissionManager::GetProgress(PlayerMissionManager::Condition_Song,
                                                                 std::to_string(sub));
    }
    if (behind)
        PlayerMissionManager::SetProgressSinger(songs.HighestRating, songs.RankS, songs.FullCombo,
                                                songs.FullPerfect);
    return behind;
}

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "songs/SongLibRecord.h"

// The static owner of the player's song records: the document under the preference "SongLibRecord"
// (best score, completion mark and most Perfect+ judgements per chart, the recent ratings and the
// highest rating), the player rating computed from it, the statistics over the catalogue, and the
// merge with the server's copy, the pull and the upload. Main thread only.
class SongRecordManager {
public:
    using ProgressCallback = std::function<void(const std::string&)>;
    using EndCallback = std::function<void(bool)>;
    using PerDifficulty = std::array<int, 6>;
    // Score sums: a large catalogue passes the 32-bit range.
    using ScorePerDifficulty = std::array<long long, 6>;

    static constexpr int ChartMaxScore = 1000000;
    static constexpr int RatingSafeScore = 995000;
    static constexpr int RatingTopCount = 30;
    static constexpr int RecentCounted = 10;
    static constexpr float RatingDivisor = 40.0f;

    static constexpr const char* EmptyStoreLog = "SongLibRecord 本地無資料";
    static constexpr const char* BadStoreWarning = "SongLibRecord格式錯誤";
    static constexpr const char* PullLog = "下載音游紀錄中";
    static constexpr const char* SyncLog = "音游紀錄同步中";
    static constexpr const char* SyncDoneLog = "音游紀錄同步完成";
    static constexpr const char* NotSignedInLog = "No signed-in user: the song records are not synchronised";

    // ---- the document
    static inline bool Isinitialized = false;
    // Once per run: LoadSongLibRecord.
    static void initialization();
    // Reads the store: empty text and "null" give a new document (the first with a log line); a text
    // that does not read is kept aside (owner-only) and a new document started with a warning; members
    // that do not fit keep their defaults and the text is kept aside as well.
    static void LoadSongLibRecord();
    static std::string GetSongLibRecordString();
    static void SaveSongLibRecord();
    // Deletes the stored key; the document in memory stays.
    static void DeleteSongLibRecord();
    static SongLibRecord& Document() { return songLibRecord_; }
    static SongRecordMap& songRecordDatas() { return songLibRecord_.songRecordDatas; }
    static float HighestRating() { return songLibRecord_.HighestRating; }
    // Stores the value only when it is larger.
    static void SetHighestRating(float value);
    static const std::vector<float>& NewRatingTop() { return songLibRecord_.NewRatingTop; }
    static int NewRatingIndex() { return songLibRecord_.NewRatingIndex; }

    // ---- the rating
    static inline float NowRating = 0.0f;
    static inline float NewRatingMin = 0.0f;
    static inline float minRating = 0.0f;
    static inline std::string minRatingKey;
    // Raised after each rating computation.
    static engine::Event<>& RatingUpdateEvent();
    // The best table: chart key to chart rating, at most 30 entries, in table order.
    static const std::vector<std::pair<std::string, float>>& HighestRatingTopDic() { return bestTable_; }
    // The song id, with "M" for difficulty 4 and "S" for difficulty 5.
    static std::string RatingKey(int songId, int difficulty);

    static void UpdateHighestRating();
    static float UpdateNowRating();
    // One play: the recent list, the best table, then UpdateNowRating. A rating of 0 or less does nothing.
    static void UploadHighestRatingTop(int songId, int difficulty, float rating, int score);

    // ---- statistics over the catalogue (index 0 every difficulty, 1 to 5 one difficulty)
    static inline int MaxChartCount = 0;
    static inline long long MaxTotalScore = 0;
    static inline long long UnlockedTotalScore = 0;
    static inline PerDifficulty UnlockedChartCount{};
    static inline ScorePerDifficulty TotalScore{};
    static inline PerDifficulty TotalClear{};
    static inline PerDifficulty TotalS{};
    static inline PerDifficulty TotalFullCombo{};
    static inline PerDifficulty TotalFullPerfect{};
    static inline std::array<float, 6> TotalTP{};
    static inline std::array<std::array<int, 9>, 6> RankStats{};
    static inline ScorePerDifficulty TempLeaderboardTotalScore{};
    static void SongDataLibStats();

    // ---- synchronisation with the server's copy
    static inline bool isPullRecording = false;
    // A server copy was merged this run for the user signed in now (in local mode: for nobody).
    static bool IsSynchronizedFinish();
    // Fetches the server's copy and merges it once per run and user; texts of table UI go to progress.
    static engine::Task<void> PullSongLibRecord(ProgressCallback progress);
    // Pulls first while not synchronised (nothing is sent when that fails), then sends the document.
    // `end` gets whether the send succeeded; it runs exactly once.
    static engine::Task<void> UploadSongLibRecord(EndCallback end, ProgressCallback progress);
    // Merges a server copy into the document (element-wise maximum of the results, the higher
    // HighestRating, the server's recent list when its index is higher); true when already merged this
    // run or when it changed something. Marks the run synchronised for `userId`.
    static bool MergeSongLibRecord(const std::optional<SongLibRecord>& server, const std::string& userId);

    // Forgets the document, the rating, the statistics and the flags (engine resets call it).
    static void Reset();

private:
    static void AddHighestRatingTop(int songId, int difficulty, float rating);
    static void ResetMinRating();
    static void UpdateNewRatingMin();
    static void NewTopUpload(float rating, int score);
    static void LogRating(float bestSum);
    static void EnsureResetHook();
    // The signed-in user's id, "" for nobody.
    static std::string SignedUserId();
    // The pull shared by PullSongLibRecord and UploadSongLibRecord: true when merged.
    static engine::Task<bool> PullAndMerge();

    static inline SongLibRecord songLibRecord_;
    static inline std::vector<std::pair<std::string, float>> bestTable_;
    static inline std::optional<std::string> synchronizedUser_;
};

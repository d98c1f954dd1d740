#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/tables/songs/LyricsSheet.h"
#include "data/tables/songs/SongSheet.h"
#include "songs/eSongSort.h"

class ISongOwnership;
class SongData;

// The static song catalogue of the process: the songs by id in sheet order and, for each difficulty n,
// the sorted list of the songs that show chart n ("Difficulty" + n) and of those whose song is unlocked
// ("DifficultyUL" + n); the selected song's entry, the default song, random picks for challenges, and
// the pending unlocks of event songs and charts. Main thread only.
class SongLib {
public:
    using SongPtr = std::shared_ptr<SongData>;
    using SongList = std::vector<SongPtr>;

    static constexpr const char* NoDataLog = "無資料";
    static constexpr const char* DuplicateSongWarning = "資料錯誤，歌曲ID重複";
    static constexpr const char* SongCountLog = "SongCount:";
    static constexpr const char* DuplicateEventWarning =
        "The event id unlocks a second song or chart; the first is kept: ";
    static constexpr int NoSong = -1;

    static inline bool isInitialized = false;

    // ---- the catalogue
    // Once: the song and lyrics sheets, the lists, the record statistics and the
    // selection restored from the preferences.
    static void DataInitialize();
    // Builds the catalogue from rows (what DataInitialize does with the sheets' rows), without the
    // statistics and the selection.
    static void Build(const std::vector<SongSheet>& songs, const std::vector<LyricsSheet>& lyrics);
    static const SongList& Songs() { return songs_; }
    static SongPtr Find(int songId);

    // ---- the lists
    static std::string keyDiff(int difficulty) { return "Difficulty" + std::to_string(difficulty); }
    static std::string keyDiffUL(int difficulty) { return "DifficultyUL" + std::to_string(difficulty); }
    static std::map<std::string, SongList>& SongDataLibSort() { return sorted_; }
    // List "Difficulty" + n (an empty list for a difficulty outside 1 to 5).
    static const SongList& List(int difficulty);
    static const SongList& UnlockedList(int difficulty);
    // Rebuilds and sorts the ten lists in place.
    static void ResetSorting();
    static void SortingSet();
    static eSongSort SortSelect() { return sortSelect_; }
    static void SetSortSelect(eSongSort value);
    // The position of the song in list "Difficulty" + difficulty; -1 when it is not there.
    static int PositionOf(int difficulty, int songId);
    // Sets the sort mode and keeps the selected song (MGSysteam::SongID) selected: MGSysteam::SortingID
    // becomes its new position in the list of MGSysteam::Difficulty (0 when it is not there).
    static void SetSortKeepingSelection(eSongSort value);
    static eSongFilter FilterSelect() { return filterSelect_; }
    static void SetFilterSelect(eSongFilter value);

    // ---- the selection (MGSysteam::SongID and Difficulty)
    // The selected song's entry; the default song is selected first when the id is not in the catalogue.
    // Null only for an empty catalogue.
    static SongPtr NowSongData();
    // The first song of the shown list of the difficulty (of difficulty 2 when that list is empty),
    // with sorting position 0. With both lists empty nothing changes and the answer is false.
    static bool SetToDefSongId();
    static bool CheckSongId();
    static bool CheckIsSongOpen(int songId);
    static bool CheckIsChartOpen(int songId, int difficulty);
    static bool CheckIsUnlockedSong(int songId, int condDifficulty);
    static int GetChallengeSong(int songId, int condDifficulty);
    // A song of the unlocked list at a uniformly random position; NoSong for an empty list.
    static int RandomSong(int condDifficulty);
    // As RandomSong, taking the next position instead when the draw is banSongId.
    static int RandomSong(int condDifficulty, int banSongId);
    // `count` picks of which no two neighbours are equal (unless the list holds a single song).
    static std::vector<int> GetChallengeRandomSongList(int count, int condDifficulty);

    // ---- the player's ownership (the songs' set-up fills the profile's; tests and benchmarks hand in their
    // own); reading it unfilled stops the program with the slot's name
    static ISongOwnership& Ownership();
    static void SetOwnership(std::shared_ptr<ISongOwnership> ownership);
    static bool HasOwnership();

    // ---- pending unlocks of event songs and charts
    // Event id to song: event songs still locked.
    static inline std::map<std::string, int> UnlockSongEvent;
    // Event id to (song, difficulty): event charts of unlocked songs still locked.
    static inline std::map<std::string, std::pair<int, int>> UnlockChartEvent;
    // Event id to song: event charts of songs still locked.
    static inline std::map<std::string, int> DisableEvents_Chart;
    static void UnlockEventReset();
    static void UnlockEventReplace();
    static bool CheckDisableEvents(const std::string& eventId);
    static void ClearUnlockEvent(const std::string& eventId, bool isShowUnlock,
                                 std::function<void()> callback);
    static void ShowSongUnlock(int songId, std::function<void()> callback);
    static void ShowChartUnlock(int songId, int difficulty, std::function<void()> callback);

    // Forgets the catalogue, the lists, the choices and the pending tables (engine resets call it).
    static void Reset();

private:
    static void EnsureResetHook();
    static void EnsureKeys();

    static inline SongList songs_;
    static inline std::unordered_map<int, SongPtr> byId_;
    static inline std::map<std::string, SongList> sorted_;
    static inline eSongSort sortSelect_ = eSongSort::Default;
    static inline eSongFilter filterSelect_ = eSongFilter::None;
};

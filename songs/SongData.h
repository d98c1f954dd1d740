#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/songs/LyricsSheet.h"
#include "data/tables/songs/SongSheet.h"
#include "songs/SongRecord.h"

struct BRIMTrackData;
struct FreeWordData_Edit;
class MusicScore;

// One song of the catalogue, made from its song-sheet row: the difficulty values of its five charts
// (an estimate from the chart where the sheet gives 0), the song and chart unlock rules, the prices of
// coin-locked charts and the song's record view. Charts are numbered 1 to 5 everywhere except
// DifficultyValue and DifficultyString, which take the position 0 to 4.
class SongData {
public:
    static constexpr int ChartCount = 5;
    static constexpr int DifficultyValueMax = 15;
    static constexpr int UnlockType_NotOpen = -1;
    static constexpr float PlusFloat = 0.6f;
    static constexpr float EstimatePlusFloat = 0.7f;
    // The coin price of a coin-locked chart by its unlock level.
    static constexpr std::array<int, 10> ChartUnlockValue{30, 50, 80, 100, 150, 200, 300, 400, 500, 1000};

    // Builds the song from its row; charts whose sheet value is exactly 0 are loaded and estimated.
    explicit SongData(std::shared_ptr<const SongSheet> row);
    // For a catalogue built from rows alone: charts of value 0 are estimated from `charts` (index
    // difficulty - 1; a missing one makes the chart not exist).
    SongData(std::shared_ptr<const SongSheet> row,
             const std::array<const BRIMTrackData*, ChartCount>& charts);

    std::shared_ptr<const SongSheet> Sdata;
    int SongID = 0;
    std::array<float, ChartCount> _DifficultyValue{};
    std::array<bool, ChartCount> DifficultyPlus{};
    std::shared_ptr<const LyricsSheet> LyricsData;
    SongRecord songRecord;

    // ---- the row
    const std::string& SongName() const { return Sdata->Songname; }
    const std::string& SongName_Def() const { return Sdata->Songname; }
    const std::string& SongArtist() const { return Sdata->Songartist; }
    int SongArtistId() const { return Sdata->Songartistid; }
    const std::string& BPM() const { return Sdata->Bpm; }
    int Pictureid() const { return Sdata->Id; }
    int Tag() const { return Sdata->Tag; }
    int Sort() const { return Sdata->Sort; }
    int SortSongName() const { return Sdata->Sortsong; }
    int SortArtist() const { return Sdata->Sortartist; }
    int UnlockType() const { return Sdata->Unlocktype; }
    const std::string& UnlockValue() const { return Sdata->Unlockvalue; }
    // Table "TagName": "Def", "Story" + tag or "Event" + the negated tag.
    std::string TagName() const;
    // Simplified Chinese lyrics in that language, else the lyrics; "" without lyrics.
    std::string Lyrics() const;
    // The designer of the chart of MGSysteam::Difficulty (the argument is not read).
    const std::string& LevelDesignName(int Diff) const;

    // ---- difficulty and unlocks
    float DifficultyValue(int index) const;
    std::string DifficultyString(int index) const;
    float NowDifficultyValue() const;
    std::string NowDifficultyString() const;
    // The chart of the difficulty (1 to 5) carries the plus; false for any other number.
    bool IsPlus(int Diff) const {
        return Diff >= 1 && Diff <= ChartCount && DifficultyPlus[static_cast<size_t>(Diff - 1)];
    }
    bool isDefaultSong() const;
    bool isUnlocked() const;
    bool isChartOpen(int Diff) const;
    bool isChartShow(int Diff, bool NeedUnlocked) const;
    bool isChartUnlocked(int Diff) const { return isChartShow(Diff, true); }
    std::string GetChartUnlockEvent(int Diff) const;
    int GetChartUnlockLv(int Diff) const;
    int GetChartUnlockCoin(int Diff) const;
    // The unlock code of chart 2 to 5 ("" for any other).
    const std::string& ChartCode(int Diff) const;

    // ---- charts and records
    // Loads the chart for play into MGSysteam.
    void LoadTrackDate(int mode, int Diff) const;
    int GetRank(int Diff) const;
    // 1 full combo, 2 all perfect, 0 otherwise.
    int GetFullcombo(int Diff) const;
    float GetRating(int Diff) const;
    bool ResultSave(MusicScore& musicScore, int diff);
    // Replaces the record by an empty one (also in the document) and saves the document.
    void ClearRecord();
    void LyricsSet(std::shared_ptr<const LyricsSheet> row) { LyricsData = std::move(row); }

    // The chart difficulty estimate: -1 for no rows, 0 for a chart too short to measure.
    static float CalStar(const std::vector<FreeWordData_Edit>& rows);
    static float CalStar(const BRIMTrackData& chart);

private:
    void SetDifficulties(const std::array<const BRIMTrackData*, ChartCount>* charts);
};

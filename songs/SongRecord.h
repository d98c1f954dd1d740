#pragma once

#include <array>
#include <memory>

#include "songs/SongRecordData.h"

class MusicScore;

// The record view of one catalogue song: it shares its results with the entry of the song-record
// document, so a change through either is seen by both.
class SongRecord {
public:
    using Charts = std::array<int, SongRecordData::ChartCount>;

    SongRecord() = default;
    // Takes the document's entry of the song (an empty one is added when it has none).
    explicit SongRecord(int id);
    // With isRecordLoad false the record starts empty and replaces the document's entry of the song.
    SongRecord(int id, bool isRecordLoad);

    int SongID = 0;

    void SongRecordLoad();

    const Charts& Score() const { return Data().Score; }
    const Charts& PlayTag() const { return Data().PlayTag; }
    const Charts& Perfect_P() const { return Data().Perfect_P; }
    void SetScore(const Charts& values) { MutableData().Score = values; }
    void SetPlayTag(const Charts& values) { MutableData().PlayTag = values; }
    void SetPerfect_P(const Charts& values) { MutableData().Perfect_P = values; }

    // Records one finished play of chart `difficulty` (1 to 5): true when its best score, best Perfect+
    // count or completion mark improved. Nothing is written to the store.
    bool ResultSave(MusicScore& musicScore, int difficulty);
    // The same from the play's values: score, Perfect+ count and completion (0 none, 1 full combo,
    // 2 all Perfect or Perfect+, 3 all Perfect+).
    bool ResultSave(int score, int perfectPlus, int completion, int difficulty);

    // The shared results (null only for a view made by the default constructor).
    const std::shared_ptr<SongRecordData>& Shared() const { return data_; }

private:
    const SongRecordData& Data() const;
    SongRecordData& MutableData();

    std::shared_ptr<SongRecordData> data_;
};

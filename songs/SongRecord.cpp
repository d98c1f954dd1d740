/*
 * Keeps a song's best results per chart in a SongRecordData shared with SongRecordManager's map.
 * Loading or constructing with an id binds that entry; saving a play then changes it in place,
 * without a separate copy back.
 */
#include "songs/SongRecord.h"

#include "rhythm/MusicScore.h"
#include "songs/SongRecordManager.h"

SongRecord::SongRecord(int id) : SongID(id) {
    SongRecordLoad();
}

SongRecord::SongRecord(int id, bool isRecordLoad) : SongID(id) {
    if (isRecordLoad) {
        SongRecordLoad();
        return;
    }
    data_ = std::make_shared<SongRecordData>();
    SongRecordManager::songRecordDatas().Set(SongID, data_);
}

void SongRecord::SongRecordLoad() {
    data_ = SongRecordManager::songRecordDatas().GetOrAdd(SongID);
}

const SongRecordData& SongRecord::Data() const {
    static const SongRecordData empty;
    return data_ ? *data_ : empty;
}

SongRecordData& SongRecord::MutableData() {
    // Results created here belong to this view alone; they are not entered in the map.
    if (!data_)
        data_ = std::make_shared<SongRecordData>();
    return *data_;
}

bool SongRecord::ResultSave(MusicScore& musicScore, int difficulty) {
    const int score = static_cast<int>(musicScore.TotolScore());
    return ResultSave(score, musicScore.Perfect_P, musicScore.IsFullCombo(), difficulty);
}

bool SongRecord::ResultSave(int score, int perfectPlus, int completion, int difficulty) {
    if (difficulty < 1 || difficulty > SongRecordData::ChartCount)
        return false;
    SongRecordData& data = MutableData();
    const size_t i = static_cast<size_t>(difficulty - 1);
    bool changed = false;
    // Score and Perfect+ count are raised independently, so the stored bests may come from
    // different plays.
    if (score > data.Score[i]) {
        data.Score[i] = score;
        changed = true;
    }
    if (perfectPlus > data.Perfect_P[i]) {
        data.Perfect_P[i] = perfectPlus;
        changed = true;
    }
    if (completion >= 1 && completion <= 3) {
        // Completion 1 to 3 is stored as mark 2 to 4 and never lowered: a chart at 4 stays there
        // after a full combo, mark 2.
        const int mark = completion + 1;
        if (data.PlayTag[i] < mark) {
            data.PlayTag[i] = mark;
            return true;
        }
    }
    // A play without a new mark still lifts a negative tag to 0, which counts as a change.
    if (data.PlayTag[i] < 0) {
        data.PlayTag[i] = 0;
        return true;
    }
    return changed;
}

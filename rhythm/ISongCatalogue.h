#pragma once

#include <string>
#include <vector>

// What the play state and the lyric tokens ask of the song catalogue. The songs module installs its
// catalogue with MGSysteam::SetSongCatalogue; without one the selection stays as it is.
class ISongCatalogue {
public:
    virtual ~ISongCatalogue() = default;

    // The catalogue holds a song with that id.
    virtual bool HasSong(int songId) const = 0;
    // Songs shown at a difficulty (list "Difficulty" + n).
    virtual int ShownCount(int difficulty) const = 0;
    // The shown list of MGSysteam::Difficulty is not empty and holds MGSysteam::SongID.
    virtual bool CheckSongId() const = 0;
    // Selects the first song of the shown list of MGSysteam::Difficulty (difficulty 2 when that list
    // is empty) and sets MGSysteam::SortingID to 0.
    virtual void SetToDefSongId() = 0;
    // Songs of the unlocked list of a difficulty (list "DifficultyUL" + n), in its order.
    virtual int UnlockedCount(int difficulty) const = 0;
    virtual int UnlockedSongId(int difficulty, int index) const = 0;
    // The song has a chart at that difficulty and the player may play it.
    virtual bool IsChartUnlocked(int songId, int difficulty) const = 0;
    // Every song id of the catalogue.
    virtual std::vector<int> SongIds() const = 0;
    // The song's name as the screens show it ("" when unknown).
    virtual std::string DisplayName(int songId) const {
        (void)songId;
        return {};
    }
};

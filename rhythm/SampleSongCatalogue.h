#pragma once

#include <string>
#include <vector>

#include "rhythm/ISongCatalogue.h"

// A small catalogue read from the song sheet (GData/SongSheetGroup): every song of the sheet with
// the charts its difficulty values show, all of them unlocked. The play state uses it until the
// songs module installs the real catalogue.
class SampleSongCatalogue : public ISongCatalogue {
public:
    struct Song {
        int id = 0;
        std::string name;
        // Difficulties 1 to 5 whose value is not negative.
        std::vector<int> charts;
    };

    // Reads the sheet; a missing or unreadable sheet leaves the catalogue empty (logged).
    void Load();
    const std::vector<Song>& Songs() const { return songs_; }

    bool HasSong(int songId) const override;
    int ShownCount(int difficulty) const override;
    bool CheckSongId() const override;
    void SetToDefSongId() override;
    int UnlockedCount(int difficulty) const override;
    int UnlockedSongId(int difficulty, int index) const override;
    bool IsChartUnlocked(int songId, int difficulty) const override;
    std::vector<int> SongIds() const override;
    std::string DisplayName(int songId) const override;

private:
    const Song* Find(int songId) const;
    std::vector<int> Shown(int difficulty) const;

    std::vector<Song> songs_;
};

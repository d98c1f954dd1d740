#pragma once

#include <string>
#include <vector>

#include "rhythm/ISongCatalogue.h"

// The play state's view of the song catalogue (SongLib): installed into MGSysteam at start-up.
class SongCatalogue final : public ISongCatalogue {
public:
    bool HasSong(int songId) const override;
    int ShownCount(int difficulty) const override;
    bool CheckSongId() const override;
    void SetToDefSongId() override;
    int UnlockedCount(int difficulty) const override;
    int UnlockedSongId(int difficulty, int index) const override;
    bool IsChartUnlocked(int songId, int difficulty) const override;
    std::vector<int> SongIds() const override;
    std::string DisplayName(int songId) const override;
};

#pragma once

#include <array>
#include <optional>
#include <string>

// The music coins of the play just finished, as the top bar's breakdown shows them.
// Implemented over rhythm/ (MusicScore.CalMusicCoinDetails of MGSysteam's score) and missions/
// (the music-skill condition of the challenge being played); registered in ScreenWidgetServices.
class IMusicCoinScore {
public:
    virtual ~IMusicCoinScore() = default;
    // Clear, rank, full combo, skill bonus and total, in this order.
    virtual std::array<int, 5> CalMusicCoinDetails() = 0;
    // The text of the music-skill condition of the challenge being played; nothing without one.
    virtual std::optional<std::string> MusicSkillCondition() = 0;
    // Whether that condition was met.
    virtual bool CheckMusicSkill() = 0;
};

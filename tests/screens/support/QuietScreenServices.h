#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "widgets/screen/services/ScreenWidgetServices.h"

namespace screens_test {

// The song records and coins of the shared screen widgets, as a test that does not compose the songs
// needs them: no rating, no coins, no skill.
class NoSongRecords final : public ISongRecords {
public:
    float NowRating() override { return 0.0f; }
};

class NoMusicCoinScore final : public IMusicCoinScore {
public:
    std::array<int, 5> CalMusicCoinDetails() override { return {0, 0, 0, 0, 0}; }
    std::optional<std::string> MusicSkillCondition() override { return std::nullopt; }
    bool CheckMusicSkill() override { return false; }
};

inline void FillScreenWidgetServices() {
    ScreenWidgetServices::SetSongRecords(std::make_shared<NoSongRecords>());
    ScreenWidgetServices::SetMusicCoinScore(std::make_shared<NoMusicCoinScore>());
}

}  // namespace screens_test

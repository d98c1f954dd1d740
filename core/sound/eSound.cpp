/*
 * Converts between sound values and their names through one table indexed by the enum's number.
 */
#include "core/sound/eSound.h"

#include <array>

namespace {

// Must keep the order of eSound. A forgotten name would still compile: later names shift down and
// the last entry becomes empty.
constexpr std::array<std::string_view, eSoundCount> kNames = {
    "None",      "SE_Cancel",  "SE_Click1", "SE_Click2",      "SE_Cutover",      "SE_Error",
    "SE_Get1",   "SE_GetMini", "SE_Toggle", "SE_Unlock1",     "SE_Unlock2",      "SE1",
    "SE2",       "SE3",        "SE4",       "Sell",           "SkipTicket",      "FullItem",
    "RewardGem", "Finish",     "Failure",   "ChallengeStart", "ChallengeFailed", "ExpUp",
    "LevelUp",   "BufUp",      "Notice",
};

}  // namespace

std::string_view eSoundName(eSound sound) {
    const int index = static_cast<int>(sound);
    if (index < 0 || index >= eSoundCount)
        return {};
    return kNames[static_cast<size_t>(index)];
}

std::optional<eSound> ParseSound(std::string_view name) {
    // Exact, case-sensitive search: "SE_Click1" matches at index 2 and gives eSound::SE_Click1.
    for (int index = 0; index < eSoundCount; ++index) {
        if (kNames[static_cast<size_t>(index)] == name)
            return static_cast<eSound>(index);
    }
    return std::nullopt;
}

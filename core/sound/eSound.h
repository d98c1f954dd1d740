#pragma once

#include <optional>
#include <string_view>

// The sound effects of the game. A value's name is its clip's asset name ("<name>.wav" in the Sound
// group) and the word dialogue scripts use for it.
enum class eSound {
    None = 0,
    SE_Cancel,
    SE_Click1,
    SE_Click2,
    SE_Cutover,
    SE_Error,
    SE_Get1,
    SE_GetMini,
    SE_Toggle,
    SE_Unlock1,
    SE_Unlock2,
    SE1,
    SE2,
    SE3,
    SE4,
    Sell,
    SkipTicket,
    FullItem,
    RewardGem,
    Finish,
    Failure,
    ChallengeStart,
    ChallengeFailed,
    ExpUp,
    LevelUp,
    BufUp,
    Notice,
};

inline constexpr int eSoundCount = static_cast<int>(eSound::Notice) + 1;

// "SE_Click1" for eSound::SE_Click1; "" for a value outside the list.
std::string_view eSoundName(eSound sound);
// The value with exactly this name; nothing for a name outside the list.
std::optional<eSound> ParseSound(std::string_view name);

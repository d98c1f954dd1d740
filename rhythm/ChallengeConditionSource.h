#pragma once

#include <functional>
#include <optional>

// The condition of the music challenge being played, for the play screen's condition panel: its kind and
// two values. The missions module fills the slot; without it, or without a challenge set up, there is
// none. Main thread only.
class ChallengeConditionSource {
public:
    struct Condition {
        int CondType = 0;
        int CondValue1 = 0;
        int CondValue2 = 0;
    };
    using Source = std::function<std::optional<Condition>()>;

    ChallengeConditionSource() = delete;
    static void Set(Source source);
    static std::optional<Condition> Current();
};

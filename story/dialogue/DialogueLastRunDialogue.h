#pragma once

#include <string>

// The name key and slot of the last line shown; a line at the same slot by the same speaker keeps
// its box (no fade in).
struct DialogueLastRunDialogue {
    std::string Character;
    std::string Pos;

    bool IsSameNamePos(const std::string& characterID, const std::string& pos) const {
        return Character == characterID && Pos == pos;
    }
};

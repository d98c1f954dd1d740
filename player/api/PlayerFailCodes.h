#pragma once

// The failure codes with which the local rules of the player families refuse an operation; the
// development server answers the same ones. A refusal changes nothing.
struct PlayerFailCodes {
    // Items, gems or stamina held are fewer than the operation takes.
    static constexpr int NotEnough = 1201;
    // A count, kind or state that the rule does not take (a count below 1, an item that is not sold,
    // a character not owned or at the level cap).
    static constexpr int NotAllowed = 1202;
    // The equipment piece is worn by a character.
    static constexpr int EquipageWorn = 1203;
    // No such equipment piece on the island.
    static constexpr int NotFound = 1204;
};

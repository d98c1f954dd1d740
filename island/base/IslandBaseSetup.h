#pragma once

// Puts the island base into the places that call it: its managers into the game-API slots (before the
// choice), its rules into the player rules' island and work-family slots, its purchases into the
// shortage popup, and its hooks into IslandBaseServices. Once at start-up, after the player rules registered.
class IslandBaseSetup {
public:
    static void Register();
    // The rules alone (Register runs them): the island rules of the player rules' island slot and the
    // island base's hooks.
    static void RegisterRules();
};

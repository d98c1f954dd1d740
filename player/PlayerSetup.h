#pragma once

// Puts the player rules into the slots that the save, the merge, the game texts and the UI call, and
// the local managers of the player families into their slots (the game-API choice replaces them in
// server mode). Once at start-up, after the data and UI registrations.
class PlayerSetup {
public:
    static void Register();
    // The rules alone (Register runs them first): the save's item store and stamina rule. What a game
    // server that runs the player rules on its users' states fills.
    static void RegisterRules();
};

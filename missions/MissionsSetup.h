#pragma once

// Puts the missions subsystem into the places that call it: its managers into the game-API slots
// (before the choice), its rules into the player rules' mission and work-family slots, the point
// refresh into the island base's hooks, the task-mission builder into the save, and the platform
// reports and the challenge verdict into the core and song services. Once at start-up,
// after the island base registered.
class MissionsSetup {
public:
    static void Register();
    // The rules alone (Register runs them): the mission rules of the player rules, the point and daily
    // refreshes of the island base's hooks, the task-mission builder of the save and the reward popups.
    static void RegisterRules();
};

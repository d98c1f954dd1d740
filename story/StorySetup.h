#pragma once

// Registers the story at start-up: the dialogue slot's managers of both modes (before the game-API
// choice), the dialogue popup and the dialogue manager where the profile's main-progress steps reach
// them, the story points where the island reaches them, and the popups' templates.
class StorySetup {
public:
    static void Register();
    // The dialogue slot's managers of both modes only.
    static void RegisterFactories();
    // The rules alone (Register runs them): the story points the island base's refreshes roll the
    // random dramas through.
    static void RegisterRules();
};

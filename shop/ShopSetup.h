#pragma once

// Puts the shop into the game at start-up, after the lobby's registration: the managers of both modes
// into the shop slot of the game-API set, the store's desktop form, the island selector's purchase and
// the lobby's shop exit, and the shop screen's and cards' templates.
class ShopSetup {
public:
    static void Register();
    // The shop slot's managers of both modes only.
    static void RegisterFactories();
};

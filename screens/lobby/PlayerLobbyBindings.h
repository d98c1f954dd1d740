#pragma once

// Puts the player rules behind the lobby's and the screen kit's services: the island being played, the
// daily music-coin resets through the chosen profile manager, the point refresh through the chosen base
// manager, and the common widgets' item-shortage popup (the island purchase is the shop's).
class PlayerLobbyBindings {
public:
    static void Register();
};

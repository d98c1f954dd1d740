#pragma once

// Puts the player rules behind the lobby's services: the island being played, the island purchase on
// the device, the daily music-coin resets through the chosen profile manager, the point refresh through
// the chosen base manager, and the common widgets' item-shortage popup.
class PlayerLobbyBindings {
public:
    static void Register();
};

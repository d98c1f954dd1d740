#pragma once

namespace brim {

// Puts the player rules behind the lobby's island choice and daily music-coin reset.
class PlayerLobbyBindings {
public:
    static void Register();
};

}  // namespace brim

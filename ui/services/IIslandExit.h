#pragma once

// The island's forced way back to the lobby (MainGameSystem.ForceBackToLobby): the give-up of a failed
// call on the island, the end of a stay. Implemented by island/map/, registered in UiServices at
// start-up; the lobby's scene exits, the player rules' popups and the popup rules reach it here.
class IIslandExit {
public:
    virtual ~IIslandExit() = default;
    // Leaves the island for the lobby at once (also when no island is shown).
    virtual void ForceBackToLobby() = 0;
};

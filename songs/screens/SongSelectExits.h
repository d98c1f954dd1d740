#pragma once

#include <functional>
#include <memory>

#include "widgets/screen/services/ISceneExits.h"

// The ways back to the lobby as the song selection serves them: the difficulty stored, and the song
// selection closed before the switch (at once when it is not open). The forced return is the island's
// way back (UiServices::IslandExit).
class SongSelectExits : public ISceneExits {
public:
    void SaveDifficulty() override;
    void HideAction_GridOut(std::function<void()> closeAfter) override;
    void ForceBackToLobby() override;
};

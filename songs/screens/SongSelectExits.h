#pragma once

#include <functional>
#include <memory>

#include "screens/lobby/services/ISceneExits.h"

// The ways back to the lobby as the song selection serves them: the difficulty stored, and the song
// selection closed before the switch (at once when it is not open). The island's way is the one it had.
class SongSelectExits : public ISceneExits {
public:
    explicit SongSelectExits(std::shared_ptr<ISceneExits> island) : island_(std::move(island)) {}
    void SaveDifficulty() override;
    void HideAction_GridOut(std::function<void()> closeAfter) override;
    void ForceBackToLobby() override;

private:
    std::shared_ptr<ISceneExits> island_;
};

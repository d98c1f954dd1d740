#pragma once

#include <memory>

#include "screens/hud/services/IHudIsland.h"
#include "widgets/screen/services/ISceneExits.h"

// The heads-up screens' island over the island scene controller (MainGameSystem): its status, its
// HideUI and its forced way back.
class IslandSceneHudIsland final : public IHudIsland {
public:
    void MainGameWait() override;
    void MainGameShow() override;
    bool IsIdle() const override;
    void HideUI() override;
    void ForceBackToLobby() override;
};

// The lobby's scene exits with the island's forced way back through the island scene controller (the
// heads-up screens hidden first); the song exits stay those given.
class IslandSceneExits final : public ISceneExits {
public:
    explicit IslandSceneExits(std::shared_ptr<ISceneExits> songs) : songs_(std::move(songs)) {}
    void SaveDifficulty() override { songs_->SaveDifficulty(); }
    void HideAction_GridOut(std::function<void()> closeAfter) override {
        songs_->HideAction_GridOut(std::move(closeAfter));
    }
    void ForceBackToLobby() override;

private:
    std::shared_ptr<ISceneExits> songs_;
};

#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "rhythm/PlaySession.h"

// The game scene's play session: opened when the scene's objects are made, closed (its score left
// for the result screen) when they go.
class PlaySessionHolder : public engine::Behaviour {
public:
    PlaySessionHolder() : session_(std::make_unique<PlaySession>()) {}

    // Null once the scene's objects went.
    PlaySession* Session() const { return session_.get(); }

protected:
    void OnDestroy() override { session_.reset(); }

private:
    std::unique_ptr<PlaySession> session_;
};

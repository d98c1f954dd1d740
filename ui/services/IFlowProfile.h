#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/text/DateTime.h"

// The player's profile and save as the application flow reads and writes them.
// Implemented by data/ (FlowProfileService), registered in UiServices at start-up.
class IFlowProfile {
public:
    virtual ~IFlowProfile() = default;
    // When the application last went to the background.
    virtual engine::DateTime PauseTime() const = 0;
    // Notes a pause at `at` (also as the leave time) and writes the save.
    virtual void SavePause(engine::DateTime at) = 0;
    // Notes the leave time `at` and writes the save.
    virtual void SaveLeave(engine::DateTime at) = 0;
    virtual std::string NickName() const = 0;
    // Keeps the nickname in the profile and writes the profile at once.
    virtual void SaveNickName(const std::string& name) = 0;
    virtual bool IsReachable() const = 0;
    // The network is reachable and the player signed in: changes go to the game server.
    virtual bool CanUpload() const = 0;
    // Plays the main-progress step due on entering the lobby; true when one played. `callback` runs
    // when the lobby may show (with whether a step played).
    virtual engine::Task<bool> MainProgressNextLobby(std::function<void(bool)> callback) = 0;
    // Asks for the activity-task table of the game server.
    virtual void SyncActivityTaskTable() = 0;
};

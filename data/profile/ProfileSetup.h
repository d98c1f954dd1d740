#pragma once

#include <string>

// Registers the device-local profile, the network reachability, the island tutorials' popup, the island
// layouts, the remote configuration and the table-sync choice in the slots the start-up reads, and the
// profile and tables the UI framework's flow reads (UiServices). The application calls it once at start-up,
// after the engine started; `serverUrl` is the game server's address for server mode.
class ProfileSetup {
public:
    static void Register(const std::string& serverUrl = {});
};

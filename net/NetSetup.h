#pragma once

#include <optional>
#include <string>

// What the command line chose for the game server.
struct NetOptions {
    // A server address ("https://host:port"; "http://" for a loopback development server) that
    // replaces the settings' endpoints and turns server mode on.
    std::optional<std::string> serverAddress;
};

// Registers the API layer: the gRPC channel provider, the game-API choice in CoreServices, the table
// sync's transport, and the command line's server. Call once at start-up,
// after the engine started and before the first scene. False (logged) when an option is unusable.
class NetSetup {
public:
    static bool Register(const NetOptions& options = {});
    // The table-sync and song-record slots' managers of both modes, and the song logic's view of the
    // chosen game-API set, only.
    static void RegisterFactories();
};

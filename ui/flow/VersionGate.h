#pragma once

// The version gate of the title and lobby scenes against the cached remote configuration, and the
// update message that ends the application when it fails.
class VersionGate {
public:
    // True without a cached configuration; false when this build is older than the required
    // version or is the banned one, or when the build settings are missing (logged as such).
    static bool Passes();
    // The update message; closing it opens the store page (when the network is reachable) and quits.
    static void ShowUpdateMessage();
    // What closing the update message does.
    static void CloseAction();
};

#pragma once

#include <functional>

// The hand-over of the island's input status between the map and the popups its objects open, shared by
// every state family of the map objects: each action holds no state, so one of each is made on first use
// and handed to every popup and operation.
class MapStatusActions {
public:
    using Action = std::function<void()>;
    using ResultAction = std::function<void(bool)>;

    // The map takes taps again (status Show).
    static const Action& callbackBack();
    // The player leaves the map view for a song or a full-screen flow (MainGameSystem.HideUI).
    static const Action& callbackLeave();
    // true: as callbackBack; false: as callbackLeave.
    static const ResultAction& callbackResult();
    // No other map object takes taps while a popup opens (status Wait).
    static void MainGameWait();
};

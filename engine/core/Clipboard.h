#pragma once

#include <functional>
#include <string>

namespace engine {

// The device's clipboard while an engine runs: the window backend installs SDL's; without one
// (headless) the engine keeps its own, emptied when the engine shuts down. Main thread only.
class Clipboard {
public:
    // What a backend's clipboard does: put a text there (false when it did not take it), and read it.
    struct Device {
        std::function<bool(const std::string&)> set;
        std::function<std::string()> get;
    };

    // False (logged) when no engine runs or the device did not take the text.
    static bool SetText(const std::string& text);
    // What the clipboard holds; empty without an engine.
    static std::string Text();

    // A backend's clipboard instead of the engine's own (tests install one that refuses).
    static void InstallDevice(Device device);
    // Back to the engine's own.
    static void RemoveDevice();
};

}  // namespace engine

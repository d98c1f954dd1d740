#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Typed text waiting for the focused input field (the window backend feeds its text events here;
// tests and scripts inject). The focused field takes it in its Update. Cleared when the engine resets.
class TextInput {
public:
    static void Inject(std::string_view utf8);
    // The device's text of this frame, read before the frame's updates: what waited since the read
    // before and no field took (none was focused) is dropped first. Text injected after a read waits
    // for the updates of the frame after it.
    static void DeviceRead(std::string_view utf8);
    // Everything typed since the last call.
    static std::string Take();
    static bool HasPending() { return !pending_.empty(); }
    static void Clear() {
        pending_.clear();
        read_ = 0;
    }

private:
    static inline std::string pending_;
    // How much of pending_ was there at the last read.
    static inline size_t read_ = 0;
};

}  // namespace engine::ui

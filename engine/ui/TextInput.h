#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Typed text waiting for the focused input field (the window backend feeds its text events here;
// tests inject). The focused field takes it in its Update. Cleared when the engine resets.
class TextInput {
public:
    static void Inject(std::string_view utf8);
    // Everything typed since the last call.
    static std::string Take();
    static bool HasPending() { return !pending_.empty(); }
    static void Clear() { pending_.clear(); }

private:
    static inline std::string pending_;
};

}  // namespace engine::ui

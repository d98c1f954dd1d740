/*
 * Buffers typed UTF-8 text in one static string that injection and device reads append to and a
 * taker empties.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/base/FrameHooks.h"

namespace engine::ui {

void TextInput::Inject(std::string_view utf8) {
    static bool resetHooked = false;
    if (!resetHooked) {
        resetHooked = true;
        FrameHooks::AddResetHook([] { TextInput::Clear(); });
    }
    pending_.append(utf8);
}

void TextInput::DeviceRead(std::string_view utf8) {
    // If "ab" was there at the last read and "c" was injected since, only "ab" goes.
    pending_.erase(0, std::min(read_, pending_.size()));
    Inject(utf8);
    read_ = pending_.size();
}

std::string TextInput::Take() {
    std::string taken;
    taken.swap(pending_);
    read_ = 0;
    return taken;
}

}  // namespace engine::ui

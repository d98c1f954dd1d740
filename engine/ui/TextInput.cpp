#include "engine/ui/TextInput.h"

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

std::string TextInput::Take() {
    std::string taken;
    taken.swap(pending_);
    return taken;
}

}  // namespace engine::ui

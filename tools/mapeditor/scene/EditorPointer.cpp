/*
 * Routes the mouse wheel and the cursor's confinement to one replaceable device. Device returns
 * the installed one or, without it, an in-memory one whose wheel Scroll turns. The confinement
 * flag is kept beside both, and a reset hook registered at first use returns everything to its
 * defaults.
 */
#include "tools/mapeditor/scene/EditorPointer.h"

#include <utility>

#include "engine/base/FrameHooks.h"

namespace {

class MemoryPointerDevice : public IEditorPointerDevice {
public:
    // Reading empties the counter: Scroll(1) and Scroll(2) before a frame give 3 once, then 0.
    float TakeScrollY() override { return std::exchange(scroll, 0.0f); }
    void ConfineCursor(bool) override {}
    float scroll = 0.0f;
};

struct PointerState {
    MemoryPointerDevice memory;
    std::unique_ptr<IEditorPointerDevice> installed;
    bool confined = false;
};

PointerState& State() {
    static PointerState state;
    // The static's initialiser runs once, so repeated calls of State add a single hook.
    static const bool resetRegistered = [] {
        engine::FrameHooks::AddResetHook([] { EditorPointer::Reset(); });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

}  // namespace

void EditorPointer::Install(std::unique_ptr<IEditorPointerDevice> device) {
    State().installed = std::move(device);
}

IEditorPointerDevice& EditorPointer::Device() {
    PointerState& state = State();
    if (state.installed)
        return *state.installed;
    return state.memory;
}

bool EditorPointer::Confined() {
    return State().confined;
}

void EditorPointer::Confine(bool confined) {
    State().confined = confined;
    Device().ConfineCursor(confined);
}

void EditorPointer::Scroll(float notches) {
    State().memory.scroll += notches;
}

void EditorPointer::Reset() {
    PointerState& state = State();
    // The cursor is released while the installed device still exists; after the reset below
    // nothing could reach it.
    if (state.confined && state.installed)
        state.installed->ConfineCursor(false);
    state.installed.reset();
    state.memory.scroll = 0.0f;
    state.confined = false;
}

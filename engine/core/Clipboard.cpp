/*
 * Routes clipboard reads and writes to an installed device, or to a text held in memory when the
 * device lacks that function. Reading and writing require a running engine; installing and
 * removing a device do not.
 */
#include "engine/core/Clipboard.h"

#include <utility>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
    Clipboard::Device device;
    std::string held;
};

State& TheState() {
    static State state;
    // A function-local static adds the hook once, on first use. The hook replaces the whole state,
    // so it drops an installed device as well as the held text.
    static const bool registered = [] {
        FrameHooks::AddResetHook([] { TheState() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

bool EngineRuns() {
    const Engine* engine = Engine::Current();
    return engine != nullptr && engine->Running();
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    if (!EngineRuns()) {
        Log::Warning("Clipboard: no engine runs; nothing is copied");
        return false;
    }
    State& state = TheState();
    if (state.device.set)
        return state.device.set(text);
    state.held = text;
    return true;
}

std::string Clipboard::Text() {
    if (!EngineRuns())
        return {};
    State& state = TheState();
    return state.device.get ? state.device.get() : state.held;
}

void Clipboard::InstallDevice(Device device) {
    TheState().device = std::move(device);
}

void Clipboard::RemoveDevice() {
    TheState().device = Device{};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/core/Backend.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlBackendOptions.h"
#include "engine/sdl/SdlEventTranslator.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderDevice;

// The window backend: an SDL window with its renderer (installed as the scene's render device),
// SDL's audio output for the mixer, and input from SDL's event queue. The clock is SDL's
// performance counter; frames keep to Time::TargetFrameRate by sleeping to each frame's deadline
// unless the display's vsync already holds them to that rate. Works with SDL's offscreen/dummy
// video and dummy audio drivers (SDL_VIDEODRIVER, SDL_AUDIODRIVER), so it runs without a display.
class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Makes BackendFactory::Create("window") build an SdlBackend with default options.
    static void RegisterAsWindowBackend();

    std::string_view Name() const override { return "sdl"; }
    // False (and a log line) when SDL's video, the window or its renderer does not open; SDL is
    // left as it was. No audio device is not a failure: the mixer keeps the headless device.
    bool Start() override;
    void Stop() override;
    double NextFrameDelta() override;
    double RealtimeSinceStartup() const override;
    void Poll(InputState& input, std::vector<ApplicationEvent>& events) override;
    // Into SDL's own event queue, stamped in SDL's milliseconds.
    bool Deliver(const InputEvent& event) override;
    void Present() override;
    bool QuitRequested() const override { return translator_.QuitRequested(); }
    void ClearQuitRequest() override { translator_.ClearQuitRequest(); }
    ScreenSize Screen() const override { return translator_.Screen(); }

    const SdlBackendOptions& Options() const { return options_; }
    // Null outside Start … Stop.
    SdlRenderDevice* Device() const { return device_.get(); }
    SDL_Window* Window() const { return window_; }
    bool VsyncActive() const { return vsync_; }
    // The display's refresh rate, 0 when unknown (no display).
    int RefreshRate() const { return refreshRate_; }
    bool AudioOpened() const { return audioOpened_; }

    // Text entry (on from the start, as SDL has it on desktops): while active, typed text (UTF-8,
    // after the keyboard layout and any input method) goes to ui::TextInput for the focused input
    // field and to TextEntered, during the input poll. Text no field took by the next poll is dropped.
    void SetTextInputActive(bool active);
    bool TextInputActive() const;
    Event<std::string_view>& TextEntered() { return textEntered_; }

private:
    bool OpenWindow();
    bool OpenRenderer();
    void OpenAudio();
    void ReadScreenSize();
    bool ShouldPace() const;
    double Now() const;
    void SleepUntil(double deadline) const;

    SdlBackendOptions options_;
    SdlEventTranslator translator_;
    FramePacer pacer_;
    Event<std::string_view> textEntered_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    bool started_ = false;
    bool vsync_ = false;
    bool audioOpened_ = false;
    int refreshRate_ = 0;
    uint64_t counterFrequency_ = 1;
    uint64_t startCounter_ = 0;
    uint64_t lastFrameCounter_ = 0;
};

}  // namespace engine

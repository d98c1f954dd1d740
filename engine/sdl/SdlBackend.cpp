/*
 * Runs the game's window through SDL: Start opens the window, renderer, clipboard and audio, and
 * Stop gives them back, dependants first. In between, NextFrameDelta waits for the frame's turn
 * and measures it, Poll drains SDL's queue through the translator into the input state, and
 * Present shows the drawn frame. Deliver puts engine-made input into that same queue, so it
 * reaches the game through Poll as a real event does. Until Start succeeds and after Stop, these
 * per-frame calls do nothing and return zero or false where they return a value.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/BackendFactory.h"
#include "engine/core/Clipboard.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Below this much time left, a frame wait spins instead of sleeping (sleeps overshoot).
constexpr double kSpinSeconds = 0.002;

std::string SdlError() {
    return SDL_GetError();
}

// The video drivers that draw into memory: a GPU context there only costs start-up time.
bool DisplayLess() {
    // The driver is null until SDL's video is up, and null counts as having a display.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// SDL's clipboard, the desktop's.
Clipboard::Device SdlClipboard() {
    Clipboard::Device device;
    device.set = [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            Log::Warning("SdlBackend: the clipboard did not take the text: " + SdlError());
            return false;
        }
        return true;
    };
    device.get = [] {
        char* held = SDL_GetClipboardText();
        if (held == nullptr)
            return std::string();
        // SDL allocates the text and hands it over, so it is copied before SDL_free takes it back.
        std::string text(held);
        SDL_free(held);
        return text;
    };
    return device;
}

}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)) {}

SdlBackend::~SdlBackend() {
    Stop();
}

void SdlBackend::RegisterAsWindowBackend() {
    BackendFactory::Register("window", [] { return std::make_unique<SdlBackend>(); });
}

bool SdlBackend::Start() {
    if (started_)
        return true;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Warning("SdlBackend: video did not start: " + SdlError());
        return false;
    }
    if (!OpenWindow() || !OpenRenderer()) {
        // started_ is still false here, so Stop would skip this half-open state and it is undone
        // on the spot: the device before the renderer it draws with, the renderer before its
        // window, SDL's video last.
        device_.reset();
        if (renderer_ != nullptr)
            SDL_DestroyRenderer(renderer_);
        // Must be null again: OpenRenderer takes a non-null renderer_ as already made, so a retry
        // would skip creating one.
        renderer_ = nullptr;
        if (window_ != nullptr)
            SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    started_ = true;
    ReadScreenSize();
    SceneRenderer::Install(*device_);
    Clipboard::InstallDevice(SdlClipboard());
    if (options_.openAudio)
        OpenAudio();
    counterFrequency_ = SDL_GetPerformanceFrequency();
    startCounter_ = SDL_GetPerformanceCounter();
    // SDL stamps events in milliseconds of its own tick count. Taking that count right after
    // startCounter_ gives event times and Now the same zero.
    translator_.SetTimeBase(SDL_GetTicks());
    lastFrameCounter_ = startCounter_;
    pacer_.Reset();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    Log::Message("SdlBackend: " + std::to_string(Screen().width) + "x" + std::to_string(Screen().height) +
                 " on " + SDL_GetCurrentVideoDriver() + ", renderer " + info.name +
                 (vsync_ ? " with vsync" : ""));
    return true;
}

bool SdlBackend::OpenWindow() {
    uint32_t flags = SDL_WINDOW_SHOWN;
    if (Platform::IsMobile()) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (options_.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (window_ == nullptr) {
        Log::Warning("SdlBackend: the window did not open: " + SdlError());
        return false;
    }
    SDL_DisplayMode mode{};
    // Stays 0 when the mode cannot be read, which makes ShouldPace answer true whatever the
    // target.
    refreshRate_ = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
    return true;
}

bool SdlBackend::OpenRenderer() {
    const uint32_t vsyncFlag = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!options_.softwareRenderer && !DisplayLess())
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    // Still null when software was asked for, when there is no display, or when the accelerated
    // renderer failed to open.
    if (renderer_ == nullptr) {
        // Without a display, the window surface is plain memory rather than a GPU texture.
        if (DisplayLess())
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    if (renderer_ == nullptr) {
        Log::Warning("SdlBackend: no renderer for the window: " + SdlError());
        return false;
    }
    SDL_RendererInfo info{};
    // Reads back what the renderer got, since a vsync request may not be granted; ShouldPace
    // relies on the real answer.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    device_ = SdlRenderDevice::ForRenderer(renderer_);
    return device_ != nullptr;
}

void SdlBackend::OpenAudio() {
    audioOpened_ = AudioSettings::UseDevice(std::make_unique<SdlAudioDevice>());
    if (!audioOpened_)
        Log::Warning("SdlBackend: no audio output opened; sound goes to the headless device");
}

void SdlBackend::Stop() {
    if (!started_)
        return;
    started_ = false;
    Clipboard::RemoveDevice();
    // Another device may have been installed since Start; that one is left in place.
    if (SceneRenderer::Device() == device_.get())
        SceneRenderer::Uninstall();
    // The SDL output cannot outlive SDL's audio; a mixer still running keeps the headless device.
    if (audioOpened_ && AudioEngine::Exists() && AudioEngine::Instance().Device().Name() == "sdl")
        AudioEngine::Instance().UseDevice(std::make_unique<HeadlessAudioDevice>());
    audioOpened_ = false;
    device_.reset();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(kSubsystems);
}

double SdlBackend::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(counterFrequency_);
}

double SdlBackend::RealtimeSinceStartup() const {
    return started_ ? Now() : 0.0;
}

bool SdlBackend::ShouldPace() const {
    // A vsync'd present already holds the loop to the display's rate; pace only below it, or
    // while minimised (presents then return at once).
    const int target = Time::TargetFrameRate();
    const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    // On a 60 Hz vsync display a target of 59, 60 or 120 leaves the waiting to the present, while
    // 30 is paced here. A target of 0 or below also gives true, but the pacer then asks for no
    // wait.
    return !vsync_ || refreshRate_ <= 0 || target < refreshRate_ - 1 || minimised;
}

void SdlBackend::SleepUntil(double deadline) const {
    // The clock is read again after each sleep because sleeps run long. With 10 ms left it sleeps
    // about 8, then yields in SDL_Delay(0) until the deadline passes.
    for (double left = deadline - Now(); left > 0.0; left = deadline - Now()) {
        if (left > kSpinSeconds) {
            SDL_Delay(static_cast<uint32_t>((left - kSpinSeconds) * 1000.0));
        } else {
            SDL_Delay(0);
        }
    }
}

double SdlBackend::NextFrameDelta() {
    if (!started_)
        return 0.0;
    // Passing 0 also makes the pacer drop its deadline, so pacing that resumes later starts
    // afresh.
    const double wait = pacer_.WaitBeforeFrame(Now(), ShouldPace() ? Time::TargetFrameRate() : 0);
    if (wait > 0.0)
        SleepUntil(Now() + wait);
    const uint64_t now = SDL_GetPerformanceCounter();
    const double delta =
        static_cast<double>(now - lastFrameCounter_) / static_cast<double>(counterFrequency_);
    lastFrameCounter_ = now;
    return delta;
}

bool SdlBackend::Deliver(const InputEvent& event) {
    SDL_Event sdl;
    // Added as it stands: SDL_PushEvent would stamp it with the moment it is pushed.
    return started_ && translator_.ToSdl(event, sdl) && SDL_PeepEvents(&sdl, 1, SDL_ADDEVENT, 0, 0) == 1;
}

void SdlBackend::Poll(InputState& input, std::vector<ApplicationEvent>& events) {
    if (!started_)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        translator_.Translate(event, input, events);
    // Asked once the queue is empty, so a burst of resize events costs one read of the true size.
    if (translator_.TakeResized())
        ReadScreenSize();
    // Text the focused field did not take last frame was typed with no field focused; what a script
    // injected since (after the frame) is for this frame's fields.
    ui::TextInput::DeviceRead(translator_.Text());
    if (!translator_.Text().empty()) {
        // Handlers run before the text is cleared, and clearing it keeps the next poll from
        // announcing it again.
        textEntered_.Invoke(translator_.Text());
        translator_.ClearText();
    }
}

void SdlBackend::ReadScreenSize() {
    ScreenSize window;
    // Window units and pixels differ on dense displays, such as 1280x720 units over 2560x1440
    // pixels. If the renderer cannot tell, the two are taken as equal.
    SDL_GetWindowSize(window_, &window.width, &window.height);
    ScreenSize pixels;
    if (SDL_GetRendererOutputSize(renderer_, &pixels.width, &pixels.height) != 0)
        pixels = window;
    translator_.SetScreen(pixels, window);
}

void SdlBackend::Present() {
    if (!started_)
        return;
    device_->Present();
    // What SDL leaves in the back buffer after a present is undefined: start each frame black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlBackend::SetTextInputActive(bool active) {
    if (!started_)
        return;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool SdlBackend::TextInputActive() const {
    return started_ && SDL_IsTextInputActive() == SDL_TRUE;
}

}  // namespace engine

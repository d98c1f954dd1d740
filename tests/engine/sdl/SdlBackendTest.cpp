/*
 * Drives the SDL window backend inside a running Engine, with SDL's offscreen video and dummy
 * audio drivers standing in for a display and a sound card. Tests mostly call Start, which hands a
 * small backend to the engine, then push SDL events or change engine state, run frames, and read
 * the outcome from the backend and from static classes such as Input, Platform and Time. That
 * static state outlives a test, so the fixture resets it, and the driver names must be set before
 * SDL starts.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/BackendFactory.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

// One channel of seconds * rate samples, the fraction cut off: 2 s at 1000 Hz gives 2000 samples.
std::shared_ptr<AudioClip> Tone(double seconds, int rate) {
    PcmBuffer pcm;
    pcm.channels = 1;
    pcm.frequency = rate;
    const auto frames = static_cast<size_t>(seconds * rate);
    pcm.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i)
        pcm.samples[i] =
            0.2f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / rate));
    return AudioClip::FromPcm("tone", std::move(pcm), rate);
}

// The window backend under SDL's display-less drivers, as CI machines run it.
class SdlBackendTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    // The last argument of SDL_setenv overwrites an existing value. Without that, the driver name
    // "no-such-driver" set by two of the tests would stay in the environment and break the tests
    // that run after them in the same process.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetEchoToStderr(false);
        Platform::ClearQuit();
        Time::Reset();
    }
    void TearDown() override {
        engine.Shutdown();
        AudioEngine::Shutdown();
        Time::Reset();
        Log::SetEchoToStderr(true);
    }

    static SdlBackendOptions SmallWindow() {
        SdlBackendOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        return options;
    }

    // The reference is taken before the move, which leaves the local pointer empty and makes the
    // engine the owner; it is good only while the engine keeps the backend. An ASSERT macro would
    // not compile here, because it returns without a value.
    SdlBackend& Start(SdlBackendOptions options = SmallWindow()) {
        auto backend = std::make_unique<SdlBackend>(std::move(options));
        SdlBackend& started = *backend;
        EXPECT_TRUE(engine.Init(std::move(backend)));
        return started;
    }

    // SDL copies the event into its queue, so passing a local is fine; 1 means it was queued. A
    // failed assertion leaves only this helper, and the calling test goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Declared before the engine, so it is destroyed after it and outlives the engine's own
    // teardown.
    LogCapture log;
    Engine engine;
};

TEST_F(SdlBackendTest, RunsFramesThatDrawAndPlaySoundAtTheTargetRate) {
    constexpr int kFrames = 300;
    constexpr int kRate = 500;
    Time::SetTargetFrameRate(kRate);
    SdlBackend& backend = Start();
    ASSERT_TRUE(engine.Running());
    EXPECT_EQ(Platform::ScreenWidth(), kWidth);
    EXPECT_EQ(Platform::ScreenHeight(), kHeight);
    ASSERT_NE(backend.Device(), nullptr);
    EXPECT_EQ(SceneRenderer::Device(), backend.Device());
    ASSERT_TRUE(backend.AudioOpened());
    EXPECT_EQ(AudioEngine::Instance().Device().Name(), "sdl");

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(Color::Black());
    GameObject& quadObject = GameObject::Create("Quad");
    QuadRenderer& quad = quadObject.AddComponent<QuadRenderer>();
    quad.SetTintColor(Color::Red());
    quad.SetSize({2, 2});

    // Read the frame as drawn, before it is presented.
    std::vector<Color32> centrePixels;
    int sampled = 0;
    int readHook = FrameHooks::Add(FramePhase::Render, [&] {
        // The count is tested before it goes up, so frames 0, 50, 100, 150, 200 and 250 are read,
        // six pixels in all.
        if (sampled++ % 50 == 0)
            centrePixels.push_back(backend.Device()->ReadPixels().At(kWidth / 2, kHeight / 2));
    });

    std::vector<double> positions;
    {
        AudioSource source;
        // The tone lasts 2 s and the run about 0.6 s, so the looping source should not wrap to 0,
        // which would break the check that positions never go back.
        source.SetClip(Tone(2.0, AudioEngine::kDefaultSampleRate));
        source.SetLoop(true);
        source.Play();
        int positionHook =
            FrameHooks::Add(FramePhase::EndOfFrame, [&] { positions.push_back(source.TimeSeconds()); });
        EXPECT_EQ(engine.Run(kFrames), kFrames);
        FrameHooks::Remove(positionHook);
        EXPECT_TRUE(source.IsPlaying());
    }
    FrameHooks::Remove(readHook);

    ASSERT_EQ(centrePixels.size(), static_cast<size_t>(kFrames / 50));
    for (const Color32& pixel : centrePixels)
        EXPECT_EQ(pixel, (Color32{255, 0, 0, 255}));
    ASSERT_EQ(positions.size(), static_cast<size_t>(kFrames));
    for (size_t i = 1; i < positions.size(); ++i)
        ASSERT_GE(positions[i], positions[i - 1]) << "frame " << i;
    // Frames are held to the target rate, so the audio thread played for at least that long.
    const double minimumRun = (kFrames - 1) / static_cast<double>(kRate);
    // 300 frame starts have 299 periods between them: 299 / 500 = 0.598 s. The clock may fall 1%
    // short of that, while the sound need only pass a quarter of it, about 0.15 s, which leaves
    // room for a late start.
    EXPECT_GE(Time::RealtimeSinceStartup(), minimumRun * 0.99);
    EXPECT_GT(positions.back(), minimumRun / 4);
    EXPECT_GE(Time::FrameCount(), kFrames);

    // Shut down here as well as in TearDown, so the released device and the closed SDL subsystems
    // can be checked. Shutdown must therefore accept a second call.
    engine.Shutdown();
    EXPECT_EQ(SceneRenderer::Device(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(SdlBackendTest, EventsFromSdlsQueueReachInputInTheEnginesConvention) {
    SdlBackend& backend = Start();
    const uint32_t window = SDL_GetWindowID(backend.Window());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = window;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = window;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 20;
    Push(click);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // A large SDL finger id must still come out as touch 0. Finger positions are fractions
    // measured from the top, so y 0.25 becomes 0.75 * 180 = 135 from the bottom.
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    engine.RunFrame();

    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts whole units from the top left; the half reaches the pixel's centre, and y becomes
    // 180 - 20.5 = 159.5.
    EXPECT_EQ(Input::MousePosition(), (Vector2{10.5f, kHeight - 20.5f}));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{kWidth * 0.5f, kHeight * 0.75f}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The frame that reads the quit is the last one.
    EXPECT_EQ(engine.Run(100), 1);
    EXPECT_TRUE(backend.QuitRequested());
}

TEST_F(SdlBackendTest, TimedInjectedEventsGoThroughSdlsQueueWithSdlsStampsWhenAsked) {
    Start();
    Input::SetThroughDevice(true);
    engine.RunFrame();
    const double at = Time::RealtimeSinceStartup() + 0.05;
    // Halves survive the trip through SDL's whole numbers: y 60.5 is 119.5 from the top, is held
    // as 119, and reads back as 180 - 119.5 = 60.5.
    Input::InjectAt(InputEvent::MouseButtonDown(0, {40.5f, 60.5f}), at);
    // The 5 s limit keeps a click that never arrives from hanging the test.
    while (!Input::GetMouseButtonDown(0) && Time::RealtimeSinceStartup() < at + 5.0)
        engine.RunFrame();
    ASSERT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_GE(Time::RealtimeSinceStartup(), at) << "not before its time";
    EXPECT_NEAR(Input::GetMouseButtonDownTime(0), at, 0.0005) << "SDL's millisecond";
    EXPECT_EQ(Input::MousePosition(), (Vector2{40.5f, 60.5f}));
    EXPECT_EQ(Input::PendingInjectedCount(), 0u);
}

TEST_F(SdlBackendTest, ResizingTheWindowChangesTheScreen) {
    SdlBackend& backend = Start();
    SDL_SetWindowSize(backend.Window(), 400, 300);
    engine.RunFrame();
    EXPECT_EQ(backend.Screen(), (ScreenSize{400, 300}));
    EXPECT_EQ(Platform::ScreenWidth(), 400);
    EXPECT_EQ(Platform::ScreenHeight(), 300);
    EXPECT_EQ(backend.Device()->OutputSize(), (PixelSize{400, 300}));
}

TEST_F(SdlBackendTest, TypedTextGoesToTheInputFieldsAndIsDroppedWhenNoneTakesIt) {
    SdlBackend& backend = Start();
    EXPECT_TRUE(backend.TextInputActive());
    std::string typed;
    ScopedConnection connection =
        backend.TextEntered().Connect([&](std::string_view text) { typed += text; });
    auto type = [&](const char* utf8) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        SDL_strlcpy(text.text.text, utf8, sizeof(text.text.text));
        Push(text);
    };
    type("o");
    type("k");
    engine.RunFrame();
    EXPECT_EQ(typed, "ok");
    EXPECT_EQ(ui::TextInput::Take(), "ok");
    // Not taken in its own frame, this text is discarded by the next one, so Take gives "new" and
    // not "lostnew".
    type("lost");
    engine.RunFrame();
    type("new");
    engine.RunFrame();
    EXPECT_EQ(ui::TextInput::Take(), "new");
    backend.SetTextInputActive(false);
    EXPECT_FALSE(backend.TextInputActive());
    backend.SetTextInputActive(true);
    EXPECT_TRUE(backend.TextInputActive());
}

// A script's typed text is injected at the end of a frame, after the device was read: the fields of
// the next frame get it, with the device's own text of that frame after it; left untaken through a
// frame, it was typed with no field focused.
TEST_F(SdlBackendTest, TextInjectedAfterTheDeviceWasReadReachesTheNextFramesFields) {
    SdlBackend& backend = Start();
    ASSERT_TRUE(backend.TextInputActive());
    // Running a frame first puts the injection between two device reads, as with a script.
    engine.RunFrame();
    ui::TextInput::Inject("wren@");
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "isle", sizeof(text.text.text));
    Push(text);
    engine.RunFrame();
    EXPECT_EQ(ui::TextInput::Take(), "wren@isle");
    ui::TextInput::Inject("lost");
    // The first frame offers the text to the fields; the second drops it because nothing took it.
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(ui::TextInput::Take(), "");
}

TEST_F(SdlBackendTest, DefaultWindowIsALandscapeResizableBrimWindow) {
    SdlBackend::RegisterAsWindowBackend();
    std::unique_ptr<Backend> made = BackendFactory::Create("window");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "sdl");
    auto* backend = static_cast<SdlBackend*>(made.get());
    ASSERT_TRUE(engine.Init(std::move(made)));
    EXPECT_STREQ(SDL_GetWindowTitle(backend->Window()), "Brim");
    EXPECT_EQ(backend->Screen(), (ScreenSize{1280, 720}));
    EXPECT_NE(SDL_GetWindowFlags(backend->Window()) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "SdlBackend: 1280x720"));
}

TEST_F(SdlBackendTest, NoVideoDriverMeansNoStartAndSdlLeftAsItWas) {
    SDL_setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    // Used without the engine, so the result of Start can be read directly. Stop must then cope
    // with a backend that never started.
    SdlBackend backend(SmallWindow());
    EXPECT_FALSE(backend.Start());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SdlBackend: video did not start"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(backend.Device(), nullptr);
    backend.Stop();
}

// Missing sound must not stop the window: the engine still starts, logs a warning and runs a
// frame.
TEST_F(SdlBackendTest, NoAudioDeviceKeepsTheHeadlessOutput) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlBackend& backend = Start();
    ASSERT_TRUE(engine.Running());
    EXPECT_FALSE(backend.AudioOpened());
    EXPECT_EQ(AudioEngine::Instance().Device().Name(), "headless");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SdlBackend: no audio output opened"));
    engine.RunFrame();
}

// The engine's clipboard in a window is SDL's: what is copied there is what SDL's clipboard holds.
TEST_F(SdlBackendTest, TheClipboardIsSdls) {
    Start();
    ASSERT_TRUE(engine.Running());
    ASSERT_TRUE(Clipboard::SetText("player-42"));
    char* held = SDL_GetClipboardText();
    ASSERT_NE(held, nullptr);
    EXPECT_STREQ(held, "player-42");
    SDL_free(held);
    // Changing the text behind the engine's back would expose a Clipboard that answered from a
    // copy of its own.
    ASSERT_EQ(SDL_SetClipboardText("from elsewhere"), 0);
    EXPECT_EQ(Clipboard::Text(), "from elsewhere");
}

}  // namespace
}  // namespace engine

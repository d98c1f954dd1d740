/*
 * Drives the engine through tests one whole frame at a time. SetUp starts the log capture, resets
 * process-wide state and boots the engine on a headless backend; the stepping functions then run
 * frames, each after outstanding worker jobs are done; TearDown shuts down and resets again. The
 * input helpers only queue events, so a test must step frames before it sees their effect.
 */
#include "engine/testing/HeadlessFixture.h"

#include <cmath>

#include "engine/base/FrameHooks.h"
#include "engine/base/MainThread.h"
#include "engine/base/Platform.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/BehaviourRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/storage/StoreHealth.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {
namespace {

// Kept outside the fixture because the URL opener is a plain function with no fixture to refer to.
std::vector<std::string>& OpenedUrlList() {
    static std::vector<std::string> urls;
    return urls;
}

bool RecordUrl(const std::string& url) {
    OpenedUrlList().push_back(url);
    return true;
}

// What the worker threads were given finishes first: a frame sees the same results however loaded
// the machine is.
void RunFrame(Engine& engine) {
    WorkerPool::WaitIdle();
    engine.RunFrame();
}

}  // namespace

HeadlessFixture::HeadlessFixture(double frameDelta) : frameDelta_(frameDelta) {}

HeadlessFixture::~HeadlessFixture() = default;

// Runs before and after each test, so a test starts from the same state even if something outside
// the fixture changed it.
void HeadlessFixture::ResetGlobalState() {
    SceneManager::Reset();
    ObjectDestroyer::Reset();
    BehaviourRegistry::Reset();
    Templates::Clear();
    FrameHooks::RunResetHooks();
    MainThread::Clear();
    Input::Reset();
    Time::Reset();
    Random::InitState(RandomSeed);
    Platform::SetKind(PlatformKind::Desktop);
    Platform::SetScreen(1920, 1080);
    Platform::ClearQuit();
    Platform::SetUrlOpener(&RecordUrl);
    OpenedUrlList().clear();
    StoreHealth::Clear();
}

void HeadlessFixture::SetUp() {
    // The capture starts first and is released last, so it also covers the reset, boot and
    // shutdown.
    log_ = std::make_unique<LogCapture>();
    ResetGlobalState();
    auto backend = std::make_unique<HeadlessBackend>(frameDelta_);
    // Ownership moves to the engine below; this pointer only serves the fixture's own access.
    backend_ = backend.get();
    // On failure googletest skips the test body but still calls TearDown.
    ASSERT_TRUE(engine_.Init(std::move(backend)));
}

void HeadlessFixture::TearDown() {
    engine_.Shutdown();
    backend_ = nullptr;
    // Follows the shutdown, so that state changed while shutting down is reset too.
    ResetGlobalState();
    log_.reset();
}

void HeadlessFixture::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        RunFrame(engine_);
}

void HeadlessFixture::StepSeconds(double seconds) {
    double delta = backend_->FrameDelta();
    // With a zero frame time no number of frames would reach the target.
    if (delta <= 0.0)
        return;
    // The small tolerance absorbs rounding: 0.5 s at 1/60 is 30 frames, and a quotient a hair
    // above 30 would otherwise become 31.
    auto frames = static_cast<int>(std::ceil(seconds / delta - 1e-9));
    StepFrames(frames);
}

bool HeadlessFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        RunFrame(engine_);
    }
    // A last check, so that a condition met by the final frame still counts.
    return done();
}

void HeadlessFixture::PressKey(KeyCode key) {
    Input::InjectKeyDown(key);
    // The 1 puts the release a frame later, so the key is down for one full frame.
    Input::InjectKeyUp(key, 1);
}

void HeadlessFixture::HoldKey(KeyCode key) {
    Input::InjectKeyDown(key);
}

void HeadlessFixture::ReleaseKey(KeyCode key) {
    Input::InjectKeyUp(key);
}

void HeadlessFixture::ClickMouse(Vector2 position, int button) {
    Input::Inject(InputEvent::MouseButtonDown(button, position));
    Input::Inject(InputEvent::MouseButtonUp(button, position), 1);
}

void HeadlessFixture::Tap(Vector2 position, int fingerId) {
    Input::Inject(InputEvent::TouchBegan(fingerId, position));
    Input::Inject(InputEvent::TouchEnded(fingerId, position), 1);
}

void HeadlessFixture::BeginTouch(Vector2 position, int fingerId) {
    Input::Inject(InputEvent::TouchBegan(fingerId, position));
}

void HeadlessFixture::MoveTouch(Vector2 position, int fingerId) {
    Input::Inject(InputEvent::TouchMoved(fingerId, position));
}

void HeadlessFixture::EndTouch(Vector2 position, int fingerId) {
    Input::Inject(InputEvent::TouchEnded(fingerId, position));
}

const std::vector<std::string>& HeadlessFixture::OpenedUrls() {
    return OpenedUrlList();
}

}  // namespace engine

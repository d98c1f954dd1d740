#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Vector2.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/KeyCode.h"

namespace engine {

// Base of engine and game tests: boots the engine on the headless backend with a fixed frame time and
// clean global state (time, scenes and persistent objects, registered scenes and templates, frame
// hooks' running state, input, the random seed, the platform), and shuts it down after the test.
// Register scenes and templates in the test (or its SetUp): they are cleared between tests.
// Injected input arrives in the next stepped frame. Inside test bodies Log means the capture below;
// write engine::Log::Warning(...) to log.
class HeadlessFixture : public ::testing::Test {
public:
    static constexpr double DefaultFrameDelta = 1.0 / 60.0;
    static constexpr unsigned RandomSeed = 12345;

protected:
    explicit HeadlessFixture(double frameDelta = DefaultFrameDelta);
    ~HeadlessFixture() override;

    void SetUp() override;
    void TearDown() override;

    Engine& GetEngine() { return engine_; }
    HeadlessBackend& Backend() { return *backend_; }
    // Every line logged since SetUp.
    LogCapture& Log() { return *log_; }
    void SetFrameDelta(double seconds) { backend_->SetFrameDelta(seconds); }

    void StepFrame() { StepFrames(1); }
    void StepFrames(int frames);
    // Steps whole frames until at least `seconds` of frame time passed.
    void StepSeconds(double seconds);
    // Steps until `done` answers true (checked before each frame); false after maxFrames without.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    // Down in the next frame, up in the frame after.
    void PressKey(KeyCode key);
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Pointer moves there and the button goes down in the next frame, up in the frame after.
    void ClickMouse(Vector2 position, int button = 0);
    // A finger touches in the next frame and lifts in the frame after.
    void Tap(Vector2 position, int fingerId = 0);
    void BeginTouch(Vector2 position, int fingerId = 0);
    void MoveTouch(Vector2 position, int fingerId = 0);
    void EndTouch(Vector2 position, int fingerId = 0);

    // Addresses passed to Platform::OpenURL during the test (nothing is opened).
    static const std::vector<std::string>& OpenedUrls();

private:
    static void ResetGlobalState();

    double frameDelta_;
    Engine engine_;
    HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace engine

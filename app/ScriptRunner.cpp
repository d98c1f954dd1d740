/*
 * Two end-of-frame hooks drive the script: one queues the input of the coming frame, the other
 * compares the active scene with the expected one. Commands with a frame number wait in a heap and
 * those with a song time in a sorted list; both go through Press, which injects the event. Taps
 * and keys also enter pressed_, which the following QueueFrame empties by releasing them.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <utility>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"

namespace brim {
namespace {

// For the heap: true when `a` comes after `b`.
struct Later {
    template <typename Due>
    bool operator()(const Due& a, const Due& b) const {
        // The heap functions keep the greatest element in front, so ordering by "later" puts the
        // earliest there. Commands 2 and 5, both due at frame 10, come out as 2, then 5.
        return a.frame != b.frame ? a.frame > b.frame : a.command > b.command;
    }
};

}  // namespace

ScriptRunner::ScriptRunner(InputScript script) : script_(std::move(script)) {}

ScriptRunner::~ScriptRunner() {
    // The hooks capture `this`, so they must not outlive the runner; -1 means none is installed.
    if (inputHookId_ >= 0)
        engine::FrameHooks::Remove(inputHookId_);
    if (sceneHookId_ >= 0)
        engine::FrameHooks::Remove(sceneHookId_);
}

void ScriptRunner::Install(int screenHeight) {
    screenHeight_ = screenHeight;
    due_.clear();
    // A repeat is pushed only after its last entry was popped, so the heap never outgrows one
    // entry per command.
    due_.reserve(script_.commands.size());
    song_.clear();
    nextSong_ = 0;
    for (size_t i = 0; i < script_.commands.size(); ++i) {
        if (script_.commands[i].songAnchored)
            song_.push_back(i);
        else
            due_.push_back({script_.commands[i].frame, i});
    }
    std::stable_sort(song_.begin(), song_.end(), [this](size_t a, size_t b) {
        return script_.commands[a].songTime < script_.commands[b].songTime;
    });
    std::make_heap(due_.begin(), due_.end(), Later{});
    // Frame 1 is the next frame; at the end of each frame the one after it is queued.
    QueueFrame(1);
    // A tap pressed for frame 1 still counts as not done, so the hook is added to release it.
    if (!Done()) {
        inputHookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] {
            // This order matters: QueueFrame releases everything in pressed_, so a song tap added
            // before it would be released in the same pass.
            QueueFrame(queued_ + 1);
            QueueSong();
            if (Done() && inputHookId_ >= 0) {
                engine::FrameHooks::Remove(inputHookId_);
                inputHookId_ = -1;
            }
        });
    }
    if (script_.expectScene) {
        // A scene loads after the end of a frame, so at the end of the next one its first frame ran.
        sceneHookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { CheckScene(); });
    }
}

void ScriptRunner::Press(size_t index) {
    const InputScript::Command& command = script_.commands[index];
    // The script counts y from the top: at height 1080, y 200 becomes 880.
    const engine::Vector2 position{command.position.x,
                                   static_cast<float>(screenHeight_) - command.position.y};
    using Kind = InputScript::Command::Kind;
    switch (command.kind) {
        case Kind::Tap:
            engine::Input::Inject(engine::InputEvent::MouseMove(position));
            engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, position));
            pressed_.push_back(index);
            break;
        case Kind::Key:
            engine::Input::InjectKeyDown(command.key);
            pressed_.push_back(index);
            break;
        // Fingers are not put in pressed_; the script lifts them with its own FingerUp.
        case Kind::FingerDown:
            engine::Input::Inject(engine::InputEvent::TouchBegan(command.finger, position));
            break;
        case Kind::FingerMove:
            engine::Input::Inject(engine::InputEvent::TouchMoved(command.finger, position));
            break;
        case Kind::FingerUp:
            engine::Input::Inject(engine::InputEvent::TouchEnded(command.finger, position));
            break;
    }
}

void ScriptRunner::Release(size_t index) {
    const InputScript::Command& command = script_.commands[index];
    if (command.kind == InputScript::Command::Kind::Tap) {
        const engine::Vector2 position{command.position.x,
                                       static_cast<float>(screenHeight_) - command.position.y};
        engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, position));
    } else if (command.kind == InputScript::Command::Kind::Key) {
        engine::Input::InjectKeyUp(command.key);
    }
}

void ScriptRunner::QueueFrame(long long frame) {
    queued_ = frame;
    // Releases go first, so a key pressed on consecutive frames goes up before it goes down again.
    for (size_t index : pressed_)
        Release(index);
    pressed_.clear();
    while (!due_.empty() && due_.front().frame <= frame) {
        std::pop_heap(due_.begin(), due_.end(), Later{});
        const Due next = due_.back();
        due_.pop_back();
        Press(next.command);
        const InputScript::Command& command = script_.commands[next.command];
        // A repeat still due by `frame` is pressed in this same loop, so NextAfter must move
        // forward for the loop to end.
        if (std::optional<long long> after = command.NextAfter(next.frame)) {
            due_.push_back({*after, next.command});
            std::push_heap(due_.begin(), due_.end(), Later{});
        }
    }
}

void ScriptRunner::QueueSong() {
    if (nextSong_ >= song_.size() || !songClock_)
        return;
    const std::optional<double> clock = songClock_();
    if (!clock)
        return;
    // With times 1.0, 1.5 and 2.0 and the clock at 1.6, the first two are pressed now and
    // nextSong_ stays on the third.
    while (nextSong_ < song_.size() && script_.commands[song_[nextSong_]].songTime <= *clock)
        Press(song_[nextSong_++]);
}

void ScriptRunner::CheckScene() {
    if (sceneReached_ || !script_.expectScene)
        return;
    if (engine::SceneManager::ActiveSceneName() != *script_.expectScene)
        return;
    // Set before quitting, since ExitCode reads it after the run.
    sceneReached_ = true;
    engine::Log::Message("Script: scene " + *script_.expectScene + " reached");
    engine::Platform::Quit();
}

int ScriptRunner::ExitCode() const {
    if (!script_.expectScene || sceneReached_)
        return Succeeded;
    engine::Log::Error("Script: scene " + *script_.expectScene + " was not reached");
    return SceneNotReached;
}

}  // namespace brim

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
        return a.frame != b.frame ? a.frame > b.frame : a.command > b.command;
    }
};

}  // namespace

ScriptRunner::ScriptRunner(InputScript script) : script_(std::move(script)) {}

ScriptRunner::~ScriptRunner() {
    if (inputHookId_ >= 0)
        engine::FrameHooks::Remove(inputHookId_);
    if (sceneHookId_ >= 0)
        engine::FrameHooks::Remove(sceneHookId_);
}

void ScriptRunner::Install(int screenHeight) {
    screenHeight_ = screenHeight;
    due_.clear();
    due_.reserve(script_.commands.size());
    for (size_t i = 0; i < script_.commands.size(); ++i)
        due_.push_back({script_.commands[i].frame, i});
    std::make_heap(due_.begin(), due_.end(), Later{});
    // Frame 1 is the next frame; at the end of each frame the one after it is queued.
    QueueFrame(1);
    if (!due_.empty() || !pressed_.empty()) {
        inputHookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] {
            QueueFrame(queued_ + 1);
            if (due_.empty() && pressed_.empty() && inputHookId_ >= 0) {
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

void ScriptRunner::QueueFrame(long long frame) {
    queued_ = frame;
    for (size_t index : pressed_) {
        const InputScript::Command& command = script_.commands[index];
        if (command.kind == InputScript::Command::Kind::Tap) {
            const engine::Vector2 position{command.position.x,
                                           static_cast<float>(screenHeight_) - command.position.y};
            engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, position));
        } else {
            engine::Input::InjectKeyUp(command.key);
        }
    }
    pressed_.clear();
    while (!due_.empty() && due_.front().frame <= frame) {
        std::pop_heap(due_.begin(), due_.end(), Later{});
        const Due next = due_.back();
        due_.pop_back();
        const InputScript::Command& command = script_.commands[next.command];
        if (command.kind == InputScript::Command::Kind::Tap) {
            const engine::Vector2 position{command.position.x,
                                           static_cast<float>(screenHeight_) - command.position.y};
            engine::Input::Inject(engine::InputEvent::MouseMove(position));
            engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, position));
        } else {
            engine::Input::InjectKeyDown(command.key);
        }
        pressed_.push_back(next.command);
        if (std::optional<long long> after = command.NextAfter(next.frame)) {
            due_.push_back({*after, next.command});
            std::push_heap(due_.begin(), due_.end(), Later{});
        }
    }
}

void ScriptRunner::CheckScene() {
    if (sceneReached_ || !script_.expectScene)
        return;
    if (engine::SceneManager::ActiveSceneName() != *script_.expectScene)
        return;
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

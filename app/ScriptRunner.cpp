#include "app/ScriptRunner.h"

#include <utility>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"

namespace brim {

ScriptRunner::ScriptRunner(InputScript script) : script_(std::move(script)) {}

ScriptRunner::~ScriptRunner() {
    if (hookId_ >= 0)
        engine::FrameHooks::Remove(hookId_);
}

void ScriptRunner::Install(int screenHeight) {
    // Frame 1 is the next frame, which Input counts as 0 frames later.
    for (const InputScript::Command& command : script_.commands) {
        const int later = static_cast<int>(command.frame - 1);
        if (command.kind == InputScript::Command::Kind::Tap) {
            const engine::Vector2 position{command.position.x,
                                           static_cast<float>(screenHeight) - command.position.y};
            engine::Input::Inject(engine::InputEvent::MouseMove(position), later);
            engine::Input::Inject(engine::InputEvent::MouseButtonDown(0, position), later);
            engine::Input::Inject(engine::InputEvent::MouseButtonUp(0, position), later + 1);
        } else {
            engine::Input::InjectKeyDown(command.key, later);
            engine::Input::InjectKeyUp(command.key, later + 1);
        }
    }
    if (script_.expectScene) {
        // A scene loads after the end of a frame, so at the end of the next one its first frame ran.
        hookId_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { CheckScene(); });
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

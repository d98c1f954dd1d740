#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rhythm/UIShowAnimation.h"

namespace engine::ui {
class Button;
}

// The pause panel: resume, retry and quit, with a picture of the character the song is played for.
// Its owner binds the three events, opens it with Play and closes it with Out; the retry button can
// be locked (dimmed, taps ignored).
class UIPauseOptionObj : public engine::Behaviour {
public:
    static constexpr float LockedTextAlpha = 0.8f;
    static constexpr double StepMilliseconds = 100.0;
    static constexpr double RootMilliseconds = 400.0;

    engine::ObjRef<UIShowAnimation> Root;
    engine::ObjRef<UIShowAnimation> AnimationCharacter;
    engine::ObjRef<UIShowAnimation> AnimationResume;
    engine::ObjRef<UIShowAnimation> AnimationRetry;
    engine::ObjRef<UIShowAnimation> AnimationQuit;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    // The stand-in cover shown in the picture's place until a picture arrives.
    engine::ObjRef<engine::ui::Image> ImageFallback;
    engine::ObjRef<engine::ui::Text> RetryText;
    engine::ObjRef<engine::ui::Image> RetryBg;
    bool isLockRetry = false;
    std::function<void()> ResumeBtnEvent;
    std::function<void()> RetryBtnEvent;
    std::function<void()> QuitBtnEvent;

    void Init(int CharID);
    void Play();
    void Out();
    bool Shown() const { return GetGameObject().ActiveSelf(); }
    void OnResume();
    void OnRetry();
    void OnQuit();
    void LockRetrySet(bool isLock);

    // The three buttons (for tests and scripts); bound when the panel is built.
    engine::ObjRef<engine::ui::Button> ResumeButton;
    engine::ObjRef<engine::ui::Button> RetryButton;
    engine::ObjRef<engine::ui::Button> QuitButton;

    // Builds the panel's objects (1920 x 1080 layout) under `parent` and the component on them.
    static UIPauseOptionObj& Build(engine::GameObject& parent);

protected:
    void Awake() override;

private:
    engine::Task<> HideAction();

    engine::ScopedConnection resumeClick_;
    engine::ScopedConnection retryClick_;
    engine::ScopedConnection quitClick_;
    unsigned pictureRequest_ = 0;
};

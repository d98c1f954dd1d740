#pragma once

#include <functional>
#include <string>

#include "engine/base/Disposable.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

// A portrait slot: the picture "Character_<id>.png" of group Character in one of two sizes, its
// entrance (0.3 s), exit (0.4 s with the callback), shake and talking tint. Counts as shown while
// its object is active. A picture that arrives after the slot took another character is dropped.
class ElementDialogueCharacter : public engine::Behaviour {
public:
    static constexpr float ShowMoveSeconds = 0.1f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float HideSeconds = 0.3f;
    static constexpr float HideCallbackDelaySeconds = 0.1f;
    static constexpr float ShakeSeconds = 0.3f;
    static constexpr int ShakeVibrato = 40;
    static constexpr float ShakeRandomness = 90.0f;
    static constexpr float TalkSeconds = 0.3f;
    static constexpr float SilentGrey = 0.5f;

    engine::ObjRef<engine::RectTransform> RectTransformThis;
    engine::ObjRef<engine::ui::Image> ImageCharacter;
    engine::Vector2 Show_FromPos{0.0f, 0.0f};
    engine::Vector2 ShowToPos{0.0f, 0.0f};
    engine::Vector2 Hide_FromPos{0.0f, 0.0f};
    engine::Vector2 Hide_ToPos{0.0f, 0.0f};
    std::string CharID;
    int BeforerSize = 0;
    engine::Vector2 CharacterSize1{1000.0f, 1000.0f};
    engine::Vector2 CharacterSize2{1200.0f, 1200.0f};

    bool IsShow() const { return GetGameObject().ActiveSelf(); }

    // The character and size at once, the picture once loaded (the image stays off until then).
    void SetData(std::string charID, int size);
    void ShowAction(std::function<void()> completeCallBack);
    void HideAction(std::function<void()> completeCallBack);
    // Off at once, without animation or callback.
    void Hide();
    void DoShake(float shakePower, std::function<void()> completeCallBack);
    void DoTalk(bool isTalk);

private:
    void StopAnimations();
    engine::Disposable hideTimer_;
    engine::Disposable hideDoneTimer_;
};

/*
 * Loads a character's picture into a portrait slot and animates the slot with tweens and timers.
 * SetData records the character and starts the load, which runs on its own and checks on arrival
 * that the slot still wants that picture. ShowAction, HideAction and Hide first stop whatever
 * entrance or exit is under way, so the latest request decides whether the object ends up active.
 * Completion callbacks hang on a tween or a timer, and the slot is reached through an ObjRef
 * wherever it may be gone by then.
 */
#include "story/dialogue/ElementDialogueCharacter.h"

#include <memory>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Timers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {

engine::Task<void> LoadPortrait(engine::ObjRef<ElementDialogueCharacter> slot, std::string charID) {
    std::shared_ptr<const engine::Sprite> sprite;
    {
        engine::Task<std::shared_ptr<const engine::Sprite>> loaded =
            ResourceStation::LoadAsset<engine::Sprite>(eBundle::Character, "Character_" + charID, ".png");
        sprite = co_await std::move(loaded);
    }
    // The wait may outlast the slot or its character: if "A" was asked for and SetData has since
    // set "B", the late picture of "A" stops here and the image stays off for "B".
    ElementDialogueCharacter* portrait = slot.Get();
    if (portrait == nullptr || !portrait->ImageCharacter || portrait->CharID != charID)
        co_return;
    portrait->ImageCharacter->SetSprite(std::move(sprite));
    portrait->ImageCharacter->SetEnabled(true);
}

}  // namespace

void ElementDialogueCharacter::SetData(std::string charID, int size) {
    CharID = std::move(charID);
    if (ImageCharacter)
        ImageCharacter->SetEnabled(false);
    // BeforerSize starts at 0, so a first call with 1 or 2 sets the dimensions; another value is
    // remembered but leaves the rect as it is.
    if (size != BeforerSize) {
        BeforerSize = size;
        if (RectTransformThis && size == 2)
            RectTransformThis->SetSizeDelta(CharacterSize2);
        else if (RectTransformThis && size == 1)
            RectTransformThis->SetSizeDelta(CharacterSize1);
    }
    LoadPortrait(this, CharID).Forget();
}

// Clears both timers as well as the tweens, because a pending exit timer would otherwise switch
// off a slot that has just been shown again. The callback of an interrupted exit is dropped with
// its timer.
void ElementDialogueCharacter::StopAnimations() {
    hideTimer_.Dispose();
    hideDoneTimer_.Dispose();
    if (RectTransformThis)
        engine::Tweens::Kill(RectTransformThis.Get());
    if (ImageCharacter)
        engine::Tweens::Kill(ImageCharacter.Get());
}

void ElementDialogueCharacter::ShowAction(std::function<void()> completeCallBack) {
    StopAnimations();
    GetGameObject().SetActive(true);
    if (RectTransformThis) {
        RectTransformThis->SetAnchoredPosition(Show_FromPos);
        engine::ui::UiTweens::AnchorPositionTo(*RectTransformThis, ShowToPos, ShowMoveSeconds)
            .SetEase(engine::Ease::InOutSine);
    }
    // Without an image there is no fade to carry the callback, so a timer of the same 0.3 s does.
    // It sits in hideTimer_, which lets StopAnimations cancel it too.
    if (!ImageCharacter) {
        hideTimer_ = engine::Timers::After(FadeSeconds, std::move(completeCallBack),
                                           engine::DelayKind::Scaled, Lifetime());
        return;
    }
    ImageCharacter->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // The callback follows the 0.3 s fade, not the 0.1 s move, so the portrait is fully opaque
    // when it runs.
    engine::ui::UiTweens::FadeTo(*ImageCharacter, 1.0f, FadeSeconds)
        .OnComplete([callback = std::move(completeCallBack)] {
            if (callback)
                callback();
        });
}

void ElementDialogueCharacter::HideAction(std::function<void()> completeCallBack) {
    StopAnimations();
    if (RectTransformThis) {
        RectTransformThis->SetAnchoredPosition(Hide_FromPos);
        engine::ui::UiTweens::AnchorPositionTo(*RectTransformThis, Hide_ToPos, HideSeconds)
            .SetEase(engine::Ease::InOutSine);
    }
    if (ImageCharacter)
        engine::ui::UiTweens::FadeTo(*ImageCharacter, 0.0f, HideSeconds);
    engine::ObjRef<ElementDialogueCharacter> self = this;
    // The exit is timed separately from the tweens, so it also completes without a rect or an
    // image. The object goes inactive at 0.3 s and the callback follows 0.1 s later, at 0.4 s.
    hideTimer_ = engine::Timers::After(
        HideSeconds,
        [self, callback = std::move(completeCallBack)]() mutable {
            ElementDialogueCharacter* slot = self.Get();
            if (slot == nullptr)
                return;
            slot->GetGameObject().SetActive(false);
            slot->hideDoneTimer_ = engine::Timers::After(
                HideCallbackDelaySeconds,
                [callback = std::move(callback)] {
                    if (callback)
                        callback();
                },
                engine::DelayKind::Scaled, slot->Lifetime());
        },
        engine::DelayKind::Scaled, Lifetime());
}

// Cancelling the timers also discards the callback of an exit still in progress.
void ElementDialogueCharacter::Hide() {
    StopAnimations();
    GetGameObject().SetActive(false);
}

void ElementDialogueCharacter::DoShake(float shakePower, std::function<void()> completeCallBack) {
    // With nothing to shake the callback runs inside this call, so a caller must be ready for it
    // before DoShake returns.
    if (!RectTransformThis) {
        if (completeCallBack)
            completeCallBack();
        return;
    }
    engine::ObjRef<engine::RectTransform> rect = RectTransformThis;
    // The rect is read and written through an ObjRef, with zero standing in once it is gone.
    // Naming the rect as target lets StopAnimations end the shake along with the move.
    engine::Tween::Shake(
        [rect] {
            engine::RectTransform* r = rect.Get();
            const engine::Vector2 p = r != nullptr ? r->AnchoredPosition() : engine::Vector2{};
            return engine::Vector3{p.x, p.y, 0.0f};
        },
        [rect](engine::Vector3 v) {
            if (engine::RectTransform* r = rect.Get())
                r->SetAnchoredPosition({v.x, v.y});
        },
        ShakeSeconds, {shakePower, shakePower, 0.0f}, ShakeVibrato, ShakeRandomness, true)
        .SetTarget(RectTransformThis.Get(), Lifetime())
        .OnComplete([callback = std::move(completeCallBack)] {
            if (callback)
                callback();
        });
}

void ElementDialogueCharacter::DoTalk(bool isTalk) {
    if (!IsShow() || !ImageCharacter)
        return;
    // Red, green and blue go to 1.0 for the speaker and 0.5 for a silent portrait; alpha heads for
    // 1 in both cases.
    const float grey = isTalk ? 1.0f : SilentGrey;
    engine::ui::UiTweens::ColorTo(*ImageCharacter, {grey, grey, grey, 1.0f}, TalkSeconds);
}

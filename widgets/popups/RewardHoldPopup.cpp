/*
 * Opens a popup with a fade and a growing panel, then keeps it up until the player dismisses it.
 * The status is the gate between the two parts: ShowAction holds it at Wait for HoldTime(), and
 * ClickBlock ignores input until it is Show. Taps on the block and the back key both end in
 * ClickBlock.
 */
#include "widgets/popups/RewardHoldPopup.h"

#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/UiTweens.h"
#include "ui/buttons/EventTriggerListener.h"

namespace {

constexpr float kOpenSeconds = 0.15f;

}  // namespace

engine::Task<void> RewardHoldPopup::ShowAction() {
    SetStatus(eUIStatus::Wait);
    if (engine::ui::CanvasGroup* group = CanvasGroupThis()) {
        group->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*group, 1.0f, kOpenSeconds);
    }
    if (engine::RectTransform* content = RectTransformPopupGroup()) {
        content->SetLocalScale(StartScale());
        engine::TransformTween::Scale(content->GetGameObject(), ToScale(), kOpenSeconds);
    }
    // The hold counts from the start of the opening and includes the 0.15 s tweens: a HoldTime()
    // of 1 s leaves 0.85 s at full size before taps count.
    co_await engine::DelaySeconds(HoldTime());
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

void RewardHoldPopup::EscapeDo() {
    ClickBlock(ObjBlock.Get());
}

void RewardHoldPopup::ClickBlock(engine::GameObject* /*tapped*/) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void RewardHoldPopup::Awake() {
    if (engine::GameObject* block = ObjBlock.Get()) {
        // The handler keeps an ObjRef and checks it at each tap, so it does not rely on the popup
        // still existing.
        engine::ObjRef<RewardHoldPopup> self = this;
        EventTriggerListener::Get(*block).onClick += [self](engine::GameObject& tapped) {
            if (RewardHoldPopup* popup = self.Get())
                popup->ClickBlock(&tapped);
        };
    }
}

/*
 * Shows the daily count and animates it. Show writes StartValue, ShowAddAction counts from there
 * to EndValue beside a label that fades in, and HideAction fades the panel out.
 */
#include "songs/screens/GroupCollectRewards.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

std::string GroupCollectRewards::CollectText(int value) {
    return std::to_string(value) + "/1000";
}

void GroupCollectRewards::SetNowCollect(int value) {
    if (TextDailyCollect)
        TextDailyCollect->SetText(CollectText(value));
}

void GroupCollectRewards::Show() {
    if (TextAddCollect)
        TextAddCollect->GetGameObject().SetActive(false);
    SetNowCollect(StartValue);
}

// The count runs between the two fields; add only feeds the label and the zero test. With
// StartValue 200, EndValue 250 and add 50, the label reads +50 and the count goes from 200/1000 to
// 250/1000.
void GroupCollectRewards::ShowAddAction(int add) {
    if (add == 0) {
        SetNowCollect(StartValue);
        return;
    }
    if (TextAddCollect) {
        engine::Tweens::Kill(TextAddCollect.Get());
        TextAddCollect->SetText("+" + std::to_string(add));
        TextAddCollect->GetGameObject().SetActive(true);
        engine::ui::UiTweens::FadeTo(*TextAddCollect, 1.0f, FadeSeconds);
    }
    engine::Log::Message("SetRating" + std::to_string(EndValue));
    // Ends a count still running on this target, so two never write the text in turn.
    engine::Tweens::Kill(this);
    engine::Tween::Count(StartValue, EndValue, CountSeconds, [this](int value) { SetNowCollect(value); })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this, Lifetime());
}

void GroupCollectRewards::HideAction() {
    if (Root)
        engine::ui::UiTweens::FadeTo(*Root, 0.0f, FadeSeconds);
    // The task holds its own reference and tests it after the wait, since the text may be gone by
    // then.
    engine::ObjRef<engine::ui::Text> add = TextAddCollect;
    engine::RunOwned(Lifetime(), [add]() -> engine::Task<void> {
        co_await engine::Delay(500);
        if (add)
            add->GetGameObject().SetActive(false);
    }).Forget();
}

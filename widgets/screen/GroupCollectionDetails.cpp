/*
 * Fills the coin breakdown with its figures and runs the panel's opening and closing as a small
 * state machine over Status. Show and HideAction set Wait at once and start a delayed task, which
 * moves Status on to Show or Hide half a second later. Those tasks are bound to the component's
 * Lifetime, since they touch its members after the call has returned. Filling and opening are
 * separate: Show doesn't call SetData, so the caller has to do both.
 */
#include "widgets/screen/GroupCollectionDetails.h"

#include <array>
#include <optional>
#include <string>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

void GroupCollectionDetails::Awake() {
    // A group that is already assigned is kept. Root may still be null after the lookup, which is
    // why the fades test it.
    if (!Root)
        Root = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
}

void GroupCollectionDetails::SetData() {
    const std::array<int, 5> details = ScreenWidgetServices::MusicCoinScore()->CalMusicCoinDetails();
    // Paired with the figures by position: details[0] goes to TextClear and details[4] to
    // TextTotal. Reordering either side puts numbers under the wrong label.
    const engine::ObjRef<engine::ui::Text>* texts[] = {&TextClear, &TextRank, &TextFullcombo, &TextSkillBonus,
                                                       &TextTotal};
    for (size_t i = 0; i < details.size(); ++i) {
        if (*texts[i])
            (*texts[i])->SetText(std::to_string(details[i]));
    }
    SkillDetailsSet();
}

void GroupCollectionDetails::SkillDetailsSet() {
    auto score = ScreenWidgetServices::MusicCoinScore();
    const std::optional<std::string> condition = score->MusicSkillCondition();
    if (SkillDetails)
        SkillDetails->SetActive(condition.has_value());
    // CheckMusicSkill is asked only when there is a condition. Without one, both objects go
    // inactive and the info text is emptied.
    if (SkillAchieved)
        SkillAchieved->SetActive(condition.has_value() && score->CheckMusicSkill());
    if (SkillInfo)
        SkillInfo->SetText(condition.value_or(""));
}

void GroupCollectionDetails::Show() {
    if (Status == eUIStatus::Show)
        return;
    GetGameObject().SetActive(true);
    Status = eUIStatus::Wait;
    if (Root) {
        // Stops a fade still running on the group, which would otherwise go on changing the alpha
        // that is reset here.
        engine::Tweens::Kill(Root.Get());
        Root->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*Root, 1.0f, FadeSeconds);
    }
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        // These 500 ms match FadeSeconds (0.5 s), so change the two together. HideAction does
        // nothing until this has elapsed.
        co_await engine::Delay(500);
        Status = eUIStatus::Show;
    }).Forget();
}

void GroupCollectionDetails::HideAction() {
    if (Status != eUIStatus::Show)
        return;
    Status = eUIStatus::Wait;
    if (Root)
        engine::ui::UiTweens::FadeTo(*Root, 0.0f, FadeSeconds);
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        co_await engine::Delay(500);
        // The object is deactivated after the delay rather than at once, so the fade-out stays
        // visible.
        Hide();
    }).Forget();
}

void GroupCollectionDetails::Hide() {
    Status = eUIStatus::Hide;
    GetGameObject().SetActive(false);
}

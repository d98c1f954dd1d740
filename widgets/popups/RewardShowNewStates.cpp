/*
 * Plays the work result popup phase by phase: the character part with its experience bar, then the
 * reward part if there is one, then idle. StateStart launches a coroutine tied to the popup, and
 * that coroutine moves the popup to the next phase as its last act. The phases share no data
 * directly: they read the result, the work type and the widgets from the popup. handedOver_ tells
 * StateEnd whether the phase finished by itself or was left early and its routine must be stopped.
 */
#include "widgets/popups/RewardShowNewStates.h"

#include <memory>
#include <string>

#include "anim/UIAnimation.h"
#include "core/sound/SoundManager.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kWalkSeconds = 2.0f;

// Either pointer may be null; the other one is still applied.
void Place(engine::RectTransform* rect, engine::ui::CanvasGroup* group, engine::Vector2 position,
           float alpha) {
    if (rect != nullptr)
        rect->SetAnchoredPosition(position);
    if (group != nullptr)
        group->SetAlpha(alpha);
}

// Tweens the bar's front value to `to`; `done` runs when the tween completes.
void TweenBar(WorkResultExpBar& bar, float to, float seconds, std::function<void()> done = nullptr) {
    engine::ObjRef<WorkResultExpBar> target = &bar;
    // Each step goes through SetNowExpValue, so the bar's width and its label move together. Both
    // closures test the reference, as the bar may be gone by then.
    engine::Tween tween = engine::Tween::To([target] { return target ? target->NowExpValue() : 0.0f; },
                                            [target](float value) {
                                                if (target)
                                                    target->SetNowExpValue(value);
                                            },
                                            to, seconds);
    tween.SetTarget(&bar, bar.Lifetime());
    if (done)
        tween.OnComplete(std::move(done));
}

template <typename Producer>
engine::RoutineHandle StartRoutine(PopupUI_RewardMissionFinish& popup, Producer producer) {
    // The routine belongs to the popup's lifetime, but the producers passed in capture the phase
    // itself, which is why StateEnd stops a routine that is still under way.
    return engine::Routines::Start({popup.Lifetime(), &popup}, std::move(producer));
}

}  // namespace

IRewardShowNewState::IRewardShowNewState(PopupUI_RewardMissionFinish& owner) : IState(owner) {}

PopupUI_RewardMissionFinish& IRewardShowNewState::Popup() const {
    return StateObjectAs<PopupUI_RewardMissionFinish>();
}

void RewardShowNewState_Character::StateStart() {
    PopupUI_RewardMissionFinish& popup = Popup();
    // Both groups start invisible at the centre; the reward phase later slides them apart from
    // there.
    Place(popup.RectTransformCharacterGroup.Get(), popup.CanvasGroupCharacterGroup.Get(), {0.0f, 0.0f}, 0.0f);
    Place(popup.RectTransformRewardGroup.Get(), popup.CanvasGroupRewardGroup.Get(), {0.0f, 0.0f}, 0.0f);
    if (popup.TextAddExp)
        popup.TextAddExp->GetGameObject().SetActive(false);
    // Hiding the label also rearms LevelUpTween, which takes an active label as already shown.
    if (popup.TextLevelUp)
        popup.TextLevelUp->GetGameObject().SetActive(false);
    Routine_PlayCharacterGroup = StartRoutine(popup, [this] { return PlayCharacterGroup(); });
}

void RewardShowNewState_Character::StateEnd() {
    // The routine that hands over to the next phase ends by itself.
    if (!handedOver_)
        Routine_PlayCharacterGroup.Stop();
}

engine::Task<void> RewardShowNewState_Character::PlayCharacterGroup() {
    PopupUI_RewardMissionFinish& popup = Popup();
    if (engine::ui::CanvasGroup* group = popup.CanvasGroupCharacterGroup.Get())
        engine::ui::UiTweens::FadeTo(*group, 1.0f, kFadeSeconds);
    co_await engine::DelaySeconds(1.0);
    if (popup.TextAddExp)
        popup.TextAddExp->GetGameObject().SetActive(true);
    co_await ShowExp();
    // Must be set before SetState: the change of state runs StateEnd, which would otherwise stop
    // the very routine that is executing this line.
    handedOver_ = true;
    popup.SetState(popup.isShowReward ? eRewardShowNewState::Reward : eRewardShowNewState::Idle);
}

engine::Task<void> RewardShowNewState_Character::ShowExp() {
    PopupUI_RewardMissionFinish& popup = Popup();
    // A copy, so the whole walk uses one set of numbers across its awaits.
    const CharacterAddExpResult r = popup.AddExpResult;
    WorkResultExpBar* bar = popup.ElementExpBar.Get();
    // Nothing to animate: the character was already at MaxLevel or above, there is no bar, or the
    // old level has no row. The bar is left as it is and the phase goes on after one frame.
    if (r.Old_Level > PopupUI_RewardMissionFinish::MaxLevel - 1 || bar == nullptr ||
        !PopupUI_RewardMissionFinish::NextUpExp(r.Old_Level)) {
        co_await engine::NextFrame();
        co_return;
    }
    SoundManager::Instance().PlaySound(eSound::ExpUp);
    // No level gained: the front bar runs to the value the back bar already holds.
    if (r.Old_Level >= r.New_Level) {
        TweenBar(*bar, bar->AddExpValue(), 1.0f);
        co_await engine::DelaySeconds(1.0);
        co_await engine::NextFrame();
        co_return;
    }
    // The two seconds are shared by all levels visited, both ends included: from 3 to 5 makes
    // three steps of about 0.67 s. The new level is above the old one here, so the divisor is at
    // least 2.
    const float step = kWalkSeconds / static_cast<float>(r.New_Level - r.Old_Level + 1);
    // Each tween keeps its own copy of the callback, so the flag is shared through a pointer; a
    // plain captured bool would let every copy fire once.
    auto isShowLvUp = std::make_shared<bool>(false);
    engine::ObjRef<PopupUI_RewardMissionFinish> owner = &popup;
    // Only the first completed bar gets past the flag. That is the old level's, the one that
    // passes true, so label and sound come once however many levels are gained.
    auto levelUp = [owner, isShowLvUp](bool withSound) {
        PopupUI_RewardMissionFinish* shown = owner.Get();
        if (shown == nullptr || *isShowLvUp)
            return;
        *isShowLvUp = true;
        RewardShowNewState_Character::LevelUpTween(*shown);
        if (withSound)
            SoundManager::Instance().PlaySound(eSound::LevelUp);
    };
    for (int level = r.Old_Level; level <= r.New_Level; ++level) {
        // Fetched again on every turn, since the bar may have gone during the delay.
        bar = popup.ElementExpBar.Get();
        if (bar == nullptr)
            break;
        if (popup.TextLevel) {
            popup.TextLevel->SetText(level >= PopupUI_RewardMissionFinish::MaxLevel
                                         ? std::string("Lv.Max")
                                         : "Lv." + std::to_string(level));
            if (level > r.Old_Level)
                popup.TextLevel->SetColor(PopupUI_RewardMissionFinish::LevelUpColor);
        }
        const std::optional<int> next = PopupUI_RewardMissionFinish::NextUpExp(level);
        if (!next) {
            // No row for this level: the walk ends here, as at the top level.
            bar->SetMaxLv();
            break;
        }
        // Must come before the setters below, because both divide by it.
        bar->maxExpValue = *next;
        // Example: from level 3 with 40 to level 5 with 20, where levels 3 and 4 need 100 and 150.
        // The front bar runs 40 to 100, then 0 to 150, then 0 to 20.
        if (level == r.Old_Level) {
            bar->SetNowExpValue(static_cast<float>(r.Old_Exp));
            bar->SetAddExpValue(static_cast<float>(*next));
            TweenBar(*bar, static_cast<float>(bar->maxExpValue), step, [levelUp] { levelUp(true); });
        } else if (level == r.New_Level) {
            bar->SetNowExpValue(0.0f);
            bar->SetAddExpValue(static_cast<float>(r.New_Exp));
            TweenBar(*bar, bar->AddExpValue(), step);
        } else {
            bar->SetNowExpValue(0.0f);
            bar->SetAddExpValue(static_cast<float>(*next));
            TweenBar(*bar, static_cast<float>(bar->maxExpValue), step, [levelUp] { levelUp(false); });
        }
        // As long as the tween, so the next level starts when this bar has arrived.
        co_await engine::DelaySeconds(step);
    }
    co_await engine::NextFrame();
}

void RewardShowNewState_Character::DoLevelUpTween() {
    LevelUpTween(Popup());
}

void RewardShowNewState_Character::LevelUpTween(PopupUI_RewardMissionFinish& popup) {
    engine::ui::Text* text = popup.TextLevelUp.Get();
    // The label's active state serves as the "already shown" mark; a repeated call does not
    // restart the animation.
    if (text == nullptr || text->GetGameObject().ActiveSelf())
        return;
    text->GetGameObject().SetActive(true);
    UIAnimation::TextProRotateIn(*text, 0.5f, 0.05f);
}

void RewardShowNewState_Reward::StateStart() {
    PopupUI_RewardMissionFinish& popup = Popup();
    Routine_PlayRewardGroup = StartRoutine(popup, [this] { return PlayRewardGroup(); });
}

void RewardShowNewState_Reward::StateEnd() {
    if (!handedOver_)
        Routine_PlayRewardGroup.Stop();
}

engine::Task<void> RewardShowNewState_Reward::PlayRewardGroup() {
    PopupUI_RewardMissionFinish& popup = Popup();
    // Both groups leave the centre together, the character to 210 and the reward to -210, while
    // the reward fades in over the same half second.
    if (engine::RectTransform* character = popup.RectTransformCharacterGroup.Get())
        engine::ui::UiTweens::AnchorPositionTo(*character, {0.0f, 210.0f}, kSlideSeconds);
    if (engine::RectTransform* reward = popup.RectTransformRewardGroup.Get())
        engine::ui::UiTweens::AnchorPositionTo(*reward, {0.0f, -210.0f}, kSlideSeconds);
    if (engine::ui::CanvasGroup* group = popup.CanvasGroupRewardGroup.Get())
        engine::ui::UiTweens::FadeTo(*group, 1.0f, kSlideSeconds);
    co_await engine::DelaySeconds(kSlideSeconds);
    // The chosen action is awaited, so Idle begins only after it has finished; other work types go
    // straight to Idle.
    switch (popup.WorkType) {
        case eWorkType::AreaExplore:
            co_await popup.ShowRewardAction_AreaExplore();
            break;
        case eWorkType::BuildingUpgrade:
            co_await popup.ShowRewardAction_BuildingUpgrade();
            break;
        case eWorkType::Festival:
            co_await popup.ShowRewardAction_Festival();
            break;
        case eWorkType::MissionPoint:
            co_await popup.ShowRewardAction_MissionPoint();
            break;
        default:
            break;
    }
    // Set first for the same reason as in PlayCharacterGroup.
    handedOver_ = true;
    popup.SetState(eRewardShowNewState::Idle);
}

/*
 * Announces a new map level: the popup fades in, the title grows, then the number, and a tap
 * closes it. Show stores the callback and the level before opening, because ShowAction draws the
 * digits again from level_. The status stays Wait until the animation is over, which makes
 * ClickBlock ignore earlier taps. Hide asks the rules for a dialogue check and then calls the
 * stored callback.
 */
#include "widgets/popups/PopupUI_MapLevelUp.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/UiTweens.h"
#include "ui/buttons/EventTriggerListener.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupArt.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellLayout.h"

namespace {

constexpr float kOpenSeconds = 0.15f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kHoldSeconds = 0.8f;

// Null stands both for a digit outside 0 to 9 and for a sprite that has not arrived, so callers
// need one check.
engine::Sprite const* DigitOf(const std::array<std::shared_ptr<const engine::Sprite>, 10>& digits,
                              int digit) {
    return digit >= 0 && digit <= 9 ? digits[static_cast<size_t>(digit)].get() : nullptr;
}

}  // namespace

void PopupUI_MapLevelUp::Show(int newLevel, std::function<void()> hideCallBack) {
    HideCallBack = std::move(hideCallBack);
    SpriteLvSet(newLevel);
    PopupUIBase::Show();
}

void PopupUI_MapLevelUp::SpriteLvSet(int newLevel) {
    // Kept as given, so that ShowAction can repeat the call.
    level_ = newLevel;
    // Two digits at most: levels stop well below 100.
    const int level = newLevel < 0 ? 0 : newLevel % 100;
    // Without a sprite for the digit, the image keeps the one it has.
    auto put = [this](engine::ui::Image* image, int digit) {
        if (image == nullptr)
            return;
        if (DigitOf(SpriteLv, digit) != nullptr)
            image->SetSprite(SpriteLv[static_cast<size_t>(digit)]);
    };
    // Level 42 puts 4 in the first image and 2 in the second; level 7 hides the first and puts 7
    // in the second. The first is switched on again explicitly, since a one-digit level may have
    // hidden it earlier.
    if (level > 9) {
        if (ImageLevelA) {
            ImageLevelA->GetGameObject().SetActive(true);
            put(ImageLevelA.Get(), level / 10);
        }
        put(ImageLevelB.Get(), level % 10);
    } else {
        if (ImageLevelA)
            ImageLevelA->GetGameObject().SetActive(false);
        put(ImageLevelB.Get(), level);
    }
}

engine::Task<void> PopupUI_MapLevelUp::ShowAction() {
    SetStatus(eUIStatus::Wait);
    if (engine::ui::CanvasGroup* group = CanvasGroupThis()) {
        group->SetAlpha(0.0f);
        engine::ui::UiTweens::FadeTo(*group, 1.0f, kOpenSeconds);
    }
    if (engine::RectTransform* content = RectTransformPopupGroup())
        content->SetLocalScale(ToScale());
    // Title and number start at zero size, so each stays unseen until its own tween begins.
    if (ImageTitle)
        ImageTitle->GetGameObject().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (RectTransformLevel)
        RectTransformLevel->SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await engine::DelaySeconds(kOpenSeconds);
    // The digit sprites of a first opening may have arrived only now.
    SpriteLvSet(level_);
    if (ImageTitle)
        engine::TransformTween::Scale(ImageTitle->GetGameObject(), 1.0f, kGrowSeconds)
            .SetEase(AnimationCurve);
    // The tween is not awaited; this delay of the same length is what keeps the number from
    // starting before the title is done.
    co_await engine::DelaySeconds(kGrowSeconds);
    if (RectTransformLevel)
        engine::TransformTween::Scale(RectTransformLevel->GetGameObject(), 1.0f, kGrowSeconds)
            .SetEase(AnimationCurve);
    co_await engine::DelaySeconds(kHoldSeconds);
    // From here a tap closes the popup.
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

void PopupUI_MapLevelUp::Hide() {
    PopupUIBase::Hide();
    // Closing needs the rules slot filled, as the dialogue check runs on each Hide, with or
    // without a callback.
    std::shared_ptr<IPopupRules> rules = PopupServices::Rules();
    rules->CheckAllDailogue(rules->NowMapID());
    // Called through a copy, so a callback that shows this popup again, and so replaces
    // HideCallBack, does not destroy the function being run.
    std::function<void()> callback = HideCallBack;
    if (callback)
        callback();
}

void PopupUI_MapLevelUp::ClickBlock(engine::GameObject* /*tapped*/) {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_MapLevelUp::Awake() {
    if (engine::GameObject* block = ObjBlock.Get()) {
        engine::ObjRef<PopupUI_MapLevelUp> self = this;
        // This handler is added without Lifetime(), so it holds a checked reference and does
        // nothing once the popup is gone.
        EventTriggerListener::Get(*block).onClick += [self](engine::GameObject& tapped) {
            if (PopupUI_MapLevelUp* popup = self.Get())
                popup->ClickBlock(&tapped);
        };
    }
}

void PopupUI_MapLevelUp::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_MapLevelUp", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root, {0.0f, 0.0f, 0.0f, 0.72f});
            engine::GameObject& group = engine::GameObject::CreateUI("PopupGroup", &root);
            group.GetRectTransform()->SetSizeDelta({1200.0f, 900.0f});
            auto& burst = PopupLayout::Box(group, "ImageBurst", {0.0f, -80.0f}, {900.0f, 900.0f},
                                           {1.0f, 1.0f, 1.0f, 0.0f});
            burst.SetRaycastTarget(false);
            PopupArt::Apply(burst, "LevelUpBurst");
            auto& title = PopupLayout::Box(group, "ImageTitle", {0.0f, 250.0f}, {900.0f, 200.0f},
                                           {0.70f, 0.20f, 0.22f, 1.0f});
            title.SetRaycastTarget(false);
            PopupArt::Apply(title, "LevelUpTitle");
            engine::GameObject& level = engine::GameObject::CreateUI("RectTransformLevel", &group);
            level.GetRectTransform()->SetAnchoredPosition({0.0f, -80.0f});
            level.GetRectTransform()->SetSizeDelta({480.0f, 320.0f});
            auto digit = [&](const char* name, float x) {
                auto& image =
                    PopupLayout::Box(level, name, {x, 0.0f}, {300.0f, 340.0f}, engine::Color::White());
                image.SetRaycastTarget(false);
                // Digits keep their proportions instead of being stretched to the 300 by 340 box.
                image.SetPreserveAspect(true);
                return &image;
            };
            auto& popup = root.AddComponent<PopupUI_MapLevelUp>();
            popup.ImageTitle = title;
            popup.RectTransformLevel = level.GetRectTransform();
            popup.ImageLevelA = digit("ImageLevelA", -120.0f);
            popup.ImageLevelB = digit("ImageLevelB", 120.0f);
            // The sprites may come in after the popup opens, which is why SpriteLvSet accepts
            // empty entries and ShowAction calls it a second time.
            CellLayout::AtlasSprites(popup.Lifetime(), popup.SpriteLv, "Digit_");
            // An overshooting grow: past full size, then back.
            popup.AnimationCurve = engine::AnimationCurve(
                {{0.0f, 0.0f, 0.0f, 3.0f}, {0.7f, 1.15f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
            popup.ObjBlock = &RewardPopupLayout::Block(root);
        });
}

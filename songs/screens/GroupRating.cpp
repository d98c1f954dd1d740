/*
 * Shows the player's rating and plays its change. Show reads the current rating into RatingValue,
 * and ShowAddAction later counts from that value to SongRecordManager::NowRating, so Show has to
 * run before the rating changes for the count to have a distance to cover. HideAction fades the
 * panel out.
 */
#include "songs/screens/GroupRating.h"

#include <cmath>
#include <cstdio>

#include "core/assets/AtlasStation.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/text/FloatText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "songs/SongRecordManager.h"
#include "widgets/screen/RatingText.h"

std::string GroupRating::RatingText(float rating) {
    // A NaN or infinite rating is shown as 0.
    return RatingText::Format(std::isfinite(rating) ? rating : 0.0f, SmallSize);
}

std::string GroupRating::AddText(float add) {
    char text[32];
    // The sign is written apart from the digits, and the change is rounded, unlike the rating
    // itself: -0.126 gives -0.13.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::fabs(add)));
    return std::string(add < 0.0f ? "-" : "+") + text;
}

void GroupRating::Awake() {
    if (button)
        button->OnClick().Connect(
            [this] {
                // Read at click time, so onClickEvent may be set or replaced after Awake.
                if (onClickEvent)
                    onClickEvent();
            },
            Lifetime());
}

void GroupRating::SetRatingText(float rating) {
    if (TextRating)
        TextRating->SetText(RatingText(rating));
}

void GroupRating::Show() {
    GetGameObject().SetActive(true);
    RatingValue = SongRecordManager::NowRating;
    SetRatingText(RatingValue);
    engine::Log::Message("SetRating" + engine::FloatText::Format(RatingValue));
    if (TextAddRating) {
        TextAddRating->SetText("Rating");
        TextAddRating->SetColor(engine::Color::White());
    }
    if (TextName)
        TextName->SetText(LocalSaveDataSystem::NickName());
    // The picture may arrive after the panel is gone, so the callback holds a reference it can
    // test instead of this.
    engine::ObjRef<engine::ui::Image> head = ImagePlayerHead;
    AtlasStation::GetPlayerHeadAtlas(LocalSaveDataSystem::PlayerHeadId(), [head](const SpritePtr& sprite) {
        if (head && sprite) {
            head->SetSprite(sprite);
            // Takes off the placeholder tint from the template, which would otherwise colour the
            // picture.
            head->SetColor(engine::Color::White());
        }
    }).Forget();
}

// The label comes from add, the count does not: with RatingValue 12.30, NowRating 12.42 and add
// 0.12 the label reads +0.12 while the count runs to 12.42.
void GroupRating::ShowAddAction(float add) {
    if (add == 0.0f) {
        RatingValue = SongRecordManager::NowRating;
        SetRatingText(RatingValue);
        return;
    }
    engine::Log::Message("AddRating" + engine::FloatText::Format(add));
    if (TextAddRating) {
        engine::Tweens::Kill(TextAddRating.Get());
        TextAddRating->SetText(AddText(add));
        TextAddRating->SetColor(AddColor);
        TextAddRating->GetGameObject().SetActive(true);
        engine::ui::UiTweens::FadeTo(*TextAddRating, 1.0f, FadeSeconds);
    }
    const float target = SongRecordManager::NowRating;
    // An earlier count would go on writing TextRating beside the new one.
    engine::Tweens::Kill(this);
    engine::Tween::Count(RatingValue, target, CountSeconds, [this](float value) { SetRatingText(value); })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(this, Lifetime());
    engine::Log::Message("SetRating" + engine::FloatText::Format(target));
}

void GroupRating::HideAction() {
    if (Root)
        engine::ui::UiTweens::FadeTo(*Root, 0.0f, FadeSeconds);
    engine::ObjRef<engine::ui::Text> add = TextAddRating;
    engine::RunOwned(Lifetime(), [add]() -> engine::Task<void> {
        co_await engine::Delay(500);
        // The text may have been destroyed during the wait.
        if (add)
            add->GetGameObject().SetActive(false);
    }).Forget();
}

/*
 * Drives a bar with the player's name, head, rating and coin counts. Show, ShowChooseMusic and
 * ShowTotal all go through Appear, which redraws the player's data, and then refresh the coins and
 * choose which areas are visible. RatingValue, DailyPoint and MusicPoint hold the figures on
 * display and are the starting points of the counting animations. A refresh between a change in
 * the records and its animation therefore moves the start and spoils the count.
 */
#include "widgets/screen/GroupAccountTop.h"
#include "widgets/screen/PlayerCard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/assets/AtlasStation.h"
#include "core/localization/LocalizationManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/save/SaveDataSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/text/FloatText.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "widgets/screen/RatingText.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

void Invoke(const std::function<void()>& action) {
    // Calling an empty std::function throws, and these events may have no handler.
    if (action)
        action();
}

}  // namespace

int GroupAccountTop::DailyMax() {
    return SaveDataSystem::Instance().Get_DailyMusicCoinMax();
}

std::string GroupAccountTop::DailyText(int daily) {
    return std::to_string(daily) + "/" + std::to_string(DailyMax());
}

void GroupAccountTop::Awake() {
    Root = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> click) {
        if (button)
            clicks_.emplace_back(button->OnClick().Connect(std::move(click), Lifetime()));
    };
    wire(ButtonPlayerHead, [this] { Invoke(onPlayerHeadEvent); });
    wire(ButtonMusicPointTip, [this] {
        Invoke(onMusicPointTipEvent);
        if (!groupCollectionDetails)
            return;
        // Only the two settled states react, so a tap during a transition of the details leaves it
        // to finish. The event above fires in either case.
        if (groupCollectionDetails->Status == eUIStatus::Show)
            groupCollectionDetails->HideAction();
        else if (groupCollectionDetails->Status == eUIStatus::Hide)
            groupCollectionDetails->Show();
    });
    wire(ButtonCollectionReset, [this] { OnCollectionReset(); });
    wire(ButtonCharacter, [this] { OnButtonCharacter(); });
    wire(ButtonPanel, [this] {
        // The lock stops taps only; PanelOnSet itself does not look at it.
        if (!LockPanel)
            PanelOnSet(!IsPanelOn, true);
    });
    PanelOnSet(true, false);
    // The first slot stands for the whole set, so badges already present are not loaded again. The
    // callback draws the badge afresh because SetRatingData skips it while its sprite is missing,
    // and it reads RatingValue on arrival, not the value from when the load began.
    if (!SpriteRating[0])
        ScreenArt::LoadRatingBadges(Lifetime(), SpriteRating, [this] {
            const auto& badge = SpriteRating[static_cast<size_t>(RatingText::BadgeIndex(RatingValue))];
            if (ImageRating && badge) {
                ImageRating->SetSprite(badge);
                ImageRating->SetColor(engine::Color::White());
            }
        });
}

void GroupAccountTop::Appear() {
    GetGameObject().SetActive(true);
    if (Root) {
        // A fade from HideAction may still be running and would pull the alpha back to 0 after it
        // is set here.
        engine::Tweens::Kill(Root.Get());
        Root->SetAlpha(1.0f);
    }
    BasicAreaUpdate();
    if (groupCollectionDetails)
        groupCollectionDetails->Hide();
}

void GroupAccountTop::Show() {
    Appear();
    SetCharacterButton(false);
    LockPanel = false;
    // The bool overload: the counts are refreshed, but both coin areas are hidden.
    SetMusicPointData(false);
}

void GroupAccountTop::ShowChooseMusic() {
    Appear();
    SetCharacterButton(true);
    LockPanel = false;
    SetMusicPointData(false);
}

void GroupAccountTop::ShowTotal() {
    // The panel is put in its off position at once so that the last line has a distance to slide.
    // LockPanel is set before that slide, so no tap can fold the panel while it moves.
    PanelOnSet(false, false);
    Appear();
    SetCharacterButton(false);
    SetMusicPointData(true);
    LockPanel = true;
    PanelOnSet(true, true);
}

void GroupAccountTop::HideAction() {
    if (Root)
        engine::ui::UiTweens::FadeTo(*Root, 0.0f, 0.5f);
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        // As long as the fade, so the added rating disappears with the bar. The bar's own object
        // stays active at alpha 0, and Appear makes it visible again.
        co_await engine::Delay(500);
        if (TextAddRating)
            TextAddRating->GetGameObject().SetActive(false);
    }).Forget();
}

void GroupAccountTop::SetCharacterButton(bool shown) {
    if (!ButtonCharacter)
        return;
    engine::GameObject& button = ButtonCharacter->GetGameObject();
    // The parent is switched so that whatever else it holds goes with the button; a button without
    // a parent is switched itself.
    engine::GameObject* holder = button.Parent() != nullptr ? button.Parent() : &button;
    holder->SetActive(shown);
}

void GroupAccountTop::PanelOnSet(bool isOn, bool isAction) {
    IsPanelOn = isOn;
    const float target = isOn ? PanelOnY : PanelOffY;
    engine::GameObject& object = GetGameObject();
    if (isAction) {
        engine::TransformTween::LocalMoveY(object, target, PanelSeconds);
        return;
    }
    // A slide still running would overwrite the position set below. Only y is changed, so x and z
    // stay as laid out.
    engine::Tweens::Kill(&object);
    engine::Transform& transform = object.GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.y = target;
    transform.SetLocalPosition(position);
}

void GroupAccountTop::BasicAreaUpdate() {
    PlayerCard::ShowName(TextName.Get(), SaveDataSystem::Instance().Get_PlayerInfoData().NickName);
    PlayerCard::ShowHead(ImagePlayerHead, LocalSaveDataSystem::PlayerHeadId());
    SetRatingData();
    if (TextAddRating)
        TextAddRating->GetGameObject().SetActive(false);
}

void GroupAccountTop::SetRatingData() {
    RatingValue = ScreenWidgetServices::SongRecords()->NowRating();
    SetRatingText(RatingValue);
    engine::Log::Message("SetRating" + engine::FloatText::Format(RatingValue));
    const auto& badge = SpriteRating[static_cast<size_t>(RatingText::BadgeIndex(RatingValue))];
    if (ImageRating && badge) {
        ImageRating->SetSprite(badge);
        ImageRating->SetColor(engine::Color::White());
    }
}

void GroupAccountTop::SetRatingText(float rating) {
    if (TextRating)
        TextRating->SetText(RatingText::Format(rating, RatingText::TopBarSize));
}

void GroupAccountTop::SetAddRatingText(float change) {
    engine::Log::Message("AddRating" + engine::FloatText::Format(change));
    char text[32];
    // The sign is written separately from the absolute value: -0.5 gives "-0.50", 0.5 gives
    // "+0.50", and zero gives "+0.00".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::fabs(change)));
    if (TextAddRating)
        TextAddRating->SetText(std::string(change < 0.0f ? "-" : "+") + text);
}

void GroupAccountTop::ShowRatingAddAction() {
    // RatingAdd decides only whether to animate and in which colour. The figures come from
    // RatingValue and the records, so RatingValue must still be the old rating at this point.
    if (RatingAdd == 0.0f)
        return;
    // The change the figure shows as it counts from the rating shown to the new one.
    const float after = ScreenWidgetServices::SongRecords()->NowRating();
    SetAddRatingText(RatingText::ShownChange(RatingValue, after));
    if (TextAddRating) {
        TextAddRating->GetGameObject().SetActive(true);
        engine::Color color = RatingAdd > 0.0f ? RiseColor : FallColor;
        // Starts transparent so that the fade below brings the text in with its colour already
        // right.
        color.a = 0.0f;
        TextAddRating->SetColor(color);
        engine::ui::UiTweens::FadeTo(*TextAddRating, 1.0f, 0.5f);
    }
    SetRatingTextAction(after, RatingSeconds);
}

void GroupAccountTop::SetRatingTextAction(float SetValue, float Timer) {
    // The count redraws only the text; RatingValue and the badge keep the old rating until
    // SetRatingData runs at the end and reads the recorded one. The lifetime target ties the tween
    // to this object, whose pointer the callbacks hold.
    engine::Tween::Count(RatingValue, SetValue, Timer, [this](float value) { SetRatingText(value); })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(Lifetime())
        .OnComplete([this] { SetRatingData(); });
}

void GroupAccountTop::SetMusicPointData() {
    DailyPoint = SaveDataSystem::Instance().Get_DailyMusicCoin();
    // The limit applies to the figure shown; the saved amount is not changed.
    MusicPoint = std::clamp(SaveDataSystem::Instance().Get_MusicCoin(), 0, MaxMusicPoint);
    if (TextDailyPoint)
        TextDailyPoint->SetText(DailyText(DailyPoint));
    if (TextMusicPoint)
        TextMusicPoint->SetText(std::to_string(MusicPoint));
    if (TextAddPoint)
        TextAddPoint->SetText("");
    MusicPointTipSet(false);
}

void GroupAccountTop::SetCoinAreas(bool shown) {
    if (!shown) {
        if (MusicCoinArea)
            MusicCoinArea->SetActive(false);
        if (CollectionResetArea)
            CollectionResetArea->SetActive(false);
        return;
    }
    if (MusicCoinArea) {
        MusicCoinArea->SetActive(true);
        // The area's own plain background shows only while nothing was collected today.
        if (auto* background = MusicCoinArea->GetComponent<engine::ui::Image>())
            background->SetEnabled(DailyPoint < 1);
    }
    // The opposite of the background's test: at 0 coins today the background shows and this area
    // is off, from 1 on it is the other way round.
    if (CollectionResetArea)
        CollectionResetArea->SetActive(DailyPoint >= 1);
}

void GroupAccountTop::SetMusicPointData(bool SetCollectionResetArea) {
    // Has to come first, as SetCoinAreas decides by the DailyPoint read here.
    SetMusicPointData();
    SetCoinAreas(SetCollectionResetArea);
}

void GroupAccountTop::SetMusicPointData(int Add) {
    // Kept for ShowMusicPointAction, which adds it to the totals read on the next line. Those must
    // therefore be the totals from before the gain, or it is counted twice. The argument's type
    // picks the overload: an int sets the gain, a bool the coin areas.
    MusicPointAdd = Add;
    SetMusicPointData();
    if (groupCollectionDetails)
        groupCollectionDetails->SetData();
}

void GroupAccountTop::CollectionResetUI() {
    // Refreshes only the daily count; the total and the visible areas stay as they are.
    DailyPoint = SaveDataSystem::Instance().Get_DailyMusicCoin();
    if (TextDailyPoint)
        TextDailyPoint->SetText(DailyText(DailyPoint));
}

void GroupAccountTop::MusicPointTipSet(bool isShow) {
    if (ObjectMusicPointTip)
        ObjectMusicPointTip->SetActive(isShow);
    // The "?" shows only while it has a breakdown to open: a "?" that answers nothing is not shown.
    if (ButtonMusicPointTip) {
        ButtonMusicPointTip->SetEnabled(isShow);
        ButtonMusicPointTip->GetGameObject().SetActive(isShow);
    }
}

void GroupAccountTop::ShowMusicPointAction() {
    engine::Log::Message("DailyPoint" + std::to_string(DailyPoint));
    engine::Log::Message("AddPoint" + std::to_string(MusicPointAdd));
    if (MusicPointAdd <= 0)
        return;
    // Read once and captured, so the steps of the count do not ask the save data again.
    const int dailyMax = DailyMax();
    engine::Tween::Count(0, MusicPointAdd, CountSeconds,
                         [this](int value) {
                             if (TextAddPoint)
                                 TextAddPoint->SetText("+" + std::to_string(value));
                         })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(Lifetime());
    // The end is capped but the gain is not: from 90 with 20 added and a maximum of 100, this text
    // stops at 100/100 while the gain still reaches +20. DailyPoint and MusicPoint themselves do
    // not change, so they keep the old totals until the next refresh.
    engine::Tween::Count(
        DailyPoint, std::clamp(DailyPoint + MusicPointAdd, 0, dailyMax), CountSeconds,
        [this, dailyMax](int value) {
            if (TextDailyPoint)
                TextDailyPoint->SetText(std::to_string(value) + "/" + std::to_string(dailyMax));
        })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(Lifetime());
    engine::Tween::Count(MusicPoint, std::clamp(MusicPoint + MusicPointAdd, 0, MaxMusicPoint), CountSeconds,
                         [this](int value) {
                             if (TextMusicPoint)
                                 TextMusicPoint->SetText(std::to_string(value));
                         })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(Lifetime());
}

void GroupAccountTop::OnCollectionReset() {
    Invoke(onCollectionResetEvent);
}

void GroupAccountTop::OnButtonCharacter() {
    Invoke(OnCharacterChooseEvent);
}

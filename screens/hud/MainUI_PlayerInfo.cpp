/*
 * Keeps the shown counters, level and experience in step with inventory, map and profile events,
 * and turns taps into screen openings. InitSet subscribes and writes the first values; later
 * changes to the four currency counts go through CountTo, while level and experience are written
 * directly. SetExp relies on the level and slider maximum left by SetLevel, so the level goes
 * first wherever both are written. The event subscriptions, counting tweens and tasks started here
 * are given Lifetime() as their owner.
 */
#include "screens/hud/MainUI_PlayerInfo.h"

#include <string>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "core/assets/sFileExtension.h"
#include "core/sound/SoundManager.h"
#include "core/util/CommonMethod.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/TransformTween.h"
#include "player/items/ItemManager.h"
#include "player/items/ItemManager_Fake.h"
#include "player/map/MapManager.h"
#include "player/map/MapManager_Fake.h"
#include "player/profile/PlayerInfoManager.h"
#include "screens/hud/HudButtons.h"
#include "screens/hud/HudFlyIcons.h"
#include "screens/lobby/PopupUI_DailyMusicCoinReset.h"
#include "screens/settings/MainUI_Setting.h"
#include "ui/services/UiServices.h"
#include "ui/station/UIStation.h"
#include "widgets/cells/ElementFlyItem.h"
#include "widgets/screen/FullScreenOpeners.h"

namespace {

constexpr int MusicCoinItem = 100004;
constexpr const char* Label = "MainUI_PlayerInfo:";

// Text handles may be unset. The setters store their value before calling this, so the getters
// stay right even when there is no text to write to.
void SetText(const engine::ObjRef<engine::ui::Text>& text, int value) {
    if (text)
        text->SetText(std::to_string(value));
}

}  // namespace

void MainUI_PlayerInfo::Awake() {
    WireButton(*this, connections_, ButtonPlayerHead, &MainUI_PlayerInfo::ClickPlayerHead);
    WireButton(*this, connections_, ButtonMoneyAdd, &MainUI_PlayerInfo::ClickMoneyAdd);
    WireButton(*this, connections_, ButtonGemAdd, &MainUI_PlayerInfo::ClickGemAdd);
    WireButton(*this, connections_, ButtonMusicCoinAdd, &MainUI_PlayerInfo::ClickMusicCoinAdd);
    WireButton(*this, connections_, ButtonMoonStoneAdd, &MainUI_PlayerInfo::ClickMoonStoneAdd);
    WireButton(*this, connections_, ButtonSettings, &MainUI_PlayerInfo::ClickSettings);
}

// ---- shown values

void MainUI_PlayerInfo::SetMoneyCount(int value) {
    moneyCount_ = value;
    SetText(TextMoneyCount, value);
}
void MainUI_PlayerInfo::SetGemCount(int value) {
    gemCount_ = value;
    SetText(TextGemCount, value);
}
void MainUI_PlayerInfo::SetMusicCoinCount(int value) {
    musicCoinCount_ = value;
    SetText(TextMusicCoinCount, value);
}
void MainUI_PlayerInfo::SetMoonStoneCount(int value) {
    moonStoneCount_ = value;
    SetText(TextMoonStoneCount, value);
}

// Changes the level text and the bar's maximum, but leaves the experience text and the bar's value
// to SetExp.
void MainUI_PlayerInfo::SetLevel(int value) {
    level_ = value;
    SetText(TextLevel, value);
    if (!SliderExp)
        return;
    const MapUpgradeData* row = TableManager::MapUpgradeTable.GetData(value);
    // A level below the top without a row: a bar of one, so it never divides by nothing.
    const int next = row != nullptr && row->Nextexp > 0 ? row->Nextexp : 1;
    // With a Nextexp of 300 the maximum is 300 and SetExp writes raw experience against it. At
    // MaxLevel the maximum is 1, which SetExp fills with a value of 1.
    SliderExp->SetMaxValue(value < MaxLevel ? static_cast<float>(next) : 1.0f);
}

// Uses level_ as last set by SetLevel, both for the top-level case and to find the row. Called
// before SetLevel, it would pair the new experience with the old level's requirement.
void MainUI_PlayerInfo::SetExp(int value) {
    exp_ = value;
    if (level_ >= MaxLevel) {
        if (TextExp)
            TextExp->SetText("MAX");
        if (SliderExp)
            SliderExp->SetValue(1.0f);
        return;
    }
    const MapUpgradeData* row = TableManager::MapUpgradeTable.GetData(level_);
    // A level without a row shows a requirement of 0, such as "50/0", while SetLevel gives the bar
    // a maximum of 1.
    const int next = row != nullptr ? row->Nextexp : 0;
    if (TextExp)
        TextExp->SetText(std::to_string(value) + "/" + std::to_string(next));
    if (SliderExp)
        SliderExp->SetValue(static_cast<float>(value));
}

// ---- figures

void MainUI_PlayerInfo::CountTo(engine::Tween& tween, int shown, int target,
                                void (MainUI_PlayerInfo::*write)(int)) {
    // Stops the earlier count of this same tween first, so its remaining steps can't write over
    // the new target.
    tween.Kill(false);
    // Falls and equal values are written at once. With 100 shown, a target of 80 appears
    // immediately, while a target of 150 waits one second and then runs from 100 to 150 in half a
    // second.
    if (shown >= target) {
        (this->*write)(target);
        return;
    }
    // The tween's getter and setter both need the running value after this call has returned, so
    // they share ownership of it instead of referring to a local.
    auto value = std::make_shared<int>(shown);
    tween = engine::Tween::To([value] { return *value; },
                              [this, value, write](int v) {
                                  *value = v;
                                  (this->*write)(v);
                              },
                              target, TweenTime)
                .SetDelay(FlyTime)
                .SetTarget(Lifetime());
}

// Each counter is subscribed first and then written through its setter instead of CountTo, so the
// opening figures appear without a delayed count up from 0.
void MainUI_PlayerInfo::InitSet() {
    connections_.emplace_back(PlayerInfoManager::OnPlayerInfoChange().Connect(
        [this](PlayerInfoData& info) { OnPlayerInfoChange(info); }, Lifetime()));
    OnPlayerInfoChange(UiServices::PlayerInfoManager()->PlayerInfoManager_Getter().GetPlayerInfoData());

    connections_.emplace_back(ItemManager::OnMoneyCountChange().Connect(
        [this](int) {
            // The event's own argument is ignored and the total is read from the inventory. The
            // preview handler below must use the count it is passed, as that is where the preview
            // figure comes from. The two have separate tweens, so a change replaces a pending
            // count from its own source.
            CountTo(money_.saved, moneyCount_, ItemManager::MoneyCount(), &MainUI_PlayerInfo::SetMoneyCount);
        },
        Lifetime()));
    connections_.emplace_back(ItemManager_Fake::OnMoneyCountChange_Fake().Connect(
        [this](int count) { CountTo(money_.preview, moneyCount_, count, &MainUI_PlayerInfo::SetMoneyCount); },
        Lifetime()));
    SetMoneyCount(ItemManager::MoneyCount());

    connections_.emplace_back(ItemManager::OnGemCountChange().Connect(
        [this](int, int) {
            // Both event arguments are ignored, because the counter shows the combined gem total.
            CountTo(gem_.saved, gemCount_, ItemManager::TotalGemCount(), &MainUI_PlayerInfo::SetGemCount);
        },
        Lifetime()));
    connections_.emplace_back(ItemManager_Fake::OnGemCountChange_Fake().Connect(
        [this](int count) { CountTo(gem_.preview, gemCount_, count, &MainUI_PlayerInfo::SetGemCount); },
        Lifetime()));
    SetGemCount(ItemManager::TotalGemCount());

    connections_.emplace_back(ItemManager::OnMusicCoinChange().Connect(
        [this](int) {
            CountTo(musicCoin_.saved, musicCoinCount_, ItemManager::MusicCoinCount(),
                    &MainUI_PlayerInfo::SetMusicCoinCount);
        },
        Lifetime()));
    connections_.emplace_back(ItemManager_Fake::OnItemCountChange_Fake().Connect(
        [this](int itemID, int count) {
            // The preview event carries an item ID along with its count, so other items have to be
            // filtered out here or their counts would appear as music coins.
            if (itemID == MusicCoinItem)
                CountTo(musicCoin_.preview, musicCoinCount_, count, &MainUI_PlayerInfo::SetMusicCoinCount);
        },
        Lifetime()));
    SetMusicCoinCount(ItemManager::MusicCoinCount());

    connections_.emplace_back(ItemManager::OnMoonStoneChange().Connect(
        [this](int) {
            // Moon stones have no preview source here, so a single tween is enough.
            CountTo(moonStone_, moonStoneCount_, ItemManager::MoonStoneCount(),
                    &MainUI_PlayerInfo::SetMoonStoneCount);
        },
        Lifetime()));
    SetMoonStoneCount(ItemManager::MoonStoneCount());

    connections_.emplace_back(
        MapManager::OnMapLevelChange().Connect([this](int level) { SetLevel(level); }, Lifetime()));
    connections_.emplace_back(
        MapManager_Fake::OnMapLevelChange_Fake().Connect([this](int level) { SetLevel(level); }, Lifetime()));
    connections_.emplace_back(
        MapManager::OnMapExpChange().Connect([this](int exp) { SetExp(exp); }, Lifetime()));
    connections_.emplace_back(
        MapManager_Fake::OnMapExpChange_Fake().Connect([this](int exp) { SetExp(exp); }, Lifetime()));
    const MapValueStateData& map = MapManager::GetMapValueStateData(MapManager::NowMapID());
    // Level before experience: SetExp reads level_ and fills the bar against the maximum set here.
    SetLevel(map.Level);
    SetExp(map.Exp);
}

void MainUI_PlayerInfo::ForceUpdateInfo() {
    // All seven tweens are stopped before the direct writes. A count still waiting out its delay
    // would otherwise start later and overwrite these figures with its older ones.
    for (engine::Tween* tween : {&money_.saved, &money_.preview, &gem_.saved, &gem_.preview,
                                 &musicCoin_.saved, &musicCoin_.preview, &moonStone_})
        tween->Kill(false);
    SetMoneyCount(ItemManager::MoneyCount());
    SetGemCount(ItemManager::TotalGemCount());
    SetMusicCoinCount(ItemManager::MusicCoinCount());
    SetMoonStoneCount(ItemManager::MoonStoneCount());
    const MapValueStateData& map = MapManager::GetMapValueStateData(MapManager::NowMapID());
    SetLevel(map.Level);
    SetExp(map.Exp);
}

void MainUI_PlayerInfo::OnPlayerInfoChange(const PlayerInfoData& info) {
    // The handle and the finished name are copied into the task, since info is a reference that
    // may not outlive the load. A PlayerHeadId of 3 loads "PlayerHead_3".
    engine::ObjRef<engine::ui::Image> image = ImagePlayerHead;
    const std::string name = "PlayerHead_" + std::to_string(info.PlayerHeadId);
    engine::RunOwned(Lifetime(), [image, name]() -> engine::Task<void> {
        auto sprite = co_await ResourceStation::LoadAsset<engine::Sprite>(eBundle::PlayerHead, name,
                                                                          sFileExtension::Sprite_PNG);
        // A missing avatar leaves the image without a sprite.
        if (image && sprite) {
            // Sprite and tint change together and only after a successful load, so the image is
            // not turned white ahead of its picture.
            image->SetSprite(sprite);
            image->SetColor(engine::Color::White());
        }
    }).Forget();
}

// ---- taps

void MainUI_PlayerInfo::HandOffTo(HudHandOff::OpenTarget open) {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The opener is moved into the task, which may still need it after this function has returned.
    engine::RunOwned(Lifetime(), [this, open = std::move(open)] {
        return HudHandOff::Run(Hooks, open);
    }).Forget();
}

void MainUI_PlayerInfo::ClickPlayerHead() {
    HandOffTo([](HudHandOff::Action before, HudHandOff::Action after) {
        // The hand-off supplies before and then after, while the opener takes them the other way
        // round. Both have the same type, so swapping them by mistake would still compile.
        FullScreenOpeners::OpenProfile(std::string(Label) + " profile screen", 0, std::move(after),
                                       std::move(before))
            .Forget();
    });
}

void MainUI_PlayerInfo::ClickSettings() {
    HandOffTo([](HudHandOff::Action before, HudHandOff::Action after) {
        // The actions are passed as coroutine parameters, not captured. Parameters are kept in the
        // coroutine frame across the co_await, whereas captures would die with this temporary
        // lambda at the end of the statement.
        [](HudHandOff::Action b, HudHandOff::Action a) -> engine::Task<void> {
            MainUI_Setting* settings = co_await UIStation::Instance().CallMainUI<MainUI_Setting>();
            if (settings != nullptr)
                settings->Show(std::move(a), std::move(b), 0);
        }(std::move(before), std::move(after))
                                                              .Forget();
    });
}

void MainUI_PlayerInfo::ShowIAP() {
    // Shared by the money, gem and moon stone buttons. With the store disabled the tap ends before
    // HandOffTo, so there is not even a click sound.
    if (!LocalSaveDataSystem::Enable_Store())
        return;
    HandOffTo([](HudHandOff::Action before, HudHandOff::Action after) {
        FullScreenOpeners::OpenShop(std::string(Label) + " shop screen", ShopPage, std::move(after),
                                    std::move(before))
            .Forget();
    });
}

void MainUI_PlayerInfo::ClickMusicCoinAdd() {
    // The visible reset icon is what enables this button; while it is missing or inactive the tap
    // is silent. The popup opens directly, without the hand-off hooks.
    if (!ObjectResetIcon || !ObjectResetIcon->ActiveSelf())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    engine::RunOwned(Lifetime(), [this]() -> engine::Task<void> {
        PopupUI_DailyMusicCoinReset* popup =
            co_await UIStation::Instance().CallPopup<PopupUI_DailyMusicCoinReset>();
        if (popup != nullptr)
            popup->Show([this] { MusicCoinUISet(); });
    }).Forget();
}

// ---- flights

void MainUI_PlayerInfo::FlyMoney(engine::Vector3 startWorldPos, int count) {
    Fly(RectTransformMoneyIcon.Get(), 100000, startWorldPos, count);
}

void MainUI_PlayerInfo::FlyGem(engine::Vector3 startWorldPos, int count) {
    Fly(RectTransformGemIcon.Get(), 100002, startWorldPos, count);
}

// Needs both the target icon and the top layer, otherwise there is no flight. The path is fixed
// here, so moving the counter later does not bend a flight already started.
void MainUI_PlayerInfo::Fly(engine::RectTransform* icon, int itemID, engine::Vector3 startWorldPos,
                            int count) {
    engine::RectTransform* top = UIStation::Instance().RectTransformTop();
    if (icon == nullptr || top == nullptr)
        return;
    // Two coordinate spaces are in use: the icon is placed by a UI position inside the top layer,
    // while the curve it follows is built from world positions.
    const engine::Vector2 start = UIStation::WorldToUI(*top, startWorldPos);
    const std::vector<engine::Vector3> path = CommonMethod::QuadraticBezierCurvesPath(
        startWorldPos, icon->GetGameObject().GetTransform().Position());
    engine::RunOwned(Lifetime(), [start, path, itemID, count, top]() -> engine::Task<void> {
        ElementFlyItem* fly = co_await HudFlyIcons::Take(*top, start, itemID, count);
        engine::ObjRef<ElementFlyItem> flying(*fly);
        // FlyTime is also the delay in CountTo, so a count starts about when the icon lands.
        // Changing one use without the other would separate them. On landing the icon is handed
        // back through HudFlyIcons for recovery.
        engine::TransformTween::Path(fly->GetGameObject(), path, FlyTime).OnComplete([flying] {
            HudFlyIcons::Recover(flying);
        });
    }).Forget();
}

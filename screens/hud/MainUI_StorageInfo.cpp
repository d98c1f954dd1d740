/*
 * Writes the storage count as text and runs a timed display in which an item icon flies along a
 * curve to the storage icon. Show leaves the root at alpha 0, so the display has to fade it in and
 * out again itself. The waits inside the coroutine, not the completion of the tweens, set the
 * order of the steps.
 */
#include "screens/hud/MainUI_StorageInfo.h"

#include <string>
#include <vector>

#include "core/util/CommonMethod.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/core/Input.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/UiTweens.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "screens/hud/HudFlyIcons.h"
#include "ui/station/UIStation.h"
#include "widgets/cells/ElementFlyItem.h"

void MainUI_StorageInfo::Show() {
    MainUIBase::Show();
    if (engine::ui::CanvasGroup* root = Root())
        root->SetAlpha(0.0f);
}

void MainUI_StorageInfo::ShowStorageCount(int now, int max) {
    if (TextStorageCount)
        TextStorageCount->SetText(std::to_string(now) + "/" + std::to_string(max));
}

void MainUI_StorageInfo::Update() {
    if constexpr (engine::DevelopmentBuild) {
        if (engine::Input::GetKeyDown(engine::KeyCode::W))
            ShowAddItem();
    }
}

void MainUI_StorageInfo::ShowAddItem() {
    engine::RunOwned(Lifetime(), [this] { return RunShowAddItem(); }).Forget();
}

engine::Task<void> MainUI_StorageInfo::RunShowAddItem() {
    const int map = MapManager::NowMapID();
    ShowStorageCount(ItemManager::GetStorageNowCount(map), ItemManager::GetStorageMaxCount(map));
    engine::RectTransform* top = UIStation::Instance().RectTransformTop();
    if (top == nullptr || !RectTransformIcon)
        co_return;
    const engine::Vector3 origin{0.0f, 0.0f, 0.0f};
    const engine::Vector2 start = UIStation::WorldToUI(*top, origin);
    ElementFlyItem* fly = co_await HudFlyIcons::Take(*top, start, TestItem, TestCount);
    // Held through an ObjRef because the icon is used again after the waits; the test before the
    // shrink covers an icon that has gone in the meantime.
    engine::ObjRef<ElementFlyItem> flying(*fly);
    if (engine::ui::CanvasGroup* root = Root())
        engine::ui::UiTweens::FadeTo(*root, 1.0f, FadeSeconds);
    const std::vector<engine::Vector3> path = CommonMethod::QuadraticBezierCurvesPath(
        origin, RectTransformIcon->GetGameObject().GetTransform().Position());
    engine::TransformTween::Path(fly->GetGameObject(), path, FlySeconds);
    // 1000 ms equals FlySeconds, so the shrink begins as the flight ends, and the 500 ms below
    // equal ShrinkSeconds. A change to either constant needs the same change to its delay.
    co_await engine::Delay(1000);
    if (flying)
        engine::TransformTween::Scale(flying->GetGameObject(), {0.0f, 0.0f, 0.0f}, ShrinkSeconds);
    co_await engine::Delay(500);
    if (engine::ui::CanvasGroup* root = Root())
        engine::ui::UiTweens::FadeTo(*root, 0.0f, FadeSeconds);
    HudFlyIcons::Recover(flying);
}

/*
 * Parks a group to one side, slides it with anchor tweens and flies pooled item icons to an end
 * point. The slide positions derive from the group's own half width, and a flight gives its icon
 * back from the tween's completion callback instead of after a wait.
 */
#include "screens/hud/MainUI_StorageItemAdd.h"

#include "engine/tasks/Awaitables.h"
#include "engine/ui/UiTweens.h"
#include "screens/hud/HudFlyIcons.h"
#include "ui/station/UIStation.h"
#include "widgets/cells/ElementFlyItem.h"

namespace {

float HalfWidth(const engine::RectTransform& rect) {
    return 0.5f * rect.GetRect().width;
}

}  // namespace

void MainUI_StorageItemAdd::Show() {
    MainUIBase::Show();
    if (!RectTransformGroup)
        return;
    // Only x changes and y is read back and kept: a group 400 wide is parked at x = 200.
    const engine::Vector2 at = RectTransformGroup->AnchoredPosition();
    RectTransformGroup->SetAnchoredPosition({HalfWidth(*RectTransformGroup), at.y});
}

engine::Task<void> MainUI_StorageItemAdd::ShowAdd() {
    if (!RectTransformGroup)
        co_return;
    engine::RectTransform& group = *RectTransformGroup;
    const float half = HalfWidth(group);
    engine::ui::UiTweens::AnchorPositionTo(group, {-half, group.AnchoredPosition().y}, SlideSeconds);
    co_await engine::NextFrame();
    if (!RectTransformGroup)
        co_return;
    engine::ui::UiTweens::AnchorPositionTo(group, {half, group.AnchoredPosition().y}, SlideSeconds);
}

engine::Task<void> MainUI_StorageItemAdd::FlyItem(engine::Vector3 startWorldPos, int itemID, int count) {
    engine::RectTransform* top = UIStation::Instance().RectTransformTop();
    if (top == nullptr || !RectTransformFlyEnd)
        co_return;
    const engine::Vector2 end =
        UIStation::WorldToUI(*top, RectTransformFlyEnd->GetGameObject().GetTransform().Position());
    const engine::Vector2 start = UIStation::WorldToUI(*top, startWorldPos);
    ElementFlyItem* fly = co_await HudFlyIcons::Take(*top, start, itemID, count);
    engine::ObjRef<ElementFlyItem> flying(*fly);
    engine::Tween tween =
        engine::ui::UiTweens::AnchorPositionTo(*fly->GetGameObject().GetRectTransform(), end, FlyTime);
    // The callback captures the ObjRef by value, because this coroutine ends as soon as the tween
    // has been started and its locals are gone by the time the flight completes.
    tween.OnComplete([flying] { HudFlyIcons::Recover(flying); });
    TweenersFlyItem.push_back(tween);
}

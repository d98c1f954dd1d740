#pragma once

#include <vector>

#include "core/base/IStateObject.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "ui/screens/MainUIBase.h"

// The storage arrival panel: a group that slides in and out, and item icons flying from a point of the
// world to the panel's end point. Nothing in the game opens it or drives its states.
class MainUI_StorageItemAdd : public MainUIBase, public IStateObject {
public:
    static constexpr const char* TemplateName = "MainUI_StorageItemAdd";
    static constexpr float FlyTime = 1.0f;
    static constexpr float SlideSeconds = 0.5f;

    engine::ObjRef<engine::RectTransform> RectTransformGroup;
    engine::ObjRef<engine::RectTransform> RectTransformFlyEnd;
    engine::Tween TweenerShowAdd;
    engine::Tween TweenerShowOver;
    // Every flight's tween, in the order they started.
    std::vector<engine::Tween> TweenersFlyItem;

    // The base show, then the group parked half its width right of its anchor.
    void Show() override;
    // The slide: to half the group's width left of its anchor, a frame later back to half right.
    engine::Task<void> ShowAdd();
    // One item icon from `startWorldPos` to the end point in FlyTime; the icon goes back to its pool.
    engine::Task<void> FlyItem(engine::Vector3 startWorldPos, int itemID, int count);
};

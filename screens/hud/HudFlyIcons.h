#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "widgets/cells/ElementFlyItem.h"

// The flying item icons of the heads-up screens, taken from the ElementUI pool.
class HudFlyIcons {
public:
    // An icon on the top layer `top` at `start` (a point of that layer), showing the item and count.
    static engine::Task<ElementFlyItem*> Take(engine::RectTransform& top, engine::Vector2 start, int itemID,
                                              int count);
    // The icon back to its pool, unless it is gone.
    static void Recover(const engine::ObjRef<ElementFlyItem>& icon);
};

#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

// The game's item icons as the editor shows them.
class ItemIcons {
public:
    // The item's icon (the default item icon when it has none); nothing, with a warning, when the
    // item atlas cannot be read.
    static engine::Task<std::shared_ptr<const engine::Sprite>> Load(int itemID);
};

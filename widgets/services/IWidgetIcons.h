#pragma once

#include "core/assets/AtlasStation.h"
#include "engine/tasks/Task.h"

// The sprite lookups of the frames and cells (AtlasIcons in the game). Each lookup delivers a
// sprite or nothing; none fails.
class IWidgetIcons {
public:
    virtual ~IWidgetIcons() = default;

    // "Item_<6 digits>" of the item atlas, else the default item sprite.
    virtual engine::Task<SpritePtr> ItemIcon(int itemID) = 0;
    // Item 3: the player head itemCount; item 9: the character head itemCount; else ItemIcon.
    virtual engine::Task<SpritePtr> ItemIcon(int itemID, int itemCount) = 0;
    virtual engine::Task<SpritePtr> CharacterHead(int charID) = 0;
};

#pragma once

#include <string>

#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The player's name and avatar as the player cards show them.
class PlayerCard {
public:
    // The nickname, or the "DefaultName" entry of the "GameSettings" table when it is empty (kept in the
    // current language).
    static void ShowName(engine::ui::Text* text, const std::string& nickName);
    // The image hidden, then the avatar's sprite (the default avatar when it is missing) set and shown
    // once it has loaded.
    static void ShowHead(const engine::ObjRef<engine::ui::Image>& image, int headId);
};

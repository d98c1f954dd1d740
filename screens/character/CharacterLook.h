#pragma once

#include <functional>
#include <string>

#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"

// The texts and pictures every character screen shows the same way.
class CharacterLook {
public:
    CharacterLook() = delete;

    // "Lv.Max" from level 50, else "Lv.{0}".
    static std::string LevelText(int level);
    // The character's name in the "Character" table; empty without a row.
    static std::string Name(int charID);
    // "{0}/{1}": the stamina now (brought up to date) over the maximum.
    static std::string StaminaText(int charID);
    // Loads the head ("CharacterHead_<id>") or the figure ("Character_<id>") into the image once it
    // arrives (a missing picture leaves it as it is); a later load into the same image wins. `shown`
    // runs once the head is in the image.
    static void LoadHead(engine::ObjRef<engine::ui::Image> image, int charID,
                         std::function<void()> shown = {});
    static void LoadFigure(engine::ObjRef<engine::ui::Image> image, int charID);
    // A hunting area's icon; a blank image until it arrives (and for an icon id without a picture).
    static void HuntIcon(engine::ObjRef<engine::ui::Image> image, int iconID);
    // A sprite of a sprite atlas.
    static void AtlasIcon(engine::ObjRef<engine::ui::Image> image, const std::string& atlas,
                          const std::string& sprite);
};

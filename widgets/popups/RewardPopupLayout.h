#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// Building blocks of the reward popups' templates on the 1920 × 1080 canvas: the framed panel, the
// title ribbon, the rays behind a reward and a full-popup tap area.
class RewardPopupLayout {
public:
    static constexpr engine::Color Gold{1.0f, 0.86f, 0.40f, 1.0f};
    static constexpr engine::Color RibbonText{1.0f, 0.98f, 0.92f, 1.0f};
    static constexpr engine::Color Shade{0.05f, 0.07f, 0.12f, 0.55f};

    // The root stretched, the dimming layer (also the tap area "ObjBlock" when `blockName` is given)
    // and the "PopupGroup" panel with the popup frame picture.
    static engine::GameObject& Panel(engine::GameObject& root, engine::Vector2 size, bool framed = true);
    // The ribbon picture with its title label across it.
    static engine::ui::Text& Ribbon(engine::GameObject& parent, engine::Vector2 position, float width,
                                    const std::string& name = "TextTitle");
    // Soft golden rays behind a reward.
    static engine::ui::Image& Rays(engine::GameObject& parent, engine::Vector2 position, float size);
    // A golden frame over an album picture of that size (the frame picture's centre is clear).
    static engine::ui::Image& AlbumFrame(engine::GameObject& picture, float size);
    // Puts the item's icon on the image once it has loaded.
    static void ItemSprite(engine::ui::Image& image, int itemID);
    // A transparent stretched image that takes the taps.
    static engine::GameObject& Block(engine::GameObject& parent);
};

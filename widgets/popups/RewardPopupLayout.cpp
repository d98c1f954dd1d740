/*
 * Assembles the shared pieces of reward popups from PopupLayout boxes and labels and dresses them
 * with PopupArt pictures. The decorative images have raycasts switched off so that they do not
 * catch taps, while Block adds an invisible image for that purpose. All pieces are built at once
 * except the item icon, which ItemSprite fills in when its load ends.
 */
#include "widgets/popups/RewardPopupLayout.h"

#include "core/assets/AtlasStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/PopupArt.h"

engine::GameObject& RewardPopupLayout::Panel(engine::GameObject& root, engine::Vector2 size, bool framed) {
    PopupLayout::Stretch(root);
    PopupLayout::Backdrop(root, {0.0f, 0.0f, 0.0f, 0.7f});
    engine::GameObject& group = PopupLayout::PopupGroup(root, size);
    if (framed) {
        // The frame is 24 larger than the panel each way, so it reaches 12 past every edge: a 1000
        // × 600 panel gets a 1024 × 624 frame. Its colour starts at alpha 0.
        engine::ui::Image& frame =
            PopupLayout::Box(group, "ImagePopupFrame", {0.0f, 0.0f}, {size.x + 24.0f, size.y + 24.0f},
                             {1.0f, 1.0f, 1.0f, 0.0f});
        frame.SetRaycastTarget(false);
        frame.SetType(engine::ui::Image::Type::Sliced);
        PopupArt::Apply(frame, "PopupFrame");
        // As first sibling the frame is drawn behind the panel's other children instead of
        // covering them.
        frame.GetGameObject().SetAsFirstSibling();
    }
    return group;
}

engine::ui::Text& RewardPopupLayout::Ribbon(engine::GameObject& parent, engine::Vector2 position, float width,
                                            const std::string& name) {
    engine::ui::Image& ribbon =
        PopupLayout::Box(parent, "ImageRibbon", position, {width, 130.0f}, {0.70f, 0.20f, 0.22f, 1.0f});
    ribbon.SetRaycastTarget(false);
    PopupArt::Apply(ribbon, "Ribbon");
    // The label is 220 narrower than the ribbon, which keeps 110 free at each end: a 900 wide
    // ribbon has 680 for text. The width passed in must therefore be well above 220.
    return PopupLayout::Label(ribbon.GetGameObject(), name, {0.0f, 8.0f}, {width - 220.0f, 80.0f}, 50,
                              RibbonText);
}

engine::ui::Image& RewardPopupLayout::Rays(engine::GameObject& parent, engine::Vector2 position, float size) {
    engine::ui::Image& rays =
        PopupLayout::Box(parent, "ImageRays", position, {size, size}, {1.0f, 1.0f, 1.0f, 0.0f});
    rays.SetRaycastTarget(false);
    PopupArt::Apply(rays, "Rays");
    return rays;
}

engine::GameObject& RewardPopupLayout::Block(engine::GameObject& parent) {
    engine::GameObject& block = engine::GameObject::CreateUI("ObjBlock", &parent);
    PopupLayout::Stretch(block);
    // Alpha 0 makes the image invisible, but it still gives raycasts something to hit.
    block.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    return block;
}

engine::ui::Image& RewardPopupLayout::AlbumFrame(engine::GameObject& picture, float size) {
    engine::ui::Image& frame = PopupLayout::Box(picture, "ImageAlbumFrame", {0.0f, 0.0f},
                                                {size + 24.0f, size + 24.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    frame.SetRaycastTarget(false);
    PopupArt::Apply(frame, "AlbumFrame");
    return frame;
}

void RewardPopupLayout::ItemSprite(engine::ui::Image& image, int itemID) {
    // The load may outlast the image, so the task holds an ObjRef, tests it after the await, and
    // is bound to the lifetime of the image's object.
    engine::ObjRef<engine::ui::Image> target = &image;
    engine::RunOwned(image.GetGameObject().Lifetime(), [target, itemID]() -> engine::Task<void> {
        SpritePtr sprite = co_await AtlasStation::GetItemAtlas(itemID);
        // If no sprite comes back, the image keeps its present sprite and colour; white is set
        // only together with the icon, so that no earlier tint colours it.
        if (target && sprite) {
            target->SetSprite(sprite);
            target->SetColor(engine::Color::White());
        }
    }).Forget();
}

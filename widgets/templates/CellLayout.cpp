/*
 * Builds the plain UI nodes that cell templates are made of and loads widget atlas sprites into
 * them. Box and Label both start from Node, then add and set up one component. The sprite calls
 * return at once and finish later in a task bound to a lifetime, so an image or slot stays without
 * its sprite until the load ends.
 */
#include "widgets/templates/CellLayout.h"

#include <exception>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The name is taken by value because the coroutine keeps its own copy while it is suspended. A
// failed load is logged as a warning and ends as null, so callers test the sprite and need no try
// block.
engine::Task<SpritePtr> LoadWidgetSprite(std::string sprite) {
    try {
        co_return co_await ResourceStation::LoadSprite(CellLayout::Atlas, std::move(sprite));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("CellLayout: ") + error.what());
    }
    co_return nullptr;
}

}  // namespace

engine::GameObject& CellLayout::Node(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                     engine::Vector2 size) {
    engine::GameObject& node = engine::GameObject::CreateUI(std::move(name), &parent);
    node.GetRectTransform()->SetAnchoredPosition(position);
    node.GetRectTransform()->SetSizeDelta(size);
    return node;
}

engine::ui::Image& CellLayout::Box(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                   engine::Vector2 size, engine::Color color, bool touchable) {
    engine::GameObject& box = Node(parent, std::move(name), position, size);
    auto& image = box.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(touchable);
    return image;
}

engine::ui::Text& CellLayout::Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                                    engine::Vector2 size, int fontSize, engine::Color color,
                                    engine::TextAnchor alignment) {
    engine::GameObject& label = Node(parent, std::move(name), position, size);
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetRichText(true);
    text.SetRaycastTarget(false);
    return text;
}

void CellLayout::AtlasSprite(engine::ui::Image& image, std::string sprite) {
    // The image can be destroyed while the load is suspended, so the task holds a reference it can
    // test afterwards, not a plain pointer.
    engine::ObjRef<engine::ui::Image> target = &image;
    engine::RunOwned(image.GetGameObject().Lifetime(),
                     [target, sprite = std::move(sprite)]() -> engine::Task<void> {
                         SpritePtr loaded = co_await LoadWidgetSprite(sprite);
                         if (loaded && target)
                             target->SetSprite(loaded);
                     })
        .Forget();
}

// The slot is captured by reference and must live as long as the owner: pass a component's
// lifetime together with that component's own field. A failed load leaves the slot as it was.
void CellLayout::AtlasSpriteInto(engine::LifetimeRef owner, SpritePtr& slot, std::string sprite) {
    engine::RunOwned(owner, [&slot, sprite = std::move(sprite)]() -> engine::Task<void> {
        SpritePtr loaded = co_await LoadWidgetSprite(sprite);
        if (loaded)
            slot = loaded;
    }).Forget();
}

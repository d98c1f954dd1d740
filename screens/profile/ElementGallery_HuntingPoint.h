#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/tasks/SearchPointData.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ElementItemFrame5;

// A gallery cell of one hunting point (a SearchPointCard): picture, name, required attributes, how
// often the player finished it and, once discovered, the items it may give; undiscovered, a silhouette,
// "? ? ?" and the requirements in red on white under the unknown block.
class ElementGallery_HuntingPoint : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementGallery_HuntingPoint";

    engine::ObjRef<engine::ui::Image> ImageIcon;
    std::shared_ptr<const engine::Sprite> SpriteUnknow;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextConidtion;
    engine::ObjRef<engine::ui::Text> TextFinishCount;
    engine::ObjRef<engine::ui::Image> ImageType;
    engine::ObjRef<engine::RectTransform> RectTransformRewardGroup;
    std::vector<engine::ObjRef<ElementItemFrame5>> ElementItemFrame5s;
    engine::ObjRef<engine::GameObject> ObjectUnknowBlock;
    int SearchPointID = 0;
    SearchPointData searchPointData;
    engine::Vector2 IconsizeDelta{120.0f, 120.0f};
    engine::Color ColorKnow{58.0f / 255.0f, 44.0f / 255.0f, 31.0f / 255.0f, 1.0f};
    // A point not found yet: a muted brown that still reads on the card.
    engine::Color ColorUnknow{0.38f, 0.31f, 0.24f, 1.0f};

    void SetData(int searchPointID);
    // Fire and forget; the reward cells are rebuilt for a discovered point.
    void ShowHave();
    // The whole refresh, awaitable.
    engine::Task<void> Refresh();

protected:
    void Awake() override;

private:
    int refresh_ = 0;
};

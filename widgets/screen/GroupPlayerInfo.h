#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A compact player card: avatar, name and rating with its badge.
class GroupPlayerInfo : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Image> ImagePlayerHead;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextRating;
    float RatingValue = 0.0f;
    engine::ObjRef<engine::ui::Image> ImageRating;
    std::array<std::shared_ptr<const engine::Sprite>, 4> SpriteRating;
    engine::ObjRef<engine::ui::Text> TextScore;

    // Activates the card and fills it.
    void Show();
    void SetRatingData();
    void SetRatingText(float rating);

protected:
    void Awake() override;
};

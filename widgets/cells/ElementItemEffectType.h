#pragma once

#include <array>
#include <cstdint>

#include "core/assets/AtlasStation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The work-type attribute of a prop or a piece of equipment: its icon and its name.
class ElementItemEffectType : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Image> ImageEffectType;
    // Indexed by work type: all, ground, water, sky, legend, artificial, collect.
    std::array<SpritePtr, 7> SpritesAttribute;
    engine::ObjRef<engine::ui::Text> TextEffectType;

    int32_t ItemID() const { return itemID_; }

    void SetData(int itemID);
    void Setup_CehckItemType();
    void Setup_Props();
    void SetupEquipage();
    void SetupWorkType(int workType);

private:
    int32_t itemID_ = 0;
};

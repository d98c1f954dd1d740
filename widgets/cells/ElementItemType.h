#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A coloured tag with the name of an item type, each colour deep enough for the white name on it.
class ElementItemType : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Image> ImageThis;
    engine::ObjRef<engine::ui::Text> TextType;
    engine::Color Color_Specail{0.62f, 0.43f, 0.08f, 1.0f};
    engine::Color Color_Material{0.30f, 0.50f, 0.25f, 1.0f};
    engine::Color Color_Item{0.25f, 0.50f, 0.80f, 1.0f};
    engine::Color Color_Equipage{0.66f, 0.30f, 0.72f, 1.0f};

    // Types 0 to 3; any other value changes nothing.
    void SetData(int itemType);
};

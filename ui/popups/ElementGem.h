#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"

// The gem-price label: hidden for a price of 0 or less, otherwise the price in decimal with its
// text area widened to the text's preferred width plus 10.
class ElementGem : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Text> TextGem;

    void SetData(int32_t gem);
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

// "x" and a ticket count, the label as wide as its glyphs plus 10.
class ElementSkipTicket : public engine::Behaviour {
public:
    engine::ObjRef<engine::RectTransform> RectTransformTextTicket;
    engine::ObjRef<engine::ui::Text> TextTicket;

    void SetData(int ticket);
};

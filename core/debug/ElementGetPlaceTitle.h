#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Text.h"

// The title line of the list of places where an item can be obtained.
class ElementGetPlaceTitle : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementGetPlaceTitle";

    engine::ObjRef<engine::ui::Text> TextTitle;

    void SetTitle(std::string title);

    // Registers the line's template in group ElementUI: one text.
    static void RegisterTemplate();
};

#pragma once

#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One bind row of the account page.
struct ElementBind {
    engine::ObjRef<engine::ui::Button> ButtonBind;
    engine::ObjRef<engine::ui::Image> ImageBindState;
    engine::ObjRef<engine::ui::Text> TextTitle;
};

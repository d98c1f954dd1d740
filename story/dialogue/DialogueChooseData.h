#pragma once

#include <functional>

#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One choice button of the dialogue popup: the button, its label and the action of a click.
struct DialogueChooseData {
    engine::ObjRef<engine::ui::Button> ButtonChoose;
    engine::ObjRef<engine::ui::Text> TextChoose;
    std::function<void()> ChooseCallBack;
};

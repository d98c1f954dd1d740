#pragma once

#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Toggle.h"

// One category of the gallery: its toggle and the container of its cells.
struct PageGalleryContent {
    engine::ObjRef<engine::ui::Toggle> ToggleType;
    engine::ObjRef<engine::RectTransform> RectTransformContent;
};

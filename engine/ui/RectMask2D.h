#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

// Clips the drawing and the raycasts of the descendants to this object's rectangle.
class RectMask2D : public Behaviour {};

}  // namespace engine::ui

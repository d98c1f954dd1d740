#pragma once

#include "engine/core/Behaviour.h"

// Sets the draw order of its object's mesh (quad) or particle renderer, and of its trail renderer, when
// the object starts.
class Tool_SetSortingOrder : public engine::Behaviour {
public:
    int RendererSortingOrder = 0;

protected:
    void Start() override;
};

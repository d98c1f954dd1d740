#pragma once

#include "engine/core/Behaviour.h"

// The base of the objects that celebrate a full-combo or all-perfect end of play.
class FullComboObj : public engine::Behaviour {
public:
    virtual void ShowFX() {}
    virtual void OutFX() {}
};

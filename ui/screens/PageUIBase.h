#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

// A tab page inside a screen.
class PageUIBase : public engine::Behaviour {
public:
    engine::RectTransform* RectTransformThis() const { return GetGameObject().GetRectTransform(); }
    // Activates or deactivates the page's object; nothing else.
    virtual void Show(bool show) { GetGameObject().SetActive(show); }
};

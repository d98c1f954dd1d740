#pragma once

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"

namespace engine {
class GameObject;
}

// A character's stamina: the filled part is what is left after a work's cost, the back fill reaches
// the stamina held now, so the band between them is the cost. A maximum of 0 or less shows an empty
// bar.
class ElementStaminaBar : public engine::Behaviour {
public:
    engine::ObjRef<engine::RectTransform> SliderFill;
    engine::ObjRef<engine::RectTransform> FillBack;
    float Width = 200.0f;

    static ElementStaminaBar& Build(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                    float width, float height);

    void SetData(float maxStamina, float nowStamina, float costStamina);

    // The slider's range and value, and the back fill's share of the width.
    float SliderMax() const { return sliderMax_; }
    float SliderValue() const { return sliderValue_; }
    float BackShare() const { return backShare_; }

private:
    float sliderMax_ = 0.0f;
    float sliderValue_ = 0.0f;
    float backShare_ = 0.0f;
};

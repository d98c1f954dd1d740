#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
}

// The plain experience bar: two images filled from the left by value over the maximum (without
// clamping: a fill above 1 draws full). Set the maximum first.
class ElementExpBar : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Image> ImageBarAdd;
    engine::ObjRef<engine::ui::Image> ImageBarNow;

    float NowExpValue() const { return nowExpValue_; }
    void SetNowExpValue(float value);
    float AddExpValue() const { return addExpValue_; }
    void SetAddExpValue(float value);
    float MaxExpValue() const { return maxExpValue_; }
    void SetMaxExpValue(float value) { maxExpValue_ = value; }

    static ElementExpBar& Build(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                engine::Vector2 size);

private:
    static float Fill(float value, float maximum);

    float nowExpValue_ = 0.0f;
    float addExpValue_ = 0.0f;
    float maxExpValue_ = 0.0f;
};

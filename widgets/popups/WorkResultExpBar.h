#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

// The two-layer experience bar of the work result: the front bar shows the experience now, the
// back bar where it is going, the label "now/max"; a maximum below 1 means the top level (full
// front bar, label "Max").
class WorkResultExpBar : public engine::Behaviour {
public:
    engine::ObjRef<engine::RectTransform> RectTransformFront;
    engine::ObjRef<engine::RectTransform> RectTransformBack;
    engine::ObjRef<engine::ui::Text> TextExp;
    float DefaultSizeX = 600.0f;

    int maxExpValue = 1;

    float NowExpValue() const { return now_; }
    void SetNowExpValue(float value);
    float AddExpValue() const { return add_; }
    void SetAddExpValue(float value);
    // The top-level form.
    void SetMaxLv();

private:
    void SetWidth(engine::RectTransform* bar, float rate);
    float now_ = 0.0f;
    float add_ = 0.0f;
};

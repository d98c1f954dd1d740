#pragma once

#include <string>

#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

// The countdown of a running work: the time left, the elapsed share and a clock icon; or, while the
// work waits for its song challenge, a wider state word without the clock.
class ElementTime4 : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Text> TextTime;
    engine::ObjRef<engine::RectTransform> SliderFill;
    engine::ObjRef<engine::GameObject> ObjectTimeIcon;
    engine::Vector2 Size_Timer{160.0f, 50.0f};
    engine::Vector2 Size_WaitChallenge{300.0f, 50.0f};
    float SliderWidth = 160.0f;

    static ElementTime4& Build(engine::GameObject& parent, const char* name, engine::Vector2 position);

    void SetSlider(int maxSecond, int remainSecond);
    // The countdown to `end` of a work of totalSecond seconds (slider and time); false once it is over.
    bool ShowRemaining(int totalSecond, engine::DateTime end);
    void SetData(int totalSecond);
    void SetData(engine::TimeSpan span);
    void SetNull();
    void SetString(const std::string& s);
    // -1 "Fail", 1 "Success", 0 waiting; other values only change the look.
    void SetWaitChallenge(int taskFinish);

    float SliderMax() const { return sliderMax_; }
    float SliderValue() const { return sliderValue_; }

private:
    void SizeText(engine::Vector2 size);
    float sliderMax_ = 0.0f;
    float sliderValue_ = 0.0f;
};

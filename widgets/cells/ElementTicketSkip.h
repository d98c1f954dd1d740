/*
 * Declares a one-shot floating duration: either SetData overload fills the text fields and starts
 * the animation.
 */
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

// A floating "-" duration that rises, fades out and goes back to its pool (group ElementUI).
class ElementTicketSkip : public engine::Behaviour {
public:
    // An anchored y position to reach, not a distance to travel.
    static constexpr float RiseToY = 65.0f;
    // Applies to the rise and to the fade, so a full run takes 1 second.
    static constexpr float StepSeconds = 0.5f;

    engine::ObjRef<engine::RectTransform> RectTransformThis;
    engine::ObjRef<engine::ui::Text> TextTime;
    // All four parts are refreshed by each SetData, even those the chosen format leaves out.
    std::string Days;
    std::string Hours;
    std::string Minutes;
    std::string Seconds;
    engine::TimeSpan TimeSpanCD;
    // Stays white only if no label is bound when Awake runs.
    engine::Color BaseColor = engine::Color::White();

    void SetData(int totalSecond);
    void SetData(engine::TimeSpan span);
    void ShowAnimate();

protected:
    void Awake() override;
};

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

// A duration, or six hyphens when there is none.
class ElementTime : public engine::Behaviour {
public:
    engine::ObjRef<engine::ui::Text> TextTime;

    void SetData(int totalSecond);
    // The span's whole seconds, truncated toward zero.
    void SetData(engine::TimeSpan span);
    void SetNull();
    void SetString(const std::string& s);
};

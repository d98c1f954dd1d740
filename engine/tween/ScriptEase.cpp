/*
 * Maps numbered ease types to functions of (start, end, value) through one program-wide table,
 * built on first use. Evaluate looks a type up, Register replaces a slot, ResetRegistry rebuilds
 * the table, and FromName turns a script name into the index the others take. The table and the
 * name list must both follow the numbering in ScriptEase.
 */
#include "engine/tween/ScriptEase.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/base/Mathf.h"
#include "engine/tween/Easing.h"

namespace engine {
namespace {

// Overshoots once and settles, like a soft spring.
float SpringCurve(float t) {
    // Runs from 0 at t = 0 to 1 at t = 1. At t = 0.4 the cosine is -1, so the result is 1 + 0.6^3
    // = 1.216, past the end.
    return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) * std::cos(2.5f * Mathf::PI * t);
}
// A quick decaying wobble around the end.
float PunchCurve(float t) {
    // At t = 0.2 this gives 1 + 0.8^2 = 1.64, and at t = 0.4 it is back to 1 - 0.6^2 = 0.64.
    return 1.0f - (1.0f - t) * (1.0f - t) * std::cos(5.0f * Mathf::PI * t);
}

// Wraps a progress-only ease as a start/end function by scaling the change: from 10 to 20 with an
// eased value of 0.25 gives 12.5.
ScriptEase::Function Standard(Ease ease) {
    return [ease](float start, float end, float value) {
        return start + (end - start) * Easing::Evaluate(ease, value);
    };
}

ScriptEase::Function Curve(float (*curve)(float)) {
    return [curve](float start, float end, float value) { return start + (end - start) * curve(value); };
}

// Every slot has to be filled, because Evaluate calls the entry without checking and an empty
// std::function throws.
std::array<ScriptEase::Function, ScriptEase::Count> BuiltIn() {
    std::array<ScriptEase::Function, ScriptEase::Count> table;
    // Position in this list is the type number, 0 (InQuad) to 21 (Linear), so reordering it
    // changes what scripts get.
    const Ease order[] = {
        Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
        Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
        Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InExpo,  Ease::OutExpo,  Ease::InOutExpo,
        Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::Linear};
    int type = 0;
    for (Ease ease : order)
        table[type++] = Standard(ease);
    table[ScriptEase::Spring] = Curve(SpringCurve);
    table[ScriptEase::InBounce] = Standard(Ease::InBounce);
    table[ScriptEase::OutBounce] = Standard(Ease::OutBounce);
    table[ScriptEase::InOutBounce] = Standard(Ease::InOutBounce);
    table[ScriptEase::InBack] = Standard(Ease::InBack);
    table[ScriptEase::OutBack] = Standard(Ease::OutBack);
    table[ScriptEase::InOutBack] = Standard(Ease::InOutBack);
    table[ScriptEase::InElastic] = Standard(Ease::InElastic);
    table[ScriptEase::OutElastic] = Standard(Ease::OutElastic);
    table[ScriptEase::InOutElastic] = Standard(Ease::InOutElastic);
    table[ScriptEase::Punch] = Curve(PunchCurve);
    for (int click = ScriptEase::Click1; click <= ScriptEase::Click3; ++click)
        table[click] = Standard(Ease::Linear);
    return table;
}

std::array<ScriptEase::Function, ScriptEase::Count>& Registry() {
    static std::array<ScriptEase::Function, ScriptEase::Count> registry = BuiltIn();
    return registry;
}

// Indexed by type number and written in lower case, since FromName lowers its input before
// comparing.
const char* const kNames[ScriptEase::Count] = {
    "easeinquad",     "easeoutquad",      "easeinoutquad",  "easeincubic", "easeoutcubic",  "easeinoutcubic",
    "easeinquart",    "easeoutquart",     "easeinoutquart", "easeinquint", "easeoutquint",  "easeinoutquint",
    "easeinsine",     "easeoutsine",      "easeinoutsine",  "easeinexpo",  "easeoutexpo",   "easeinoutexpo",
    "easeincirc",     "easeoutcirc",      "easeinoutcirc",  "linear",      "spring",        "easeinbounce",
    "easeoutbounce",  "easeinoutbounce",  "easeinback",     "easeoutback", "easeinoutback", "easeinelastic",
    "easeoutelastic", "easeinoutelastic", "punch",          "easeclick1",  "easeclick2",    "easeclick3",
};

}  // namespace

float ScriptEase::Evaluate(int type, float start, float end, float value) {
    if (type < 0 || type >= Count)
        type = Default;
    return Registry()[static_cast<size_t>(type)](start, end, value);
}

bool ScriptEase::Register(int type, Function function) {
    // Refusing an empty function keeps the table callable at every index.
    if (type < 0 || type >= Count || !function)
        return false;
    Registry()[static_cast<size_t>(type)] = std::move(function);
    return true;
}

void ScriptEase::ResetRegistry() {
    // Functions added through Register are dropped, including those for the click types.
    Registry() = BuiltIn();
}

std::optional<int> ScriptEase::FromName(std::string_view name) {
    std::string lower;
    lower.reserve(name.size());
    for (char c : name)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The index of the match is the type: "EaseOutQuad" gives 1. An unknown name gives nullopt,
    // leaving the fallback to the caller.
    for (int type = 0; type < Count; ++type) {
        if (lower == kNames[type])
            return type;
    }
    return std::nullopt;
}

}  // namespace engine

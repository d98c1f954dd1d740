/*
 * Forwarders registered during static initialisation look up the slot of their click type at each
 * evaluation, so a curve that Set fills in later is the one used. The slots sit in a
 * function-local static, so they exist at first use.
 */
#include "core/tween/ClickCurves.h"

#include <array>
#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

using Curve = FunctionSlot<float(float, float, float)>;

std::array<Curve, 3>& Slots() {
    static std::array<Curve, 3> slots{Curve("ScriptEase.Click1"), Curve("ScriptEase.Click2"),
                                      Curve("ScriptEase.Click3")};
    return slots;
}

// Type 34 gives index 1, the slot of Click2; callers keep the type within 33..35.
Curve& SlotOf(int type) {
    return Slots()[static_cast<size_t>(type - engine::ScriptEase::Click1)];
}

// The script's click types read the slots from the start, filled or not.
void Forward(int type) {
    engine::ScriptEase::Register(
        type, [type](float start, float end, float value) { return SlotOf(type).Get()(start, end, value); });
}

[[maybe_unused]] const bool forwarded = [] {
    Slots();
    for (int type = engine::ScriptEase::Click1; type <= engine::ScriptEase::Click3; ++type)
        Forward(type);
    return true;
}();

}  // namespace

bool ClickCurves::Set(int type, engine::ScriptEase::Function curve) {
    if (!IsClick(type))
        return false;
    SlotOf(type).Fill(std::move(curve));
    Forward(type);
    return true;
}

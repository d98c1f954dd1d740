#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// The numbered ease types of the tween script. Each is a function of (start, end, value) with value
// running 0..1. Types 33 to 35 (the button curves) are left to whoever registers them; until then
// they run linear. The game's core registers them to read its button-curve slots.
class ScriptEase {
public:
    using Function = std::function<float(float start, float end, float value)>;

    static constexpr int InQuad = 0;
    static constexpr int OutQuad = 1;
    static constexpr int InOutQuad = 2;
    static constexpr int InCubic = 3;
    static constexpr int OutCubic = 4;
    static constexpr int InOutCubic = 5;
    static constexpr int InQuart = 6;
    static constexpr int OutQuart = 7;
    static constexpr int InOutQuart = 8;
    static constexpr int InQuint = 9;
    static constexpr int OutQuint = 10;
    static constexpr int InOutQuint = 11;
    static constexpr int InSine = 12;
    static constexpr int OutSine = 13;
    static constexpr int InOutSine = 14;
    static constexpr int InExpo = 15;
    static constexpr int OutExpo = 16;
    static constexpr int InOutExpo = 17;
    static constexpr int InCirc = 18;
    static constexpr int OutCirc = 19;
    static constexpr int InOutCirc = 20;
    static constexpr int Linear = 21;
    static constexpr int Spring = 22;
    static constexpr int InBounce = 23;
    static constexpr int OutBounce = 24;
    static constexpr int InOutBounce = 25;
    static constexpr int InBack = 26;
    static constexpr int OutBack = 27;
    static constexpr int InOutBack = 28;
    static constexpr int InElastic = 29;
    static constexpr int OutElastic = 30;
    static constexpr int InOutElastic = 31;
    static constexpr int Punch = 32;
    static constexpr int Click1 = 33;
    static constexpr int Click2 = 34;
    static constexpr int Click3 = 35;
    static constexpr int Count = 36;
    // Used by requests without "easetype".
    static constexpr int Default = OutExpo;

    // Types outside 0..35 evaluate as Default.
    static float Evaluate(int type, float start, float end, float value);
    // Replaces the function of one type; false for a type outside 0..35 or an empty function.
    static bool Register(int type, Function function);
    // Puts back the built-in function of every type.
    static void ResetRegistry();
    // "easeInQuad" ... "linear", "spring", "punch", "easeClick1"; case-insensitive.
    static std::optional<int> FromName(std::string_view name);
};

}  // namespace engine

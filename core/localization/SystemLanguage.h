#pragma once

// A device or game language. The game is shown in ChineseTraditional, ChineseSimplified, English
// and Japanese; the others only come from the device.
enum class SystemLanguage {
    Unknown,
    Chinese,  // Chinese without a script or region
    ChineseTraditional,
    ChineseSimplified,
    English,
    Japanese,
    Korean,
    Other,
};

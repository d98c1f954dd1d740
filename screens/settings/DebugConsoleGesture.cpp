/*
 * Counts presses in two right-hand corners of the screen and turns them into the enable and toggle
 * callbacks. Press picks the corner, Count keeps one series across both, and Enable sets the flag
 * that makes later presses toggle instead of count.
 */
#include "screens/settings/DebugConsoleGesture.h"

void DebugConsoleGesture::Press(float x, float y, float width, float height, double now) {
    if (!available_)
        return;
    const bool right = x > 0.9f * width;
    if (right && y > 0.85f * height && EnabledebuggingCount <= TopRightMaxCount) {
        if (EnableDebugToolSingleton)
            Toggle();
        else
            Count(now);
        return;
    }
    if (right && y < 0.15f * height) {
        if (EnableDebugToolSingleton) {
            Toggle();
            return;
        }
        Count(now);
        // For example, 8 quick taps at the top and 9 at the bottom. The tap that enables does not
        // toggle as well.
        if (EnabledebuggingCount >= EnableCount)
            Enable();
    }
}

void DebugConsoleGesture::Count(double now) {
    // A gap of exactly one second still continues the series; after a longer one this tap counts
    // as the first.
    if (now - EnabledebuggingTimer > TapGapSeconds)
        EnabledebuggingCount = 1;
    else
        ++EnabledebuggingCount;
    EnabledebuggingTimer = now;
}

void DebugConsoleGesture::Enable() {
    if (EnableDebugToolSingleton)
        return;
    EnableDebugToolSingleton = true;
    if (OnEnable)
        OnEnable();
}

void DebugConsoleGesture::Toggle() {
    if (OnToggle)
        OnToggle();
}

#pragma once

#include <functional>

// The hidden corner taps that enable and then show or hide the in-game debug console: quick taps
// (each within a second of the one before) in the top-right corner count up to 8, taps in the
// bottom-right corner go on counting, and at 17 the console is enabled; from then on every
// bottom-right tap shows or hides it. Only a gesture made available (development builds) reacts.
class DebugConsoleGesture {
public:
    static constexpr int TopRightMaxCount = 7;
    static constexpr int EnableCount = 17;
    static constexpr double TapGapSeconds = 1.0;

    explicit DebugConsoleGesture(bool available) : available_(available) {}

    int EnabledebuggingCount = 0;
    double EnabledebuggingTimer = 0.0;
    bool EnableDebugToolSingleton = false;

    // Runs once when the console is enabled, and at each later toggle.
    std::function<void()> OnEnable;
    std::function<void()> OnToggle;

    bool Available() const { return available_; }
    // A press of the primary pointer at (x, y) in pixels from the bottom-left corner of a screen of
    // width × height, at `now` seconds of real time since start-up.
    void Press(float x, float y, float width, float height, double now);

private:
    void Count(double now);
    void Enable();
    void Toggle();

    bool available_;
};

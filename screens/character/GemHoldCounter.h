#pragma once

#include <functional>

// The press-and-hold counting of a gem count's plus or minus: one step at the press, then after
// 0.5 s ten single steps 0.15 s apart, ten tens 0.1 s apart (the plus adds its ten one by one), and
// hundreds every 0.05 s until released. The plus stops at the held count or when the limit binds
// (checked after every single increment); the minus stops at 0.
class GemHoldCounter {
public:
    struct Hooks {
        std::function<int()> count;
        std::function<void(int)> setCount;
        std::function<int()> maxCount;
        // True once the add must stop (the preview reaches the top level).
        std::function<bool()> limitReached;
        std::function<void()> click;
    };

    static constexpr double WaitStep0 = 0.5;
    static constexpr double WaitStep1 = 0.15;
    static constexpr double WaitStep2 = 0.1;
    static constexpr double WaitStep3 = 0.05;

    GemHoldCounter(bool add, Hooks hooks) : add_(add), hooks_(std::move(hooks)) {}

    // The press: the first step. False when the press finds nothing to do (the routine does not run).
    bool Press();
    // Time passing while held: every wait that ends runs the next step.
    void Advance(double seconds);
    void Release() { running_ = false; }
    bool Running() const { return running_; }

private:
    // One step of the phase the routine is in; false once a limit stopped it.
    bool Step();
    bool AddSingles(int steps);
    double Wait() const;

    bool add_;
    Hooks hooks_;
    bool running_ = false;
    int steps_ = 0;
    double waited_ = 0.0;
};

/*
 * Changes a count in steps while a button is held, with amounts and waits that depend on how many
 * steps have run. Press checks the bounds and makes the first step at once, and Advance adds up
 * frame time and runs the steps that are due. Reaching a bound clears running_, after which
 * Advance does nothing until the next successful Press.
 */
#include "screens/character/GemHoldCounter.h"

bool GemHoldCounter::Press() {
    running_ = false;
    if (add_) {
        if (hooks_.count() >= hooks_.maxCount() || hooks_.limitReached())
            return false;
    } else if (hooks_.count() < 1) {
        return false;
    }
    running_ = true;
    steps_ = 0;
    waited_ = 0.0;
    Step();
    return true;
}

void GemHoldCounter::Advance(double seconds) {
    if (!running_)
        return;
    waited_ += seconds;
    // A small tolerance keeps sums of frame times from missing a step by rounding.
    while (running_ && waited_ + 1e-9 >= Wait()) {
        // Only the wait is taken off, so the surplus counts on and one long frame can run several
        // steps.
        waited_ -= Wait();
        Step();
    }
}

double GemHoldCounter::Wait() const {
    // steps_ counts the steps already run: the first is followed by the long wait.
    if (steps_ <= 1)
        return WaitStep0;
    if (steps_ <= 11)
        return WaitStep1;
    if (steps_ <= 21)
        return WaitStep2;
    return WaitStep3;
}

bool GemHoldCounter::AddSingles(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Counting singly lets limitReached be asked after each unit, so a step of 100 stops at
        // the unit that meets the limit.
        hooks_.setCount(hooks_.count() + 1);
        if (hooks_.count() >= hooks_.maxCount()) {
            hooks_.setCount(hooks_.maxCount());
            running_ = false;
            return false;
        }
        if (hooks_.limitReached()) {
            running_ = false;
            return false;
        }
    }
    return true;
}

bool GemHoldCounter::Step() {
    // Steps 1 to 11 change the count by 1, steps 12 to 21 by 10, later ones by 100.
    const int phase = steps_ == 0 ? 1 : steps_ <= 10 ? 2 : steps_ <= 20 ? 3 : 4;
    ++steps_;
    if (hooks_.click)
        hooks_.click();
    if (add_)
        return AddSingles(phase <= 2 ? 1 : phase == 3 ? 10 : 100);
    const int amount = phase <= 2 ? 1 : phase == 3 ? 10 : 100;
    const int next = hooks_.count() - amount;
    // Removing 10 from 5 ends at 0, not at -5, and stops the hold.
    if (next <= 0) {
        hooks_.setCount(0);
        running_ = false;
        return false;
    }
    hooks_.setCount(next);
    return true;
}

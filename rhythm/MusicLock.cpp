/*
 * Picks one frame's clock step by trying four cases in order: no music, jump, free run, locked.
 */
#include "rhythm/MusicLock.h"

#include <algorithm>
#include <cmath>

double MusicLock::Step(double clock, std::optional<double> music, double frameTime, const Options& options) {
    if (!music)
        return frameTime;
    const double musicPosition = *music;
    // Clock 10.0, music 10.5, frame 0.02: 0.48 exceeds 0.3, so the step is 0.26.
    if (std::abs(frameTime + clock - musicPosition) > options.tolerance)
        return std::max((musicPosition - clock + frameTime) / 2.0, frameTime / 2.0);
    if (!options.lockBetweenJumps)
        return frameTime;
    const double nominal = frameTime * options.rate;
    const double gap = musicPosition - (clock + nominal);
    const double limit = MaxSlew * nominal;
    return nominal + std::clamp(Gain * gap, -limit, limit);
}

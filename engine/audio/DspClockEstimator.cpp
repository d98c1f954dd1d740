/*
 * Stores callback pairs in a ring of kWindow entries, starting at first_ and holding count_, and
 * refits the line after each one, so FrameAt only evaluates stored numbers. Refit divides by
 * count_ and needs at least one pair, which AddCallback adds beforehand.
 */
#include "engine/audio/DspClockEstimator.h"

#include <cmath>

namespace engine {

DspClockEstimator::DspClockEstimator(double nominalFramesPerSecond)
    : nominalRate_(nominalFramesPerSecond), slope_(nominalFramesPerSecond) {}

void DspClockEstimator::SetNominalRate(double framesPerSecond) {
    nominalRate_ = framesPerSecond;
    Reset();
}

void DspClockEstimator::Reset() {
    first_ = 0;
    count_ = 0;
    intercept_ = 0.0;
    slope_ = nominalRate_;
}

void DspClockEstimator::AddCallback(double time, int64_t frame) {
    if (count_ > 0) {
        const double predicted = *FrameAt(time);
        // The distance in frames is judged in seconds: at 48000 Hz, 1440 frames off is 0.03 s and
        // restarts the fit, while 960 is 0.02 s and stays.
        const double offLine = std::abs(static_cast<double>(frame) - predicted) / nominalRate_;
        if (offLine > kRestartSeconds)
            Reset();
    }
    // A full ring drops its oldest pair, which frees the slot written next.
    if (count_ == kWindow) {
        first_ = (first_ + 1) % kWindow;
        --count_;
    }
    points_[(first_ + count_) % kWindow] = Point{time, frame};
    ++count_;
    Refit();
}

void DspClockEstimator::Refit() {
    const Point& newest = points_[(first_ + count_ - 1) % kWindow];
    // Measuring from the newest pair keeps the sums small, however large the frame count grows.
    originTime_ = newest.time;
    originFrame_ = newest.frame;
    double sumTime = 0.0;
    double sumFrame = 0.0;
    for (int i = 0; i < count_; ++i) {
        const Point& point = points_[(first_ + i) % kWindow];
        sumTime += point.time - originTime_;
        sumFrame += static_cast<double>(point.frame - originFrame_);
    }
    const double meanTime = sumTime / count_;
    const double meanFrame = sumFrame / count_;
    const double span = newest.time - points_[first_].time;
    slope_ = nominalRate_;
    // Callbacks of 512 frames at 48000 Hz come about 10.7 ms apart, so the measured slope takes
    // over after some 47 intervals.
    if (span >= kMinimumSpanSeconds) {
        double covariance = 0.0;
        double variance = 0.0;
        for (int i = 0; i < count_; ++i) {
            const Point& point = points_[(first_ + i) % kWindow];
            const double dt = point.time - originTime_ - meanTime;
            covariance += dt * (static_cast<double>(point.frame - originFrame_) - meanFrame);
            variance += dt * dt;
        }
        if (variance > 0.0)
            slope_ = covariance / variance;
    }
    // Makes the line pass through the mean point.
    intercept_ = meanFrame - slope_ * meanTime;
}

std::optional<double> DspClockEstimator::FrameAt(double time) const {
    if (count_ == 0)
        return std::nullopt;
    return static_cast<double>(originFrame_) + intercept_ + slope_ * (time - originTime_);
}

}  // namespace engine

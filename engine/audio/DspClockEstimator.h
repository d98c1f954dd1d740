#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// Turns the device callbacks into a smooth clock. Each callback gives a pair (the time it ran on
// the device's clock, the output frame it began to render). Callbacks arrive with jitter, and the
// device's sample clock drifts against the time source, so the estimator fits a line through the
// recent pairs (least squares over a sliding window): the slope follows the drift, and the fit
// averages the jitter away. A pair far off the line (a stall, a restarted device) starts anew.
class DspClockEstimator {
public:
    explicit DspClockEstimator(double nominalFramesPerSecond = 48000.0);

    void SetNominalRate(double framesPerSecond);
    void Reset();
    void AddCallback(double time, int64_t frame);
    // The output frame the device is rendering at `time`; nothing before the first callback.
    std::optional<double> FrameAt(double time) const;
    int PointCount() const { return count_; }

    static constexpr int kWindow = 256;
    // A pair further than this from the fitted line restarts the fit.
    static constexpr double kRestartSeconds = 0.025;
    // Below this span the slope is taken as the nominal rate.
    static constexpr double kMinimumSpanSeconds = 0.5;

private:
    struct Point {
        double time = 0.0;
        int64_t frame = 0;
    };
    void Refit();

    double nominalRate_;
    std::array<Point, kWindow> points_{};
    int first_ = 0;
    int count_ = 0;
    // frame(t) = originFrame_ + intercept_ + slope_ * (t - originTime_)
    double originTime_ = 0.0;
    int64_t originFrame_ = 0;
    double intercept_ = 0.0;
    double slope_ = 0.0;
};

}  // namespace engine

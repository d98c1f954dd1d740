#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

// The two tracks of the settings pages, made in code: the calibration loop (exactly 8 s, a strong
// click on every note time 0, 2, 4 and 6 s and a soft one on the odd seconds) and the buffer page's
// listening loop (a short phrase of plucked tones). Made once and shared.
class TestTracks {
public:
    static constexpr int SampleRate = 48000;
    static constexpr float CalibrationSeconds = 8.0f;

    static std::shared_ptr<const engine::AudioClip> Calibration();
    static std::shared_ptr<const engine::AudioClip> Listening();
};

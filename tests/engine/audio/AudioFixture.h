#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/HeadlessAudioDevice.h"

namespace engine::testing_audio {

// A fresh engine on a headless device that the test advances by hand, 60 frames per second.
class AudioFixture : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override { StartEngine(HeadlessAudioDeviceOptions{}); }
    void TearDown() override { AudioEngine::Shutdown(); }

    void StartEngine(HeadlessAudioDeviceOptions options) {
        AudioEngine::Shutdown();
        options.advanceWithFrames = false;
        auto device = std::make_unique<HeadlessAudioDevice>(options);
        device_ = device.get();
        ASSERT_TRUE(AudioSettings::UseDevice(std::move(device)));
    }

    // Steps whole frames covering `seconds`.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame)
            device_->Advance(kFrame);
    }

    // The clip sample at the output now, for clips made with Ramp (nothing while silent).
    std::optional<double> HeardRampSeconds() const {
        auto frame = device_->HeardFrame();
        if (!frame)
            return std::nullopt;
        return static_cast<double>((*frame)[0]) / kRate;
    }

    static std::shared_ptr<AudioClip> RampClip(double seconds) {
        return AudioClip::FromPcm("ramp", Ramp(static_cast<int64_t>(seconds * kRate), kRate), kRate);
    }
    static std::shared_ptr<AudioClip> ConstantClip(double seconds, float value) {
        return ConstantClipFor(seconds, value);
    }

public:
    static std::shared_ptr<AudioClip> ConstantClipFor(double seconds, float value) {
        return AudioClip::FromPcm("dc", Constant(static_cast<int64_t>(seconds * kRate), kRate, value), kRate);
    }

protected:
    HeadlessAudioDevice* device_ = nullptr;  // owned by the engine
};

}  // namespace engine::testing_audio

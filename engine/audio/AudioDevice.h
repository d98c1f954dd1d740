#pragma once

#include <string_view>

namespace engine {

// What a device calls to get sound: fills `frames` stereo frames (interleaved float) into
// `stereoOut`. `callbackTime` is the device clock (AudioDevice::ClockSeconds) when the call began.
class AudioRenderer {
public:
    virtual ~AudioRenderer() = default;
    virtual void Render(float* stereoOut, int frames, double callbackTime) = 0;
};

// An audio output. The engine opens one at a time (AudioSettings::UseDevice); the SDL device calls
// the renderer from its own thread, the headless device from the thread that advances it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool Open(int sampleRate, int bufferFrames, AudioRenderer& renderer) = 0;
    // Returns only when no callback runs any more.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual int SampleRate() const = 0;
    virtual int BufferFrames() const = 0;
    // Frames between the start of a callback's block and the moment its first frame is heard:
    // the callback's own buffer plus what the device keeps queued.
    virtual int LatencyFrames() const = 0;
    // Seconds on the clock that callback times are read from.
    virtual double ClockSeconds() const = 0;
    virtual std::string_view Name() const = 0;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The audio configuration game code reads and changes. Main thread only.
class AudioSettings {
public:
    // The mixer's output rate (clips are resampled to it on load).
    static int OutputSampleRate();
    // The DSP clock: output frames delivered to the device / rate. Moves in whole blocks.
    static double DspTime();
    // Seconds from rendering a block to hearing its first frame (buffer plus device queue).
    static double OutputLatency();
    static int BufferSize();
    // Restarts the device with `bufferSize` frames per callback (128, 256, 512, 1024, …);
    // sources keep their positions. False when the size is refused or the device did not open.
    static bool Reset(int bufferSize);
    // Selects the output device (headless is the default; the SDL backend installs its own).
    static bool UseDevice(std::unique_ptr<AudioDevice> device);
    static float MasterVolume();
    static void SetMasterVolume(float volume);
};

}  // namespace engine

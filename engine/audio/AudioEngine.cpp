/*
 * Owns the single audio engine, which joins a mixer, an output device and a clock that estimates
 * which frame is being heard. The device calls the mixer to render; the mixer queues a record of
 * each callback, and UpdateClock feeds those records to the clock at the end of each frame and
 * whenever a position is asked for. Changing the device or buffer size closes the old device
 * first, then rebases the mixer, then opens again.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& Holder() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

// Kept outside the engine so that it survives Shutdown; a holder of an old number can tell that
// the engine has since been made anew.
uint32_t& GenerationCounter() {
    static uint32_t generation = 0;
    return generation;
}

int& SampleRateSetting() {
    static int rate = AudioEngine::kDefaultSampleRate;
    return rate;
}

constexpr int kMinimumBufferFrames = 16;
constexpr int kMaximumBufferFrames = 8192;

}  // namespace

AudioEngine& AudioEngine::Instance() {
    auto& holder = Holder();
    if (!holder) {
        // The flag outlives the engine, so remaking it after a shutdown does not add a second
        // reset hook.
        static bool resetHookAdded = false;
        if (!resetHookAdded) {
            FrameHooks::AddResetHook([] { AudioEngine::Shutdown(); });
            resetHookAdded = true;
        }
        ++GenerationCounter();
        holder = std::make_unique<AudioEngine>(ConstructionKey{});
    }
    return *holder;
}

bool AudioEngine::Exists() {
    return Holder() != nullptr;
}

void AudioEngine::Shutdown() {
    Holder().reset();
}

uint32_t AudioEngine::Generation() {
    return GenerationCounter();
}

int AudioEngine::ConfiguredSampleRate() {
    return SampleRateSetting();
}

// Takes effect when the next engine is made, as the mixer and clock read the rate in the
// constructor. Zero and negative rates are ignored.
void AudioEngine::SetConfiguredSampleRate(int sampleRate) {
    if (sampleRate > 0)
        SampleRateSetting() = sampleRate;
}

AudioEngine::AudioEngine(ConstructionKey)
    : mixer_(std::make_unique<AudioMixer>(ConfiguredSampleRate())),
      device_(std::make_unique<HeadlessAudioDevice>()),
      clock_(ConfiguredSampleRate()) {
    OpenDevice();
    frameHook_ = FrameHooks::Add(FramePhase::EndOfFrame, [this, alive = lifetime_.Ref()] {
        if (!alive)
            return;
        UpdateClock();
        mixer_->CollectGarbage();
    });
}

// The device must be closed before the members are destroyed: it renders from mixer_, and Close
// returns once no callback runs.
AudioEngine::~AudioEngine() {
    FrameHooks::Remove(frameHook_);
    if (device_)
        device_->Close();
}

bool AudioEngine::OpenDevice() {
    // Clock readings from the previous device mean nothing on the next one, so the old records are
    // dropped before opening.
    clock_.Reset();
    haveRecord_ = false;
    if (device_->Open(mixer_->SampleRate(), bufferFrames_, *mixer_))
        return true;
    Log::Warning("AudioEngine: audio device \"" + std::string(device_->Name()) +
                 "\" did not open; using the headless device");
    device_ = std::make_unique<HeadlessAudioDevice>();
    device_->Open(mixer_->SampleRate(), bufferFrames_, *mixer_);
    // False means the requested device did not open; the engine carries on with the headless one.
    return false;
}

// The heard position is read first because PlayingFrame gives nothing once the device is closed.
// The second UpdateClock collects records from callbacks that ran up to the close, and the mixer
// is rebased when no callback can still be rendering.
void AudioEngine::CloseForRestart() {
    const std::optional<double> heard = PlayingFrame();
    device_->Close();
    UpdateClock();
    mixer_->RebaseForRestart(heard);
}

bool AudioEngine::UseDevice(std::unique_ptr<AudioDevice> device) {
    if (!device)
        return false;
    CloseForRestart();
    device_ = std::move(device);
    return OpenDevice();
}

bool AudioEngine::Reset(int bufferFrames) {
    if (bufferFrames < kMinimumBufferFrames || bufferFrames > kMaximumBufferFrames) {
        Log::Warning("AudioSettings.Reset: unsupported buffer size " + std::to_string(bufferFrames));
        return false;
    }
    CloseForRestart();
    bufferFrames_ = bufferFrames;
    return OpenDevice();
}

// Counts frames handed to the device, not frames heard: 96000 frames at 48000 Hz give 2.0 seconds.
double AudioEngine::DspTime() const {
    return static_cast<double>(mixer_->FramesDelivered()) / mixer_->SampleRate();
}

double AudioEngine::OutputLatencySeconds() const {
    const int frames = device_->IsOpen() ? device_->LatencyFrames() : 0;
    return static_cast<double>(frames) / mixer_->SampleRate();
}

void AudioEngine::UpdateClock() {
    AudioMixer::CallbackRecord record;
    while (mixer_->PopCallbackRecord(record)) {
        clock_.AddCallback(record.time, record.frame);
        lastRecord_ = record;
        haveRecord_ = true;
    }
}

// Gives nothing until a callback has been recorded since the last open, or while the device is
// closed.
std::optional<double> AudioEngine::PlayingFrame() {
    UpdateClock();
    if (!haveRecord_ || !device_->IsOpen())
        return std::nullopt;
    std::optional<double> rendering = clock_.FrameAt(device_->ClockSeconds());
    if (!rendering)
        return std::nullopt;
    // A device that stopped calling back stops the clock one buffer past its last block.
    const double limit = static_cast<double>(lastRecord_.frame + 2 * lastRecord_.frames);
    // With a last block of 512 frames starting at 4800, the limit is 5824; a latency of 1024 then
    // gives 4800. The result can be negative just after a start, when the first frame has not been
    // heard yet.
    return std::min(*rendering, limit) - device_->LatencyFrames();
}

}  // namespace engine

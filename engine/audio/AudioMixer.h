#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

class AudioClip;

enum class VoiceState : uint8_t { Stopped, Scheduled, Playing, Paused };

// Our mixer. The main thread sends commands through a lock-free queue; the device callback
// (Render) applies them at the start of each block, mixes every playing voice into stereo float,
// and publishes each voice's playback segment back (a seqlock per voice, so reads never block
// the audio thread). Voices belong to groups (one per AudioSource) that carry volume, mute, pitch
// and pause; one-shot voices free themselves when they end.
//
// Positions are in the clip's mixer-rate frames (AudioClip::PcmRate). A playing voice's segment
// says: output frame `segmentStartFrame` carries clip frame `segmentStartPosition`, and each
// output frame after it advances the clip by `step`.
class AudioMixer : public AudioRenderer {
public:
    static constexpr int kMaxVoices = 256;
    static constexpr int kMaxGroups = 256;

    explicit AudioMixer(int sampleRate);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int SampleRate() const { return sampleRate_; }

    // ----- main thread -----
    // -1 when all groups or voices are taken.
    int CreateGroup();
    void DestroyGroup(int group);
    void SetGroupParams(int group, float volume, bool muted, float pitch);
    void SetGroupPaused(int group, bool paused);
    void StopGroup(int group);

    int AcquireVoice(int group);
    void ReleaseVoice(int voice);
    // Starts `clip` at `position`; at output frame `startFrame` when it lies ahead, else at once.
    void PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, double position, bool loop,
                   float volumeScale, int64_t startFrame = -1);
    // A one-shot on a fresh voice of the group; false when no voice is free.
    bool PlayOneShot(int group, std::shared_ptr<const AudioClip> clip, float volumeScale);
    // Pauses holding `position` (where playing resumes).
    void PauseVoice(int voice, double position);
    void StopVoice(int voice);
    void SeekVoice(int voice, double position);
    void SetVoiceLoop(int voice, bool loop);

    // The position heard at output frame `playingFrame` (nothing: not known yet). Never goes
    // back within one playing segment; a looping voice wraps.
    double VoicePosition(int voice, std::optional<double> playingFrame);
    // The position heard at output frame `playingFrame`, counted on before the voice's first frame
    // reaches the output (negative then): known once the audio thread took the start, or at once for
    // a start at a chosen frame (`pendingStep`: the clip frames per output frame the start will
    // take). Nothing while the voice does not play or its start frame is not known yet.
    std::optional<double> HeardPosition(int voice, std::optional<double> playingFrame, double pendingStep);
    bool VoiceIsPlaying(int voice) const;
    VoiceState VoiceStateOf(int voice) const;
    int ActiveOneShots(int group) const;

    // Re-anchors playing voices at `playingFrame` before the device restarts, so each resumes
    // from the position last heard.
    void RebaseForRestart(std::optional<double> playingFrame);

    void SetMasterVolume(float volume) { masterVolume_.store(volume, std::memory_order_relaxed); }
    float MasterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
    // Output frames rendered so far.
    int64_t FramesDelivered() const { return framesDelivered_.load(std::memory_order_acquire); }

    struct CallbackRecord {
        double time = 0.0;
        int64_t frame = 0;
        int frames = 0;
    };
    // Records of callbacks since the last call, oldest first.
    bool PopCallbackRecord(CallbackRecord& record) { return callbackRecords_.Pop(record); }
    // Frees clips and one-shot voices the audio thread no longer uses.
    void CollectGarbage();

    // ----- audio thread -----
    void Render(float* stereoOut, int frames, double callbackTime) override;

private:
    enum class CommandKind : uint8_t { Play, Pause, Stop, Seek, SetLoop, GroupParams, GroupPause, GroupStop };
    struct Command {
        CommandKind kind = CommandKind::Stop;
        uint64_t sequence = 0;
        int voice = -1;
        int group = -1;
        const AudioClip* clip = nullptr;
        double position = 0.0;
        int64_t startFrame = -1;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool flag = false;  // loop, muted or paused by kind
    };
    struct Snapshot {
        uint64_t acknowledged = 0;
        VoiceState state = VoiceState::Stopped;
        uint32_t segment = 0;
        int64_t segmentStartFrame = 0;
        double segmentStartPosition = 0.0;
        double step = 1.0;
        double length = 0.0;
        bool loop = false;
    };
    // Written by the audio thread only, read by the main thread.
    struct PublishedVoice {
        std::atomic<uint32_t> version{0};
        std::atomic<uint64_t> acknowledged{0};
        std::atomic<uint8_t> state{0};
        std::atomic<uint32_t> segment{0};
        std::atomic<int64_t> segmentStartFrame{0};
        std::atomic<double> segmentStartPosition{0.0};
        std::atomic<double> step{1.0};
        std::atomic<double> length{0.0};
        std::atomic<bool> loop{false};
    };
    // Main-thread view of a voice.
    struct VoiceControl {
        bool inUse = false;
        bool oneShot = false;
        int group = -1;
        std::shared_ptr<const AudioClip> clip;
        uint64_t lastSequence = 0;
        VoiceState commanded = VoiceState::Stopped;
        double heldPosition = 0.0;
        // The output frame the last play command starts at (-1: at once).
        int64_t startFrame = -1;
        uint32_t reportedSegment = UINT32_MAX;
        double lastReported = 0.0;
    };
    // Audio-thread state of a voice.
    struct Voice {
        const AudioClip* clip = nullptr;
        int group = -1;
        VoiceState state = VoiceState::Stopped;
        double position = 0.0;
        bool loop = false;
        float volumeScale = 1.0f;
        float lastGain = -1.0f;
        int64_t startFrame = -1;
        uint64_t acknowledged = 0;
        uint32_t segment = 0;
        int64_t segmentStartFrame = 0;
        double segmentStartPosition = 0.0;
        double step = 1.0;
        bool dirty = false;
    };
    struct Group {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool muted = false;
        bool paused = false;
    };
    struct RetiredClip {
        std::shared_ptr<const AudioClip> clip;
        uint64_t sequence = 0;
    };

    bool Send(Command command);
    void RetireClip(std::shared_ptr<const AudioClip> clip);
    Snapshot ReadSnapshot(int voice) const;
    bool Pending(int voice, const Snapshot& snapshot) const;
    bool ValidVoice(int voice) const { return voice >= 0 && voice < kMaxVoices && controls_[voice].inUse; }

    void ApplyCommands(int64_t blockStart);
    void Apply(const Command& command, int64_t blockStart);
    void StartSegment(Voice& voice, int64_t frame);
    double StepOf(const Voice& voice) const;
    void MixVoice(Voice& voice, float* out, int frames, int64_t blockStart);
    void Publish(int index, Voice& voice);

    const int sampleRate_;

    // main thread
    std::array<VoiceControl, kMaxVoices> controls_{};
    std::array<bool, kMaxGroups> groupInUse_{};
    std::vector<RetiredClip> retired_;
    uint64_t nextSequence_ = 1;
    bool warnedQueueFull_ = false;

    // shared
    SpscQueue<Command, 4096> commands_;
    SpscQueue<CallbackRecord, 1024> callbackRecords_;
    std::array<PublishedVoice, kMaxVoices> published_{};
    std::atomic<uint64_t> completedSequence_{0};
    std::atomic<int64_t> framesDelivered_{0};
    std::atomic<float> masterVolume_{1.0f};

    // audio thread
    std::array<Voice, kMaxVoices> voices_{};
    std::array<Group, kMaxGroups> groups_{};
    uint64_t appliedSequence_ = 0;
};

}  // namespace engine

/*
 * Turns main-thread calls into numbered commands and renders the resulting voices on the audio
 * thread. Send numbers each command it queues. Render applies the queue, mixes, publishes the
 * changed voices and then stores the last number applied. Until a voice's own last command shows
 * up as acknowledged in its snapshot, main-thread reads answer from controls_ instead. The audio
 * thread holds bare clip pointers, so a clip the main thread gives up waits in retired_ until the
 * completed number reaches the one it was retired with. Hence callers send the command that drops
 * a clip first and retire the clip after it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// What stays constant for one voice over one block. `pcm` is interleaved and `length` counts
// frames, not samples; it must be above zero, because the wrap in MixWholeFrames divides by it.
struct MixSpan {
    const float* pcm;
    int channels;
    int64_t length;
    bool loop;
    float gainStep;
};

// Steps of exactly one frame from a whole position: plain copies, run by run up to the clip's end.
// Returns true when a clip without loop ran out.
bool MixWholeFrames(const MixSpan& span, float* out, int frame, int frames, double& position, float& gain) {
    // The caller takes this path only for a whole position, so the cast loses nothing.
    auto index = static_cast<int64_t>(position);
    while (frame < frames) {
        if (index >= span.length) {
            if (!span.loop) {
                position = static_cast<double>(index);
                return true;
            }
            // The wrap happens only when another frame is needed, so a looping voice may leave
            // here with its position equal to the length; the next block wraps it.
            index %= span.length;
        }
        // A run ends at the block's end or the clip's end, whichever comes first. With 512 frames
        // to fill, a looping clip of 1000 frames and index 900, the first run copies 100 frames
        // and the second copies 412 from frame 0.
        const int run = static_cast<int>(std::min<int64_t>(frames - frame, span.length - index));
        const float* source = span.pcm + index * span.channels;
        float* target = out + static_cast<ptrdiff_t>(frame) * 2;
        if (span.channels == 1) {
            for (int i = 0; i < run; ++i) {
                const float value = source[i] * gain;
                // Adds rather than assigns, since every voice mixes into the same buffer that
                // Render cleared.
                target[i * 2] += value;
                target[i * 2 + 1] += value;
                gain += span.gainStep;
            }
        } else {
            // The stride is the clip's channel count, but just the first two channels are heard.
            for (int i = 0; i < run; ++i) {
                target[i * 2] += source[i * span.channels] * gain;
                target[i * 2 + 1] += source[i * span.channels + 1] * gain;
                gain += span.gainStep;
            }
        }
        frame += run;
        index += run;
    }
    // Returning false does not mean the clip goes on: it may have ended exactly with the block.
    // MixVoice checks the position for that case.
    position = static_cast<double>(index);
    return false;
}

// Any step (pitch, another clip rate): linear interpolation between neighbouring frames.
bool MixInterpolated(const MixSpan& span, float* out, int frame, int frames, double step, double& position,
                     float& gain) {
    const auto length = static_cast<double>(span.length);
    const int64_t lastFrame = span.length - 1;
    for (; frame < frames; ++frame) {
        if (position >= length) {
            if (!span.loop)
                return true;
            // Keeps the fraction across the loop point: position 10.5 in a clip of 10 frames
            // becomes 0.5.
            position = std::fmod(position, length);
        }
        const auto index = static_cast<int64_t>(position);
        // The fraction weighs the two neighbours: position 2.25 gives frame 2 plus a quarter of
        // the way to frame 3.
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        // The last frame has no right neighbour. A loop blends it into frame 0 to keep the seam
        // continuous; otherwise it blends with itself and holds its value.
        const int64_t next = index < lastFrame ? index + 1 : (span.loop ? 0 : index);
        const float* a = span.pcm + index * span.channels;
        const float* b = span.pcm + next * span.channels;
        const float left = a[0] + (b[0] - a[0]) * fraction;
        const float right = span.channels > 1 ? a[1] + (b[1] - a[1]) * fraction : left;
        out[frame * 2] += left * gain;
        out[frame * 2 + 1] += right * gain;
        gain += span.gainStep;
        position += step;
    }
    return false;
}

}  // namespace

// A rate of zero or less falls back to 48000, as StepOf divides by the rate.
AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {
    retired_.reserve(64);
}

AudioMixer::~AudioMixer() = default;

// ---------------------------------------------------------------- main thread

bool AudioMixer::Send(Command command) {
    // The number is used up only when the push succeeds, so a dropped command leaves no gap and
    // callers that get false can leave their view of the voice unchanged.
    command.sequence = nextSequence_;
    if (!commands_.Push(command)) {
        // Warns once per mixer, as a full queue would otherwise log on each further command.
        if (!warnedQueueFull_)
            Log::Warning("AudioMixer: command queue full, audio command dropped");
        warnedQueueFull_ = true;
        return false;
    }
    ++nextSequence_;
    // Makes the voice pending until the audio thread acknowledges this number. Group commands
    // carry voice -1 and make no voice pending.
    if (command.voice >= 0)
        controls_[command.voice].lastSequence = command.sequence;
    return true;
}

// Tags the clip with the last number sent, which must already cover the command that makes the
// audio thread let go of it. If 41 was sent last, the clip is freed once completedSequence_
// reaches 41. A null clip is ignored.
void AudioMixer::RetireClip(std::shared_ptr<const AudioClip> clip) {
    if (clip)
        retired_.push_back(RetiredClip{std::move(clip), nextSequence_ - 1});
}

int AudioMixer::CreateGroup() {
    CollectGarbage();
    for (int group = 0; group < kMaxGroups; ++group) {
        if (groupInUse_[group])
            continue;
        groupInUse_[group] = true;
        // The audio thread's Group keeps the values of its previous user, so a reused slot is
        // reset here: the Command defaults give volume 1, pitch 1 and not muted, and the next
        // command clears the pause.
        Command params{.kind = CommandKind::GroupParams, .group = group};
        Send(params);
        Send(Command{.kind = CommandKind::GroupPause, .group = group, .flag = false});
        return group;
    }
    Log::Warning("AudioMixer: no free source group");
    return -1;
}

// The slot can be handed out again at once: the queue keeps order, so the stops sent here are
// applied before anything a new owner of the group sends.
void AudioMixer::DestroyGroup(int group) {
    if (group < 0 || group >= kMaxGroups || !groupInUse_[group])
        return;
    StopGroup(group);
    for (int voice = 0; voice < kMaxVoices; ++voice) {
        if (controls_[voice].inUse && controls_[voice].group == group)
            ReleaseVoice(voice);
    }
    groupInUse_[group] = false;
}

void AudioMixer::SetGroupParams(int group, float volume, bool muted, float pitch) {
    if (group < 0 || group >= kMaxGroups)
        return;
    Send(Command{
        .kind = CommandKind::GroupParams, .group = group, .volume = volume, .pitch = pitch, .flag = muted});
}

void AudioMixer::SetGroupPaused(int group, bool paused) {
    if (group < 0 || group >= kMaxGroups)
        return;
    Send(Command{.kind = CommandKind::GroupPause, .group = group, .flag = paused});
}

void AudioMixer::StopGroup(int group) {
    if (group < 0 || group >= kMaxGroups)
        return;
    Send(Command{.kind = CommandKind::GroupStop, .group = group});
    // One command silences the whole group, so the main-thread view of its voices is brought in
    // line by hand.
    for (VoiceControl& control : controls_) {
        if (control.inUse && control.group == group) {
            control.commanded = VoiceState::Stopped;
            control.startFrame = -1;
            control.heldPosition = 0.0;
        }
    }
}

int AudioMixer::AcquireVoice(int group) {
    if (group < 0)
        return -1;
    // Frees one-shots that have ended before the search, so their voices can be reused right away.
    CollectGarbage();
    for (int voice = 0; voice < kMaxVoices; ++voice) {
        VoiceControl& control = controls_[voice];
        if (control.inUse)
            continue;
        // The slot's previous user may have a stop still in the queue. Keeping its number leaves
        // the voice pending until that stop is acknowledged, so the new owner does not read the
        // old playback from the snapshot.
        const uint64_t keepSequence = control.lastSequence;
        control = VoiceControl{};
        control.inUse = true;
        control.group = group;
        control.lastSequence = keepSequence;
        return voice;
    }
    return -1;
}

// The order matters: the stop goes out first so that the clip is retired under its number, and
// inUse is cleared last because StopVoice ignores a voice that is not in use.
void AudioMixer::ReleaseVoice(int voice) {
    if (!ValidVoice(voice))
        return;
    StopVoice(voice);
    RetireClip(std::move(controls_[voice].clip));
    controls_[voice].inUse = false;
}

void AudioMixer::PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, double position, bool loop,
                           float volumeScale, int64_t startFrame) {
    if (!ValidVoice(voice))
        return;
    VoiceControl& control = controls_[voice];
    // The raw pointer travels in the command, while controls_ keeps the owning reference for as
    // long as the voice uses the clip.
    const AudioClip* raw = clip.get();
    if (!Send(Command{.kind = CommandKind::Play,
                      .voice = voice,
                      .group = control.group,
                      .clip = raw,
                      .position = position,
                      .startFrame = startFrame,
                      .volume = volumeScale,
                      .flag = loop})) {
        return;
    }
    // Ownership changes only after the Play is queued, so the old clip is retired under the number
    // of the command that replaces it. Replaying the same clip keeps the reference already held.
    if (control.clip != clip) {
        RetireClip(std::move(control.clip));
        control.clip = std::move(clip);
    }
    // A Play without a clip acts as a stop, matching what Apply does with a null clip.
    control.commanded = raw ? VoiceState::Playing : VoiceState::Stopped;
    control.heldPosition = raw ? position : 0.0;
    control.startFrame = startFrame;
}

bool AudioMixer::PlayOneShot(int group, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip)
        return false;
    const int voice = AcquireVoice(group);
    if (voice < 0) {
        Log::Warning("AudioMixer: no free voice for a one-shot");
        return false;
    }
    // The flag hands the voice to CollectGarbage, which frees it after the sound ends; the caller
    // gets no voice number to release.
    controls_[voice].oneShot = true;
    PlayVoice(voice, std::move(clip), 0.0, false, volumeScale);
    return true;
}

void AudioMixer::PauseVoice(int voice, double position) {
    if (!ValidVoice(voice))
        return;
    if (!Send(Command{.kind = CommandKind::Pause, .voice = voice, .position = position}))
        return;
    controls_[voice].commanded = VoiceState::Paused;
    controls_[voice].startFrame = -1;
    controls_[voice].heldPosition = position;
}

void AudioMixer::StopVoice(int voice) {
    if (!ValidVoice(voice))
        return;
    if (!Send(Command{.kind = CommandKind::Stop, .voice = voice}))
        return;
    controls_[voice].commanded = VoiceState::Stopped;
    controls_[voice].startFrame = -1;
    controls_[voice].heldPosition = 0.0;
}

void AudioMixer::SeekVoice(int voice, double position) {
    if (!ValidVoice(voice))
        return;
    VoiceControl& control = controls_[voice];
    const Snapshot snapshot = ReadSnapshot(voice);
    // Read before Send, which makes the voice pending. A seek does not change the state, so the
    // one in force now is what reads must report until the seek is acknowledged.
    const VoiceState state = Pending(voice, snapshot) ? control.commanded : snapshot.state;
    if (!Send(Command{.kind = CommandKind::Seek, .voice = voice, .position = position}))
        return;
    control.commanded = state;
    control.heldPosition = position;
    // With no start frame, HeardPosition has nothing to count from and returns nothing until the
    // audio thread has taken the seek.
    control.startFrame = -1;
}

void AudioMixer::SetVoiceLoop(int voice, bool loop) {
    if (!ValidVoice(voice))
        return;
    // The loop flag does not move the position, so reads need not wait for this command.
    VoiceControl& control = controls_[voice];
    // Putting the earlier number back undoes what Send just recorded; a command that was already
    // pending stays pending.
    const uint64_t positionSequence = control.lastSequence;
    if (Send(Command{.kind = CommandKind::SetLoop, .voice = voice, .flag = loop})) {
        control.lastSequence = positionSequence;
    }
}

AudioMixer::Snapshot AudioMixer::ReadSnapshot(int voice) const {
    const PublishedVoice& source = published_[voice];
    Snapshot snapshot;
    // Retries until one whole set of fields is read. An odd version means Publish is in the middle
    // of writing, and a version that changed during the reads means the fields may mix two states.
    for (;;) {
        const uint32_t before = source.version.load(std::memory_order_acquire);
        if (before & 1u)
            continue;
        snapshot.acknowledged = source.acknowledged.load(std::memory_order_relaxed);
        snapshot.state = static_cast<VoiceState>(source.state.load(std::memory_order_relaxed));
        snapshot.segment = source.segment.load(std::memory_order_relaxed);
        snapshot.segmentStartFrame = source.segmentStartFrame.load(std::memory_order_relaxed);
        snapshot.segmentStartPosition = source.segmentStartPosition.load(std::memory_order_relaxed);
        snapshot.step = source.step.load(std::memory_order_relaxed);
        snapshot.length = source.length.load(std::memory_order_relaxed);
        snapshot.loop = source.loop.load(std::memory_order_relaxed);
        // Keeps the field loads above from moving past the second version check, which would make
        // that check worthless.
        std::atomic_thread_fence(std::memory_order_acquire);
        if (source.version.load(std::memory_order_relaxed) == before)
            return snapshot;
    }
}

// True while the snapshot still predates the voice's last command, so callers must use controls_
// instead.
bool AudioMixer::Pending(int voice, const Snapshot& snapshot) const {
    return snapshot.acknowledged < controls_[voice].lastSequence;
}

double AudioMixer::VoicePosition(int voice, std::optional<double> playingFrame) {
    if (!ValidVoice(voice))
        return 0.0;
    VoiceControl& control = controls_[voice];
    const Snapshot snapshot = ReadSnapshot(voice);
    if (Pending(voice, snapshot))
        return control.heldPosition;
    // Outside playback the position does not depend on the clock: the segment start holds the
    // pause point or the point a scheduled voice will start from.
    switch (snapshot.state) {
        case VoiceState::Stopped:
        case VoiceState::Paused:
        case VoiceState::Scheduled:
            return snapshot.segmentStartPosition;
        case VoiceState::Playing:
            break;
    }
    double unwrapped = snapshot.segmentStartPosition;
    if (playingFrame) {
        // With a segment starting at output frame 1000 on clip frame 0 and step 0.5, playing frame
        // 1480 gives 240. The clock may still lie before the segment, in which case the start
        // position stands.
        const double elapsed = *playingFrame - static_cast<double>(snapshot.segmentStartFrame);
        if (elapsed > 0.0)
            unwrapped += elapsed * snapshot.step;
    }
    // The clock is an estimate and can slip back, so the largest value reported for this segment
    // wins. The comparison uses unwrapped positions; with wrapped ones each loop would look like a
    // step back. A new segment, such as after a seek, starts afresh.
    if (control.reportedSegment == snapshot.segment)
        unwrapped = std::max(unwrapped, control.lastReported);
    control.reportedSegment = snapshot.segment;
    control.lastReported = unwrapped;
    if (snapshot.length <= 0.0)
        return 0.0;
    if (snapshot.loop)
        return std::fmod(unwrapped, snapshot.length);
    return std::min(unwrapped, snapshot.length);
}

bool AudioMixer::VoiceIsPlaying(int voice) const {
    const VoiceState state = VoiceStateOf(voice);
    return state == VoiceState::Playing || state == VoiceState::Scheduled;
}

// A voice told to play reads as Playing at once, though the audio thread may not have seen the
// command yet.
VoiceState AudioMixer::VoiceStateOf(int voice) const {
    if (!ValidVoice(voice))
        return VoiceState::Stopped;
    const Snapshot snapshot = ReadSnapshot(voice);
    return Pending(voice, snapshot) ? controls_[voice].commanded : snapshot.state;
}

int AudioMixer::ActiveOneShots(int group) const {
    int count = 0;
    for (int voice = 0; voice < kMaxVoices; ++voice) {
        const VoiceControl& control = controls_[voice];
        if (control.inUse && control.oneShot && control.group == group && VoiceIsPlaying(voice))
            ++count;
    }
    return count;
}

// Unlike VoicePosition, this neither holds the value against slipping back nor records it, so
// calling it leaves later VoicePosition results unchanged.
std::optional<double> AudioMixer::HeardPosition(int voice, std::optional<double> playingFrame,
                                                double pendingStep) {
    if (!ValidVoice(voice) || !playingFrame)
        return std::nullopt;
    const VoiceControl& control = controls_[voice];
    const Snapshot snapshot = ReadSnapshot(voice);
    double position = 0.0;
    if (Pending(voice, snapshot)) {
        // A start "at once" has no known frame until a block takes it, so only a start at a chosen
        // frame can be computed here. Held position 0, start frame 9600, playing frame 4800 and
        // step 1 give -4800.
        if (control.commanded != VoiceState::Playing || control.startFrame < 0)
            return std::nullopt;
        position =
            control.heldPosition + (*playingFrame - static_cast<double>(control.startFrame)) * pendingStep;
    } else if (snapshot.state == VoiceState::Playing || snapshot.state == VoiceState::Scheduled) {
        position = snapshot.segmentStartPosition +
                   (*playingFrame - static_cast<double>(snapshot.segmentStartFrame)) * snapshot.step;
    } else {
        return std::nullopt;
    }
    // Positions at or before zero pass through untouched, so the countdown to the start stays
    // negative instead of being wrapped.
    if (snapshot.length > 0.0 && position > 0.0)
        position = snapshot.loop ? std::fmod(position, snapshot.length) : std::min(position, snapshot.length);
    return position;
}

// Rendering runs ahead of what is heard, so each playing voice is sought back to its heard
// position and the unheard part is rendered again. One-shots, paused and scheduled voices are left
// as they are.
void AudioMixer::RebaseForRestart(std::optional<double> playingFrame) {
    for (int voice = 0; voice < kMaxVoices; ++voice) {
        const VoiceControl& control = controls_[voice];
        if (!control.inUse || control.oneShot || VoiceStateOf(voice) != VoiceState::Playing)
            continue;
        SeekVoice(voice, VoicePosition(voice, playingFrame));
    }
}

void AudioMixer::CollectGarbage() {
    // The acquire pairs with the release store at the end of Render: a number seen here means that
    // the block which applied it has finished mixing.
    const uint64_t completed = completedSequence_.load(std::memory_order_acquire);
    std::erase_if(retired_,
                  [completed](const RetiredClip& retired) { return retired.sequence <= completed; });
    for (int voice = 0; voice < kMaxVoices; ++voice) {
        VoiceControl& control = controls_[voice];
        if (!control.inUse || !control.oneShot)
            continue;
        const Snapshot snapshot = ReadSnapshot(voice);
        // The pending check matters for a one-shot just started: its snapshot still says Stopped,
        // and without the check it would be freed before it sounded.
        if (!Pending(voice, snapshot) && snapshot.state == VoiceState::Stopped) {
            RetireClip(std::move(control.clip));
            control.inUse = false;
        }
    }
}

// ---------------------------------------------------------------- audio thread

void AudioMixer::Render(float* stereoOut, int frames, double callbackTime) {
    // Relaxed is enough, as this thread is the one that writes the counter.
    const int64_t blockStart = framesDelivered_.load(std::memory_order_relaxed);
    // Commands come before mixing so that they take effect in this block, from its first frame.
    ApplyCommands(blockStart);
    callbackRecords_.Push(CallbackRecord{callbackTime, blockStart, frames});
    std::fill(stereoOut, stereoOut + static_cast<size_t>(frames) * 2, 0.0f);
    for (int index = 0; index < kMaxVoices; ++index) {
        Voice& voice = voices_[index];
        if (voice.state == VoiceState::Playing || voice.state == VoiceState::Scheduled) {
            MixVoice(voice, stereoOut, frames, blockStart);
        }
        // Published after mixing, so a command's acknowledgement and any start or end within this
        // block reach the main thread together.
        if (voice.dirty)
            Publish(index, voice);
    }
    const float master = masterVolume_.load(std::memory_order_relaxed);
    if (master != 1.0f) {
        for (int i = 0; i < frames * 2; ++i)
            stereoOut[i] *= master;
    }
    framesDelivered_.store(blockStart + frames, std::memory_order_release);
    // Stored last: it lets the main thread free clips retired up to this number, so no mixing or
    // publishing of this block may still be ahead.
    completedSequence_.store(appliedSequence_, std::memory_order_release);
}

void AudioMixer::ApplyCommands(int64_t blockStart) {
    Command command;
    while (commands_.Pop(command)) {
        Apply(command, blockStart);
        appliedSequence_ = command.sequence;
        // A group command has no single voice to acknowledge.
        if (command.voice >= 0) {
            voices_[command.voice].acknowledged = command.sequence;
            voices_[command.voice].dirty = true;
        }
    }
}

// Anchors output frame `frame` to the voice's current position. Position, clip and group must be
// set beforehand, since the step is computed from them. Any jump or change of speed needs a new
// segment, or positions worked out from the old anchor would be wrong.
void AudioMixer::StartSegment(Voice& voice, int64_t frame) {
    ++voice.segment;
    voice.segmentStartFrame = frame;
    voice.segmentStartPosition = voice.position;
    voice.step = StepOf(voice);
    voice.dirty = true;
}

double AudioMixer::StepOf(const Voice& voice) const {
    if (!voice.clip || voice.group < 0)
        return 1.0;
    // Pitch 1.5 on a clip at 24000 with output at 48000 gives 0.75 clip frames per output frame.
    return static_cast<double>(groups_[voice.group].pitch) * voice.clip->PcmRate() / sampleRate_;
}

void AudioMixer::Apply(const Command& command, int64_t blockStart) {
    if (command.voice < 0) {
        if (command.group < 0)
            return;
        Group& group = groups_[command.group];
        switch (command.kind) {
            case CommandKind::GroupParams: {
                const bool pitchChanged = group.pitch != command.pitch;
                group.volume = command.volume;
                group.pitch = std::max(0.0f, command.pitch);
                group.muted = command.flag;
                if (!pitchChanged)
                    return;
                // Playing voices change speed from this block on and need a new anchor. A
                // scheduled voice picks up the new pitch when MixVoice starts its segment.
                for (Voice& voice : voices_) {
                    if (voice.group == command.group && voice.state == VoiceState::Playing) {
                        StartSegment(voice, blockStart);
                    }
                }
                return;
            }
            case CommandKind::GroupPause:
                group.paused = command.flag;
                return;
            case CommandKind::GroupStop:
                for (Voice& voice : voices_) {
                    if (voice.group == command.group && voice.state != VoiceState::Stopped) {
                        voice.state = VoiceState::Stopped;
                        voice.clip = nullptr;
                        voice.position = 0.0;
                        voice.segmentStartPosition = 0.0;
                        voice.dirty = true;
                    }
                }
                return;
            default:
                return;
        }
    }
    Voice& voice = voices_[command.voice];
    switch (command.kind) {
        case CommandKind::Play:
            voice.clip = command.clip;
            voice.group = command.group;
            voice.position = std::max(0.0, command.position);
            voice.loop = command.flag;
            voice.volumeScale = command.volume;
            // A negative gain marks a voice with no previous block, so MixVoice starts it at full
            // target gain without a ramp.
            voice.lastGain = -1.0f;
            voice.startFrame = command.startFrame;
            // Every start passes through Scheduled; when the start frame is not ahead, MixVoice
            // turns it to Playing in this same block.
            voice.state = voice.clip ? VoiceState::Scheduled : VoiceState::Stopped;
            // The start frame is published in advance so that HeardPosition can count towards it.
            // A start frame of -1 or one already past becomes the block's start.
            StartSegment(voice, std::max(blockStart, command.startFrame));
            break;
        case CommandKind::Pause:
            // The pause point comes from the command, not from the voice's own position, which has
            // been rendered further than the listener has heard.
            voice.position = std::max(0.0, command.position);
            voice.state = voice.clip ? VoiceState::Paused : VoiceState::Stopped;
            voice.segmentStartPosition = voice.position;
            break;
        case CommandKind::Stop:
            // The main thread frees a stopped voice's clip once it sees the stop taken: the voice
            // forgets it here, so that no later step reads it.
            voice.state = VoiceState::Stopped;
            voice.clip = nullptr;
            voice.position = 0.0;
            voice.segmentStartPosition = 0.0;
            break;
        case CommandKind::Seek:
            voice.position = std::max(0.0, command.position);
            if (voice.state == VoiceState::Playing) {
                StartSegment(voice, blockStart);
            } else {
                voice.segmentStartPosition = voice.position;
            }
            break;
        case CommandKind::SetLoop:
            voice.loop = command.flag;
            break;
        default:
            break;
    }
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames, int64_t blockStart) {
    int offset = 0;
    if (voice.state == VoiceState::Scheduled) {
        // The start lies beyond this block, so the voice stays scheduled and silent.
        if (voice.startFrame >= blockStart + frames)
            return;
        // With a block of 512 frames from 1024 and start frame 1200, the first 176 frames stay
        // silent.
        offset = voice.startFrame > blockStart ? static_cast<int>(voice.startFrame - blockStart) : 0;
        voice.state = VoiceState::Playing;
        StartSegment(voice, blockStart + offset);
    }
    const Group& group = groups_[voice.group];
    // Returning before the position moves lets the voice go on from the same clip frame when the
    // group resumes.
    if (group.paused)
        return;
    const AudioClip& clip = *voice.clip;
    const double length = static_cast<double>(clip.PcmFrames());
    if (length <= 0.0) {
        voice.state = VoiceState::Stopped;
        voice.clip = nullptr;
        voice.dirty = true;
        return;
    }
    const float* pcm = clip.Pcm();
    const int channels = clip.Channels();
    const double step = voice.step;
    const float target = group.muted ? 0.0f : group.volume * voice.volumeScale;
    const float startGain = voice.lastGain < 0.0f ? target : voice.lastGain;
    // Gain moves in a straight line from the last block's target to the new one, so volume changes
    // and mutes do not click. From 0 to 1 over 512 frames, each frame adds 1/512.
    const float gainStep = (target - startGain) / static_cast<float>(frames);
    float gain = startGain + gainStep * static_cast<float>(offset);
    double position = voice.position;
    bool finished = false;
    const MixSpan span{pcm, channels, static_cast<int64_t>(length), voice.loop, gainStep};
    // Plain copying needs both conditions: at step 1 a fractional position still falls between two
    // frames throughout the block.
    if (step == 1.0 && position == std::floor(position)) {
        finished = MixWholeFrames(span, out, offset, frames, position, gain);
    } else {
        finished = MixInterpolated(span, out, offset, frames, step, position, gain);
    }
    // Stores the target itself, not the summed gain, so rounding errors do not build up from block
    // to block.
    voice.lastGain = target;
    voice.position = position;
    // The second test catches a clip that ends exactly with the block, such as 512 frames in a
    // block of 512, so it stops now and not one block later.
    if (finished || (!voice.loop && position >= length)) {
        voice.state = VoiceState::Stopped;
        voice.clip = nullptr;
        voice.position = 0.0;
        voice.segmentStartPosition = 0.0;
        voice.dirty = true;
    }
}

void AudioMixer::Publish(int index, Voice& voice) {
    PublishedVoice& target = published_[index];
    // One thread writes the version, so a plain relaxed read gives the current value. It goes
    // from, say, 6 to 7 while the fields change and to 8 when they are complete.
    const uint32_t version = target.version.load(std::memory_order_relaxed);
    target.version.store(version + 1, std::memory_order_relaxed);
    // Keeps the field stores below from becoming visible ahead of the odd version, so a reader
    // that sees a new field also finds the version changed.
    std::atomic_thread_fence(std::memory_order_release);
    target.acknowledged.store(voice.acknowledged, std::memory_order_relaxed);
    target.state.store(static_cast<uint8_t>(voice.state), std::memory_order_relaxed);
    target.segment.store(voice.segment, std::memory_order_relaxed);
    target.segmentStartFrame.store(voice.segmentStartFrame, std::memory_order_relaxed);
    target.segmentStartPosition.store(voice.segmentStartPosition, std::memory_order_relaxed);
    target.step.store(voice.step, std::memory_order_relaxed);
    // Reads the clip, so it has to run before Render stores the completed number. A voice without
    // a clip publishes length 0.
    target.length.store(voice.clip ? static_cast<double>(voice.clip->PcmFrames()) : 0.0,
                        std::memory_order_relaxed);
    target.loop.store(voice.loop, std::memory_order_relaxed);
    target.version.store(version + 2, std::memory_order_release);
    voice.dirty = false;
}

}  // namespace engine

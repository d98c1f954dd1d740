/*
 * Plays sound by driving one mixer group and one voice that the source claims for itself. The
 * claim is made on first use: Attach runs ahead of mixer work, and claims anew when the engine's
 * generation has changed. Volume, pitch, mute and loop are kept here too, so they can be set
 * without a mixer and handed over later. Play, PlayScheduled and PlayHeardIn meet in Start, while
 * the position readers other than HeardTimeSeconds go through PositionFrames, which counts in
 * frames of the clip's PCM data.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Ended first, so the volume functions handed out earlier see a dead source from here on.
    lifetime_.End();
    // A group number means something only to the engine that issued it; after a restart the same
    // number could belong to another source.
    if (group_ >= 0 && AudioEngine::Exists() && engineGeneration_ == AudioEngine::Generation()) {
        AudioEngine::Instance().Mixer().DestroyGroup(group_);
    }
}

AudioMixer* AudioSource::Attach() const {
    AudioEngine& engine = AudioEngine::Instance();
    if (engineGeneration_ != AudioEngine::Generation()) {
        // Recorded before the outcome is known, so a failed claim is not tried again until the
        // generation changes.
        engineGeneration_ = AudioEngine::Generation();
        group_ = engine.Mixer().CreateGroup();
        voice_ = group_ >= 0 ? engine.Mixer().AcquireVoice(group_) : -1;
        // A group without a voice is given back, so group_ >= 0 also guarantees a usable voice_.
        if (voice_ < 0 && group_ >= 0) {
            engine.Mixer().DestroyGroup(group_);
            group_ = -1;
        }
        // The new group has not received values set before it existed, so they are sent now.
        if (group_ >= 0)
            SendGroupParams();
    }
    return group_ >= 0 ? &engine.Mixer() : nullptr;
}

void AudioSource::SendGroupParams() const {
    AudioEngine::Instance().Mixer().SetGroupParams(group_, volume_, mute_, pitch_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (AudioMixer* mixer = Attach()) {
        mixer->StopVoice(voice_);
        // paused_ is about to be cleared, so the group's own pause has to be lifted with it.
        if (paused_)
            mixer->SetGroupPaused(group_, false);
    }
    paused_ = false;
    clip_ = std::move(clip);
}

void AudioSource::Start(int64_t startFrame) {
    AudioMixer* mixer = Attach();
    if (!mixer || !clip_)
        return;
    // A voice that is already playing restarts from 0; otherwise the held or chosen position is
    // used.
    double from = 0.0;
    if (!mixer->VoiceIsPlaying(voice_))
        from = PositionFrames();
    // A position at the end would leave nothing to play: frame 48000 of a 48000-frame clip becomes
    // 0.
    if (from >= static_cast<double>(clip_->PcmFrames()))
        from = 0.0;
    paused_ = false;
    mixer->SetGroupPaused(group_, false);
    mixer->PlayVoice(voice_, clip_, from, loop_, 1.0f, startFrame);
}

void AudioSource::Play() {
    // -1 names no start frame.
    Start(-1);
}

void AudioSource::PlayScheduled(double dspTime) {
    // DSP seconds become the nearest output frame: 1.5 s at 48000 Hz is frame 72000.
    Start(static_cast<int64_t>(std::llround(dspTime * AudioEngine::Instance().SampleRate())));
}

std::optional<double> AudioSource::PlayHeardIn(double delay) {
    AudioMixer* mixer = Attach();
    if (!mixer || !clip_)
        return std::nullopt;
    AudioEngine& engine = AudioEngine::Instance();
    const std::optional<double> heard = engine.PlayingFrame();
    if (!heard)
        return std::nullopt;
    const double rate = engine.SampleRate();
    // The next block the device asks for may already be on its way: one block past what it has.
    const double earliest =
        static_cast<double>(mixer->FramesDelivered() + engine.Device().BufferFrames()) - *heard;
    // Both candidates are distances in output frames from the one heard now. With frame 10000
    // heard, 11024 delivered and a 512-frame buffer, the earliest distance is 1536; a delay of
    // 0.02 s at 48000 Hz asks for only 960, so the start is 11536 and 0.032 s is returned.
    const auto start = static_cast<int64_t>(std::ceil(*heard + std::max(delay * rate, earliest)));
    Start(start);
    return (static_cast<double>(start) - *heard) / rate;
}

void AudioSource::Pause() {
    AudioMixer* mixer = Attach();
    if (!mixer || paused_)
        return;
    const bool playing = mixer->VoiceIsPlaying(voice_);
    // With neither the clip nor a one-shot sounding there is nothing to hold, and paused_ stays
    // false.
    if (!playing && mixer->ActiveOneShots(group_) == 0)
        return;
    // The voice is held at the position being heard, which has to be read while it still plays.
    if (playing)
        mixer->PauseVoice(voice_, PositionFrames());
    mixer->SetGroupPaused(group_, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    AudioMixer* mixer = Attach();
    if (!mixer || !paused_)
        return;
    paused_ = false;
    mixer->SetGroupPaused(group_, false);
    // If only one-shots were paused, lifting the group's pause is enough and the clip must not
    // start.
    if (mixer->VoiceStateOf(voice_) == VoiceState::Paused) {
        mixer->PlayVoice(voice_, clip_, PositionFrames(), loop_, 1.0f);
    }
}

void AudioSource::Stop() {
    AudioMixer* mixer = Attach();
    // Cleared even without a mixer, so IsPaused is false after every Stop.
    paused_ = false;
    if (!mixer)
        return;
    mixer->StopGroup(group_);
    mixer->SetGroupPaused(group_, false);
}

bool AudioSource::IsPlaying() const {
    AudioMixer* mixer = Attach();
    return mixer && mixer->VoiceIsPlaying(voice_);
}

void AudioSource::SetLoop(bool loop) {
    // Stored first: without a mixer the next Start still passes it on.
    loop_ = loop;
    if (AudioMixer* mixer = Attach())
        mixer->SetVoiceLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Attach())
        SendGroupParams();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(0.0f, pitch);
    if (Attach())
        SendGroupParams();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (Attach())
        SendGroupParams();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioMixer* mixer = Attach();
    if (!mixer || !clip)
        return;
    mixer->PlayOneShot(group_, std::move(clip), std::max(0.0f, volumeScale));
}

int AudioSource::PlayingOneShots() const {
    AudioMixer* mixer = Attach();
    return mixer ? mixer->ActiveOneShots(group_) : 0;
}

double AudioSource::PositionFrames() const {
    AudioMixer* mixer = Attach();
    if (!mixer || !clip_)
        return 0.0;
    return mixer->VoicePosition(voice_, AudioEngine::Instance().PlayingFrame());
}

double AudioSource::TimeSeconds() const {
    if (!clip_)
        return 0.0;
    return PositionFrames() / clip_->PcmRate();
}

std::optional<double> AudioSource::HeardTimeSeconds() const {
    AudioMixer* mixer = Attach();
    if (!mixer || !clip_)
        return std::nullopt;
    // Clip frames consumed per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz mixer gives
    // 0.5.
    const double step = static_cast<double>(pitch_) * clip_->PcmRate() / mixer->SampleRate();
    const std::optional<double> frames =
        mixer->HeardPosition(voice_, AudioEngine::Instance().PlayingFrame(), step);
    if (!frames)
        return std::nullopt;
    return *frames / clip_->PcmRate();
}

void AudioSource::SetTime(double seconds) {
    AudioMixer* mixer = Attach();
    if (!mixer || !clip_)
        return;
    const double frames =
        std::clamp(seconds, 0.0, static_cast<double>(clip_->LengthSeconds())) * clip_->PcmRate();
    mixer->SeekVoice(voice_, frames);
}

int64_t AudioSource::TimeSamples() const {
    if (!clip_)
        return 0;
    // PCM frames are rescaled to the clip's own rate: frame 48000 at 48000 Hz is sample 44100 of a
    // 44100 Hz clip. The small addition keeps a rounding result such as 44099.9999999 from
    // dropping to 44099.
    const double samples = PositionFrames() * clip_->Frequency() / clip_->PcmRate();
    return static_cast<int64_t>(std::floor(samples + 1e-6));
}

void AudioSource::SetTimeSamples(int64_t samples) {
    // The frequency is the divisor below, so zero has to be turned away.
    if (!clip_ || clip_->Frequency() <= 0)
        return;
    SetTime(static_cast<double>(std::clamp<int64_t>(samples, 0, clip_->Samples())) / clip_->Frequency());
}

std::function<float()> AudioSource::VolumeGetter() {
    // The raw pointer is used only after the lifetime check; a getter that outlives the source
    // returns 0.
    return [this, alive = lifetime_.Ref()] { return alive ? volume_ : 0.0f; };
}

std::function<void(float)> AudioSource::VolumeSetter() {
    return [this, alive = lifetime_.Ref()](float volume) {
        if (alive)
            SetVolume(volume);
    };
}

}  // namespace engine

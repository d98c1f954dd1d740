/*
 * Decodes clips from sounds that the tests generate and encode themselves, so the right length,
 * rate and samples are known beforehand. WAV is compared sample by sample, Ogg Vorbis by its exact
 * length, and MP3 by a tolerant length and its loudness. The rest covers loading from a file and
 * broken input, where the clip pointer must be null and a warning must name the sound. LoadBytes
 * takes the output rate as its last argument, so a clip has both its own rate and count and those
 * of its decoded PCM.
 */
#include <unistd.h>
#include <string>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using testing_audio::EncodeMp3;
using testing_audio::EncodeOgg;
using testing_audio::EncodeWav;
using testing_audio::Sine;
using testing_audio::WavSampleFormat;

constexpr int kMixRate = 48000;

struct WavCase {
    const char* name;
    WavSampleFormat format;
    bool extensible;
    int channels;
    int frequency;
    float tolerance;  // quantisation of the format
};

// Found by GoogleTest through the argument type; it prints the case's name in place of raw bytes.
void PrintTo(const WavCase& c, std::ostream* out) {
    *out << c.name;
}

class WavFormats : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavFormats, DecodesLengthRateAndSamples) {
    const WavCase& c = GetParam();
    const PcmBuffer source = Sine(1.5, c.frequency, c.channels);
    const auto bytes = EncodeWav(source, c.format, c.extensible);
    // Decode at the clip's own rate to compare the samples one by one.
    auto clip = AudioClip::LoadBytes(c.name, bytes, c.frequency);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), c.name);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), c.frequency);
    EXPECT_EQ(clip->Samples(), source.Frames());
    // 1.5 seconds is a whole number of frames at each rate used, for example 33075 at 22050, so
    // the length can be compared without rounding.
    EXPECT_FLOAT_EQ(clip->LengthSeconds(), 1.5f);
    // The loop below indexes the clip by the source's sample count, so a shorter clip must stop
    // the test here.
    ASSERT_EQ(clip->PcmFrames(), source.Frames());
    // Tracks the largest error over all channels, so one bad sample fails the case without
    // flooding the output.
    float worst = 0.0f;
    for (size_t i = 0; i < source.samples.size(); ++i) {
        worst = std::max(worst, std::abs(clip->Pcm()[i] - source.samples[i]));
    }
    EXPECT_LE(worst, c.tolerance);
}

// Tolerances sit just above one quantisation step for the coarse formats: 1/128 for 8 bits is
// below 1/100, and 1/32768 for 16 bits is below 1/30000. The float formats allow no error at all,
// since a float survives widening to a double and back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavFormats,
    ::testing::Values(WavCase{"u8", WavSampleFormat::Unsigned8, false, 1, 22050, 1.0f / 100},
                      WavCase{"s16", WavSampleFormat::Int16, false, 2, 44100, 1.0f / 30000},
                      WavCase{"s24", WavSampleFormat::Int24, false, 2, 48000, 1e-6f},
                      WavCase{"s32", WavSampleFormat::Int32, false, 1, 48000, 1e-6f},
                      WavCase{"f32", WavSampleFormat::Float32, false, 2, 44100, 0.0f},
                      WavCase{"f64", WavSampleFormat::Float64, false, 1, 32000, 0.0f},
                      WavCase{"s16ext", WavSampleFormat::Int16, true, 2, 48000, 1.0f / 30000},
                      WavCase{"f32ext", WavSampleFormat::Float32, true, 1, 44100, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipTest, ClipOfAnotherRateIsResampledButKeepsItsOwnCount) {
    const auto bytes = EncodeWav(Sine(1.5, 44100, 2), WavSampleFormat::Int16);
    auto clip = AudioClip::LoadBytes("sine", bytes, kMixRate);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frequency(), 44100);
    // The clip's own count stays 1.5 x 44100 = 66150, while the PCM has 1.5 x 48000 = 72000
    // frames. Code that mixes up the two rates would be off by about 9 percent.
    EXPECT_EQ(clip->Samples(), 66150);
    EXPECT_EQ(clip->PcmRate(), kMixRate);
    EXPECT_EQ(clip->PcmFrames(), 72000);
    // The 440 Hz sine survives the conversion: compare with the ideal wave at the new rate.
    float worst = 0.0f;
    // Compares the left channel only, hence frame * 2 in the interleaved stereo data. The last
    // frame is left out, as the resampler has no source frame beyond the end to blend with.
    for (int64_t frame = 0; frame < clip->PcmFrames() - 1; ++frame) {
        const float ideal = static_cast<float>(0.5 * std::sin(2.0 * M_PI * 440.0 * frame / kMixRate));
        worst = std::max(worst, std::abs(clip->Pcm()[frame * 2] - ideal));
    }
    EXPECT_LT(worst, 0.01f);
}

TEST(AudioClipTest, OggVorbisDecodesToTheExactLength) {
    const PcmBuffer source = Sine(1.5, 44100, 2);
    auto clip = AudioClip::LoadBytes("song", EncodeOgg(source), kMixRate);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 44100);
    // Unlike MP3, the length has to match to the frame, so a song's end is not shifted by the
    // codec.
    EXPECT_EQ(clip->Samples(), source.Frames());
    EXPECT_NEAR(clip->LengthSeconds(), 1.5f, 1e-6f);
    EXPECT_EQ(clip->PcmFrames(), 72000);
}

TEST(AudioClipTest, Mp3DecodesWithinItsFrameTolerance) {
    // MP3 has no exact length: LAME's header lets the decoder cut the encoder delay and padding,
    // but a decoder may still keep up to one frame (1152 samples) of padding. We accept that
    // (Debian's mpg123 1.31 gives the exact count).
    constexpr int64_t kTolerance = 1152;
    for (int channels : {1, 2}) {
        const PcmBuffer source = Sine(1.5, 44100, channels);
        auto clip = AudioClip::LoadBytes("preview", EncodeMp3(source), kMixRate);
        ASSERT_NE(clip, nullptr) << channels;
        EXPECT_EQ(clip->Channels(), channels);
        EXPECT_EQ(clip->Frequency(), 44100);
        EXPECT_NEAR(static_cast<double>(clip->Samples()), static_cast<double>(source.Frames()), kTolerance);
        // The sound itself is there: the decoded signal has the sine's energy (RMS 0.5/sqrt 2).
        double energy = 0.0;
        // Sums the squares of the first channel only, so dividing by the frame count gives the
        // same RMS for mono and stereo. Silence would give 0, far outside the accepted 0.3236 to
        // 0.3836.
        for (int64_t i = 0; i < clip->PcmFrames(); ++i)
            energy += clip->Pcm()[i * channels] * clip->Pcm()[i * channels];
        EXPECT_NEAR(std::sqrt(energy / clip->PcmFrames()), 0.3536, 0.03);
    }
}

TEST(AudioClipTest, LoadsFromAFileNamedAfterIt) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::path(BRIM_TEST_OUTPUT_DIR) / ("audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "SE_Click1.wav";
    const auto bytes = EncodeWav(Sine(0.25, 48000, 1), WavSampleFormat::Int16);
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // LoadFile opens the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto clip = AudioClip::LoadFile(path.string(), kMixRate);
    ASSERT_NE(clip, nullptr);
    // The name is the file name without folder and extension.
    EXPECT_EQ(clip->Name(), "SE_Click1");
    EXPECT_EQ(clip->Samples(), 12000);
}

TEST(AudioClipTest, MissingFileIsAWarningNotAClip) {
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadFile("/nonexistent/Music_006.ogg"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Music_006"));
}

// ---- broken data: every case must come back as nothing, with a warning, and never crash.

std::vector<uint8_t> GoodWav() {
    // 0.01 seconds at 8000 Hz in mono is 80 frames, or 160 bytes of samples: small, but valid
    // until a case damages it.
    return EncodeWav(Sine(0.01, 8000, 1), WavSampleFormat::Int16);
}

// Offsets in GoodWav(): RIFF header 12, LIST chunk 12, fmt chunk header at 24, fmt body at 32.
constexpr size_t kFmtSize = 28;
// Within the fmt body, the format tag is at 0, channels at 2, sample rate at 4, block align at 12
// and bits per sample at 14, all little-endian.
constexpr size_t kFmtBody = 32;

std::vector<uint8_t> Prefix(size_t size) {
    auto wav = GoodWav();
    // Meant for sizes below the full length; a larger one would pad the data with zeros instead of
    // cutting it.
    wav.resize(size);
    return wav;
}

std::vector<uint8_t> Patched(size_t offset, std::vector<uint8_t> bytes) {
    auto wav = GoodWav();
    // Overwrites in place and does not grow the file, so offset plus patch length must stay within
    // it.
    std::copy(bytes.begin(), bytes.end(), wav.begin() + static_cast<long>(offset));
    return wav;
}

struct BrokenCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenData : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenData, IsRejectedWithAWarning) {
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadBytes("broken", GetParam().bytes, kMixRate), nullptr);
    // Looks for the clip name passed to LoadBytes, which shows that the warning tells which sound
    // is bad.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken"));
}

// Each patch breaks one field and leaves the rest valid, so a case tests a single check.
// FmtPastEnd claims 0x7FFFFFFF bytes, which would overflow a signed 32-bit offset once the chunk's
// position is added. BlockAlignMismatch says 7 where mono 16-bit needs 2. NoData cuts at 48, right
// after the 16-byte fmt body that starts at 32. The last two have a plausible start for their
// format but no audio behind it.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenData,
                         ::testing::Values(BrokenCase{"Empty", {}},
                                           BrokenCase{"Garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                                           BrokenCase{"TooShort", Prefix(10)},
                                           BrokenCase{"NotWave", Patched(8, {'A', 'V', 'I', ' '})},
                                           BrokenCase{"FmtTooShort", Patched(kFmtSize, {8, 0, 0, 0})},
                                           BrokenCase{"FmtPastEnd",
                                                      Patched(kFmtSize, {0xFF, 0xFF, 0xFF, 0x7F})},
                                           BrokenCase{"NoChannels", Patched(kFmtBody + 2, {0, 0})},
                                           BrokenCase{"ZeroRate", Patched(kFmtBody + 4, {0, 0, 0, 0})},
                                           BrokenCase{"Adpcm", Patched(kFmtBody, {2, 0})},
                                           BrokenCase{"TwelveBits", Patched(kFmtBody + 14, {12, 0})},
                                           BrokenCase{"BlockAlignMismatch", Patched(kFmtBody + 12, {7, 0})},
                                           BrokenCase{"NoFmt", Patched(24, {'j', 'u', 'n', 'k'})},
                                           BrokenCase{"NoData", Prefix(48)},
                                           BrokenCase{"OggHeaderOnly", {'O', 'g', 'g', 'S', 0, 2, 0, 0}},
                                           BrokenCase{"Mp3SyncOnly", {0xFF, 0xFB, 0x90, 0x00}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipTest, TruncatedDataKeepsTheWholeFramesItHas) {
    auto wav = EncodeWav(Sine(0.01, 8000, 2), WavSampleFormat::Int16);  // 80 frames of 4 bytes
    wav.resize(wav.size() - 6);                                         // one and a half frames lost
    auto clip = AudioClip::LoadBytes("cut", wav, 8000);
    ASSERT_NE(clip, nullptr);
    // The header still announces 320 bytes, but 314 remain. 314 / 4 is 78 whole frames and half a
    // frame, which is dropped, so a cut file still gives a clip.
    EXPECT_EQ(clip->Samples(), 78);
}

}  // namespace
}  // namespace engine

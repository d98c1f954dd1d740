/*
 * Builds the sound data that audio tests use: PCM buffers made by formula, and encoders that turn
 * such a buffer into a WAV, Ogg Vorbis or MP3 file in memory. The WAV writer lays out its bytes by
 * hand through small little-endian helpers, while the other two drive libvorbis with libogg, and
 * LAME. Samples are interleaved floats, so channel c of frame f sits at f * channels + c. The Ogg
 * and MP3 encoders return an empty vector when the library rejects the settings.
 */
#include "TestSounds.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>

namespace engine::testing_audio {
namespace {

// Low byte first, as RIFF stores integers: 0x1234 goes out as 34 12. Bits above the sixteenth are
// dropped by the casts.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}
// Copies exactly four characters without the terminating zero, so a shorter name needs padding, as
// in "fmt " with its trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

int BitsOf(WavSampleFormat format) {
    switch (format) {
        case WavSampleFormat::Unsigned8:
            return 8;
        case WavSampleFormat::Int16:
            return 16;
        case WavSampleFormat::Int24:
            return 24;
        case WavSampleFormat::Int32:
        case WavSampleFormat::Float32:
            return 32;
        case WavSampleFormat::Float64:
            return 64;
    }
    // Reached only by a value outside the enumerators, since each named format returns above.
    return 16;
}

void PutSample(std::vector<uint8_t>& out, float sample, WavSampleFormat format) {
    // Keeps the integer formats from overflowing when scaled. The two float formats write the
    // unclamped sample, so values beyond 1, such as those of Ramp, survive in them.
    const double clamped = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(sample)));
    switch (format) {
        case WavSampleFormat::Unsigned8:
            // 8-bit WAV is unsigned with silence at 128: -1 becomes 1, 0 becomes 128 and 1 becomes
            // 255.
            out.push_back(static_cast<uint8_t>(std::lround(clamped * 127.0) + 128));
            return;
        case WavSampleFormat::Int16:
            PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))));
            return;
        case WavSampleFormat::Int24: {
            // The low three bytes of the 32-bit two's complement value are the 24-bit sample: -1.0
            // gives -8388607, or 0xFF800001, stored as 01 00 80.
            const auto value = static_cast<uint32_t>(static_cast<int32_t>(std::lround(clamped * 8388607.0)));
            out.push_back(static_cast<uint8_t>(value));
            out.push_back(static_cast<uint8_t>(value >> 8));
            out.push_back(static_cast<uint8_t>(value >> 16));
            return;
        }
        case WavSampleFormat::Int32:
            // The scaling relies on clamped being a double, because a float cannot hold 2147483647
            // exactly and would round it up out of range.
            PutU32(out, static_cast<uint32_t>(static_cast<int32_t>(std::llround(clamped * 2147483647.0))));
            return;
        case WavSampleFormat::Float32: {
            uint32_t raw;
            // Takes over the bit pattern; a cast would convert the number to an integer instead.
            std::memcpy(&raw, &sample, 4);
            PutU32(out, raw);
            return;
        }
        case WavSampleFormat::Float64: {
            const double value = sample;
            uint64_t raw;
            std::memcpy(&raw, &value, 8);
            // Low half first, so that all eight bytes end up in little-endian order.
            PutU32(out, static_cast<uint32_t>(raw));
            PutU32(out, static_cast<uint32_t>(raw >> 32));
            return;
        }
    }
}

// The page only points into memory owned by the ogg stream, which later stream calls may reuse, so
// header and body are copied out at once.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

PcmBuffer Sine(double seconds, int frequency, int channels, double hertz) {
    PcmBuffer pcm;
    pcm.channels = channels;
    pcm.frequency = frequency;
    const auto frames = static_cast<int64_t>(std::llround(seconds * frequency));
    pcm.samples.resize(static_cast<size_t>(frames * channels));
    for (int64_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            // Channel c sounds at hertz + 110 * c, so default stereo is 440 Hz and 550 Hz and
            // swapped channels can be told apart. Working from the frame number, not a running
            // sum, keeps rounding errors from piling up.
            const double phase = 2.0 * M_PI * (hertz + 110.0 * channel) * frame / frequency;
            pcm.samples[static_cast<size_t>(frame * channels + channel)] =
                static_cast<float>(0.5 * std::sin(phase));
        }
    }
    return pcm;
}

// The values go far beyond the usual -1 to 1. They name each sample exactly up to 16777216 (2^24);
// above that a float cannot hold every integer.
PcmBuffer Ramp(int64_t frames, int frequency) {
    PcmBuffer pcm;
    pcm.channels = 1;
    pcm.frequency = frequency;
    pcm.samples.resize(static_cast<size_t>(frames));
    for (int64_t i = 0; i < frames; ++i)
        pcm.samples[static_cast<size_t>(i)] = static_cast<float>(i);
    return pcm;
}

PcmBuffer Constant(int64_t frames, int frequency, float value) {
    PcmBuffer pcm;
    pcm.channels = 1;
    pcm.frequency = frequency;
    pcm.samples.assign(static_cast<size_t>(frames), value);
    return pcm;
}

std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm, WavSampleFormat format, bool extensible) {
    const int bits = BitsOf(format);
    const bool isFloat = format == WavSampleFormat::Float32 || format == WavSampleFormat::Float64;
    // WAV format codes: 3 is IEEE float, 1 is integer PCM.
    const uint16_t tag = isFloat ? 3 : 1;
    // Bytes in one frame across all channels: stereo Int24 gives 2 * 24 / 8 = 6.
    const uint32_t blockAlign = static_cast<uint32_t>(pcm.channels * bits / 8);
    const auto dataSize = static_cast<uint32_t>(pcm.Frames() * blockAlign);
    const uint32_t fmtSize = extensible ? 40 : 16;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, 4 + 8 + fmtSize + 8 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "LIST");  // a chunk the reader must skip
    // The size says 3 but four bytes follow: RIFF pads odd chunks to an even length without
    // counting the pad, so a reader has to step over 4 bytes to land on "fmt ".
    PutU32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    PutTag(out, "fmt ");
    PutU32(out, fmtSize);
    // 0xFFFE announces the extensible layout; the real format code then moves into the sub-format
    // further down.
    PutU16(out, extensible ? 0xFFFE : tag);
    PutU16(out, static_cast<uint32_t>(pcm.channels));
    PutU32(out, static_cast<uint32_t>(pcm.frequency));
    PutU32(out, static_cast<uint32_t>(pcm.frequency) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, static_cast<uint32_t>(bits));
    if (extensible) {
        // The extension holds 22 bytes: 2 for the valid bits, 4 for the speaker mask and 16 for
        // the sub-format GUID, whose first two bytes are the format code. With the 16 basic bytes
        // and this 2-byte size field the chunk reaches its 40.
        PutU16(out, 22);
        PutU16(out, static_cast<uint32_t>(bits));
        PutU32(out, 0);
        PutU16(out, tag);
        const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        out.insert(out.end(), guidTail, guidTail + 14);
    }
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (float sample : pcm.samples)
        PutSample(out, sample, format);
    return out;
}

std::vector<uint8_t> EncodeOgg(const PcmBuffer& pcm) {
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.frequency, 0.4f) != 0)
        return out;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // Any serial number would serve, as the output holds a single logical stream.
    ogg_stream_init(&stream, 7);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // Decoders expect the three headers in this order, ahead of any audio.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces out pages that are not yet full, so the first audio packet starts on a page
    // of its own, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    const int64_t frames = pcm.Frames();
    int64_t written = 0;
    bool ended = false;
    // Hands over at most 4096 frames a round, then reports 0 frames to mark the end: 10000 frames
    // go in as 4096, 4096, 1808 and 0. That last call makes the encoder flag its final packet, and
    // the loop stops when a page carrying the flag has been written.
    while (!ended) {
        const int64_t chunk = std::min<int64_t>(4096, frames - written);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
            for (int64_t i = 0; i < chunk; ++i) {
                for (int c = 0; c < pcm.channels; ++c) {
                    // libvorbis wants a separate array per channel, so the interleaved samples are
                    // split here.
                    buffer[c][i] = pcm.samples[static_cast<size_t>((written + i) * pcm.channels + c)];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(chunk));
            written += chunk;
        } else {
            vorbis_analysis_wrote(&dsp, 0);
        }
        // A round may yield no block or several, depending on how many samples the encoder has
        // gathered, so everything ready is drained before more goes in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
    }
    // The info goes last because the block and the encoder state depend on it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<uint8_t> EncodeMp3(const PcmBuffer& pcm) {
    lame_global_flags* flags = lame_init();
    lame_set_num_channels(flags, pcm.channels);
    lame_set_in_samplerate(flags, pcm.frequency);
    // Left unset, LAME may choose a lower rate to suit the bit rate, and the decoded clip would
    // then differ in frequency and frame count.
    lame_set_out_samplerate(flags, pcm.frequency);
    lame_set_mode(flags, pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(flags, 128);
    lame_set_bWriteVbrTag(flags, 1);
    lame_set_quality(flags, 7);
    std::vector<uint8_t> out;
    if (lame_init_params(flags) < 0) {
        lame_close(flags);
        return out;
    }
    const auto frames = static_cast<int>(pcm.Frames());
    // LAME's worst case, 1.25 bytes per sample plus 7200: 48000 frames reserve 67200 bytes. The
    // buffer is used again for the flush and the tag, hence the fixed part matters even for tiny
    // clips.
    std::vector<unsigned char> buffer(static_cast<size_t>(frames) * 5 / 4 + 7200);
    int bytes = 0;
    if (pcm.channels == 1) {
        bytes = lame_encode_buffer_ieee_float(flags, pcm.samples.data(), pcm.samples.data(), frames,
                                              buffer.data(), static_cast<int>(buffer.size()));
    } else {
        bytes = lame_encode_buffer_interleaved_ieee_float(flags, pcm.samples.data(), frames, buffer.data(),
                                                          static_cast<int>(buffer.size()));
    }
    if (bytes > 0)
        out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    // The encoder holds back samples until it has a full frame; without the flush the end of the
    // clip would be missing.
    bytes = lame_encode_flush(flags, buffer.data(), static_cast<int>(buffer.size()));
    if (bytes > 0)
        out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    // The first frame was a placeholder for the header that tells the decoder the delay and padding.
    const size_t tagSize = lame_get_lametag_frame(flags, buffer.data(), buffer.size());
    // The tag replaces the start of the output in place, so it must fit within what was written; a
    // size of 0 means there is no tag to copy.
    if (tagSize > 0 && tagSize <= out.size())
        std::memcpy(out.data(), buffer.data(), tagSize);
    lame_close(flags);
    return out;
}

}  // namespace engine::testing_audio

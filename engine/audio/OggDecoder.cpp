/*
 * Turns a complete Ogg Vorbis file held in memory into one interleaved float buffer. libvorbisfile
 * pulls its input through callbacks that share a MemoryStream, a cursor over the caller's bytes.
 * Decode opens the stream, takes the channel count and rate from it, then reads blocks until the
 * end and interleaves them.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Borrows the caller's bytes. position stays between 0 and bytes.size(), so the subtraction in
// ReadMemory can't wrap.
struct MemoryStream {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// Follows fread: returns whole items, not bytes. With size 4, count 10 and 10 bytes left it copies
// 2 items and advances by 8.
size_t ReadMemory(void* destination, size_t size, size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    if (size == 0)
        return 0;
    const size_t left = stream->bytes.size() - stream->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(destination, stream->bytes.data() + stream->position, items * size);
    stream->position += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(stream->position);
    if (whence == SEEK_END)
        base = static_cast<ogg_int64_t>(stream->bytes.size());
    const ogg_int64_t target = base + offset;
    // The exact end is a valid target; anything outside fails and leaves position alone.
    if (target < 0 || target > static_cast<ogg_int64_t>(stream->bytes.size()))
        return -1;
    stream->position = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

}  // namespace

bool OggDecoder::LooksLikeOgg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<PcmBuffer> OggDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
    MemoryStream stream{bytes, 0};
    // No close callback: the bytes belong to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    const int opened = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks);
    if (opened != 0) {
        error = "not a readable Ogg Vorbis stream (" + std::to_string(opened) + ")";
        return std::nullopt;
    }
    // From here on each return needs ov_clear first; a failed open doesn't.
    const vorbis_info* info = ov_info(&file, -1);
    PcmBuffer pcm;
    pcm.channels = info ? info->channels : 0;
    pcm.frequency = info ? static_cast<int>(info->rate) : 0;
    if (pcm.channels < 1 || pcm.frequency < 1) {
        ov_clear(&file);
        error = "Ogg Vorbis stream without a valid format";
        return std::nullopt;
    }
    // Only sizes the reservation. The total is negative when unknown, and the loop works without
    // it.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0)
        pcm.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(pcm.channels));
    int section = 0;
    for (;;) {
        float** channels = nullptr;
        const long frames = ov_read_float(&file, &channels, 4096, &section);
        if (frames == 0)
            break;
        if (frames < 0) {
            // OV_HOLE is negative too but marks just a gap in the data, so decoding continues
            // after it.
            if (frames == OV_HOLE)
                continue;
            ov_clear(&file);
            error = "Ogg Vorbis stream is damaged";
            return std::nullopt;
        }
        // Chained streams can switch format between sections, while a PcmBuffer holds a single
        // layout.
        const vorbis_info* sectionInfo = ov_info(&file, section);
        if (sectionInfo && (sectionInfo->channels != pcm.channels || sectionInfo->rate != pcm.frequency)) {
            ov_clear(&file);
            error = "Ogg Vorbis stream changes its format";
            return std::nullopt;
        }
        // libvorbisfile gives one array per channel; stereo is stored as L0, R0, L1, R1.
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < pcm.channels; ++channel) {
                pcm.samples.push_back(channels[channel][frame]);
            }
        }
    }
    ov_clear(&file);
    return pcm;
}

}  // namespace engine

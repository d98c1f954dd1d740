/*
 * Reads a RIFF/WAVE file from memory and converts its samples to interleaved floats. Decode walks
 * the chunks in file order: ParseFormat checks the fmt chunk and fills a WavFormat, and the data
 * chunk ends the walk. ReadSample then converts one sample at a time and relies on ParseFormat
 * having admitted only the tags and widths it handles. Numbers are assembled byte by byte, so the
 * result doesn't depend on the machine's byte order or on alignment.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
// Also keeps the later conversion of the rate to int in range.
constexpr uint32_t kMaxFrequency = 768000;

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened to unsigned before its shift, as a top byte of 0x80 or more would not fit a
// signed int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WavFormat {
    uint16_t tag = 0;
    int channels = 0;
    uint32_t frequency = 0;
    int blockAlign = 0;
    int bits = 0;
};

// Fills format from the chunk body at p and returns false with a reason in error when a field is
// unusable. The caller must have checked that size bytes are present. The fields in format may
// already be overwritten on failure.
bool ParseFormat(const uint8_t* p, uint32_t size, WavFormat& format, std::string& error) {
    if (size < 16) {
        error = "fmt chunk too short";
        return false;
    }
    format.tag = ReadU16(p);
    format.channels = ReadU16(p + 2);
    format.frequency = ReadU32(p + 4);
    format.blockAlign = ReadU16(p + 12);
    format.bits = ReadU16(p + 14);
    // An extensible chunk carries the real sample format in its sub-format GUID, so the tag is
    // replaced before the checks below see it.
    if (format.tag == kFormatExtensible) {
        if (size < 40) {
            error = "extensible fmt chunk too short";
            return false;
        }
        format.tag = ReadU16(p + 24);  // first two bytes of the sub-format GUID
    }
    if (format.tag != kFormatPcm && format.tag != kFormatFloat) {
        error = "unsupported sample format " + std::to_string(format.tag);
        return false;
    }
    if (format.channels < 1 || format.channels > kMaxChannels) {
        error = "bad channel count " + std::to_string(format.channels);
        return false;
    }
    if (format.frequency == 0 || format.frequency > kMaxFrequency) {
        error = "bad sample rate " + std::to_string(format.frequency);
        return false;
    }
    const bool intBits = format.tag == kFormatPcm &&
                         (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floatBits = format.tag == kFormatFloat && (format.bits == 32 || format.bits == 64);
    if (!intBits && !floatBits) {
        error = "unsupported bits per sample " + std::to_string(format.bits);
        return false;
    }
    // Decode divides by blockAlign and steps by bits / 8, so the two must agree. Stereo at 16 bits
    // needs 2 * 16 / 8 = 4. With at least one channel and 8 bits this also rules out zero.
    if (format.blockAlign != format.channels * format.bits / 8) {
        error = "block align does not match channels and bits";
        return false;
    }
    return true;
}

// Integer samples are divided by half their range and land in [-1, 1). Float samples pass through
// without scaling or clamping.
float ReadSample(const uint8_t* p, const WavFormat& format) {
    if (format.tag == kFormatFloat) {
        if (format.bits == 32) {
            float value;
            uint32_t raw = ReadU32(p);
            // memcpy reinterprets the bits without breaking the aliasing rules.
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        uint64_t raw = static_cast<uint64_t>(ReadU32(p)) | (static_cast<uint64_t>(ReadU32(p + 4)) << 32);
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return static_cast<float>(value);
    }
    switch (format.bits) {
        case 8:
            // 8-bit WAV is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
            // about 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(ReadU16(p)) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that the shift back by 8 extends the
            // sign. FF FF FF becomes 0xFFFFFF00, which is -256, then -1.
            int32_t value =
                static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                     static_cast<uint32_t>(p[2]) << 24);
            return static_cast<float>(value >> 8) / 8388608.0f;
        }
        // Only 32-bit integers get here, since ParseFormat rejects other widths.
        default:
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(ReadU32(p))) / 2147483648.0);
    }
}

}  // namespace

// The size field in bytes 4 to 7 is not looked at.
bool WavDecoder::LooksLikeWav(std::span<const uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::optional<PcmBuffer> WavDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
    if (!LooksLikeWav(bytes)) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavFormat format;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // The first chunk follows the 12-byte RIFF header.
    size_t offset = 12;
    // Needs a whole 8-byte chunk header, which also keeps the subtraction for available from
    // wrapping. Fewer leftover bytes are ignored.
    while (offset + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + offset;
        const uint32_t size = ReadU32(chunk + 4);
        const size_t available = bytes.size() - offset - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) {
                error = "fmt chunk runs past the end";
                return std::nullopt;
            }
            if (!ParseFormat(chunk + 8, size, format, error))
                return std::nullopt;
            // A second fmt chunk ahead of the data replaces the first.
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size <= available ? size : available;  // a truncated file keeps what it has
            // Nothing after the data is read, so a fmt chunk placed there doesn't count.
            break;
        } else if (size > available) {
            error = "chunk runs past the end";
            return std::nullopt;
        }
        // Chunks are padded to even length: a size of 3 advances by 8 + 3 + 1 = 12.
        offset += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    if (!haveFormat) {
        error = "no fmt chunk before the data";
        return std::nullopt;
    }
    if (data == nullptr) {
        error = "no data chunk";
        return std::nullopt;
    }
    PcmBuffer pcm;
    pcm.channels = format.channels;
    pcm.frequency = static_cast<int>(format.frequency);
    // An incomplete last frame is dropped: 10 bytes at a block align of 4 give 2 frames. An empty
    // data chunk gives a valid buffer with no samples.
    const size_t frames = dataSize / static_cast<size_t>(format.blockAlign);
    const int bytesPerSample = format.bits / 8;
    pcm.samples.resize(frames * static_cast<size_t>(format.channels));
    const uint8_t* p = data;
    for (float& sample : pcm.samples) {
        sample = ReadSample(p, format);
        p += bytesPerSample;
    }
    return pcm;
}

}  // namespace engine

/*
 * Feeds the whole MP3 to libmpg123 at once, then reads float blocks until the input is used up,
 * appending them to one PcmBuffer. The buffer's rate and channel count come from the library's
 * format announcement. Failures return nothing and put a message in error.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// Owned through unique_ptr, the handle is released on every early return of Decode.
struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

void InitialiseLibraryOnce() {
    // call_once makes concurrent first decodes wait until the library is initialised.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

bool Mp3Decoder::LooksLikeMp3(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0)
        return true;
    // A frame header starts with eleven set bits: FF FB passes, while FF 1F does not.
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

std::optional<PcmBuffer> Mp3Decoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
    InitialiseLibraryOnce();
    int status = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &status));
    if (!handle) {
        error = "mpg123 could not start";
        return std::nullopt;
    }
    mpg123_handle* mh = handle.get();
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // All output formats are cleared and only 32-bit float is allowed back, for mono and stereo at
    // each listed rate; the copy into float samples below relies on that.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    }
    if (mpg123_open_feed(mh) != MPG123_OK || mpg123_feed(mh, bytes.data(), bytes.size()) != MPG123_OK) {
        error = "mpg123 could not take the data";
        return std::nullopt;
    }
    PcmBuffer pcm;
    std::vector<unsigned char> block(1 << 16);
    for (;;) {
        size_t done = 0;
        status = mpg123_read(mh, block.data(), block.size(), &done);
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(mh, &rate, &channels, &encoding);
            // A repeated announcement of the same format is accepted; a real change is refused
            // because one buffer holds a single rate and channel count.
            if (pcm.channels != 0 && (pcm.channels != channels || pcm.frequency != rate)) {
                error = "MP3 stream changes its format";
                return std::nullopt;
            }
            pcm.channels = channels;
            pcm.frequency = static_cast<int>(rate);
        }
        // mpg123_read counts bytes: a full block of 65536 holds 16384 floats.
        const size_t floats = done / sizeof(float);
        if (floats > 0) {
            const size_t old = pcm.samples.size();
            pcm.samples.resize(old + floats);
            std::memcpy(pcm.samples.data() + old, block.data(), floats * sizeof(float));
        }
        // Nothing more will be fed, so a request for more data also marks the end.
        if (status == MPG123_NEED_MORE || status == MPG123_DONE)
            break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            error = std::string("MP3 decoding failed: ") + mpg123_plain_strerror(status);
            return std::nullopt;
        }
    }
    // Data without a decodable frame can leave the loop with no error status, so the empty result
    // is caught here.
    if (pcm.channels < 1 || pcm.frequency < 1 || pcm.samples.empty()) {
        error = "no MP3 frames found";
        return std::nullopt;
    }
    return pcm;
}

}  // namespace engine

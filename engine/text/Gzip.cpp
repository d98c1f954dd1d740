/*
 * Packs bytes into a gzip stream in one zlib call and unpacks streams made of one or more members.
 * Decompress checks the two magic bytes, lets InflateMember unpack one member, steps over the
 * bytes it used and repeats until the input is empty. All members append to one output vector, so
 * the size limit covers their sum. Errors travel up as text, an empty text meaning success.
 */
#include "engine/text/Gzip.h"

#include <zlib.h>

#include <array>

namespace engine {
namespace {

// In zlib, 15 is the largest window (32 KiB) and adding 16 selects the gzip header and trailer.
constexpr int GzipWindowBits = 15 + 16;
constexpr size_t ChunkSize = 16 * 1024;

bool StartsWithGzipMagic(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
}

// Inflates one gzip member starting at `input`; `consumed` tells how many bytes it used.
std::string InflateMember(std::span<const uint8_t> input, size_t maxOutput, std::vector<uint8_t>& output,
                          size_t& consumed) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        return "gzip: cannot start the decoder";
    }
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<uint8_t, ChunkSize> chunk{};
    std::string error;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            // Z_BUF_ERROR means no progress was possible; the output chunk is free before each
            // call, so the input has run out.
            error = status == Z_BUF_ERROR
                        ? "gzip: the stream is cut short"
                        : std::string("gzip: ") + (stream.msg ? stream.msg : "corrupt data");
            break;
        }
        const size_t produced = chunk.size() - stream.avail_out;
        // Checked before the append, so output never grows past maxOutput; a sum equal to it
        // passes.
        if (output.size() + produced > maxOutput) {
            error =
                "gzip: the decompressed size exceeds the limit of " + std::to_string(maxOutput) + " bytes";
            break;
        }
        output.insert(output.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
        if (status == Z_OK && stream.avail_in == 0 && produced == 0) {
            error = "gzip: the stream is cut short";
            break;
        }
    }
    // What is left in avail_in belongs to a following member: 100 bytes given and 30 left make 70
    // consumed.
    consumed = input.size() - stream.avail_in;
    // Errors leave the loop by break, so zlib's state is freed for them too.
    inflateEnd(&stream);
    return error;
}

}  // namespace

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single Z_FINISH call has room for the whole
    // stream.
    std::vector<uint8_t> output(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

std::vector<uint8_t> Gzip::CompressText(std::string_view utf8) {
    return Compress({reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()});
}

GzipResult Gzip::Decompress(std::span<const uint8_t> bytes, size_t maxOutput) {
    if (!StartsWithGzipMagic(bytes)) {
        return {std::nullopt, "gzip: not a gzip stream"};
    }
    std::vector<uint8_t> output;
    while (!bytes.empty()) {
        if (!StartsWithGzipMagic(bytes)) {
            return {std::nullopt, "gzip: unexpected bytes after the stream"};
        }
        size_t consumed = 0;
        std::string error = InflateMember(bytes, maxOutput, output, consumed);
        if (!error.empty()) {
            return {std::nullopt, std::move(error)};
        }
        bytes = bytes.subspan(consumed);
    }
    return {std::move(output), {}};
}

GzipTextResult Gzip::DecompressText(std::span<const uint8_t> bytes, size_t maxOutput) {
    GzipResult result = Decompress(bytes, maxOutput);
    if (!result.Ok()) {
        return {std::nullopt, std::move(result.error)};
    }
    return {std::string(result.bytes->begin(), result.bytes->end()), {}};
}

}  // namespace engine

#include "engine/render/PngCodec.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t ColourRgb = 2;
constexpr uint8_t ColourRgba = 6;
// No picture of more than this many pixels a side is taken (the general decoder decides then).
constexpr uint32_t MaxSide = 16384;
// Deflate makes at most 1032 bytes of one byte it reads (a run of 258 per 2 bits), so no picture is
// allocated for that its stream could not hold.
constexpr size_t MaxInflateRatio = 1032;

uint32_t ReadBigEndian(const uint8_t* at) {
    return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | uint32_t{at[3]};
}

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void AppendChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    AppendBigEndian(out, static_cast<uint32_t>(crc));
}

// Deflates the unfiltered rows (filter byte 0 before each) into the zlib stream of the IDAT chunk.
std::vector<uint8_t> DeflateRows(const Image& image, int level) {
    std::vector<uint8_t> stream;
    z_stream z{};
    if (deflateInit(&z, level) != Z_OK)
        return stream;
    const size_t pitch = static_cast<size_t>(image.Pitch());
    std::vector<uint8_t> out(64 * 1024);
    const uint8_t filterNone = 0;
    auto drain = [&](const uint8_t* data, size_t size, int flush) {
        z.next_in = const_cast<Bytef*>(data);
        z.avail_in = static_cast<uInt>(size);
        int result = Z_OK;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            result = deflate(&z, flush);
            stream.insert(stream.end(), out.data(), out.data() + (out.size() - z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    };
    const uint8_t* pixels = image.Bytes().data();
    for (int row = 0; row < image.Height(); ++row) {
        drain(&filterNone, 1, Z_NO_FLUSH);
        drain(pixels + static_cast<size_t>(row) * pitch, pitch, Z_NO_FLUSH);
    }
    drain(nullptr, 0, Z_FINISH);
    deflateEnd(&z);
    return stream;
}

uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the row filter in place; `previous` is the row above, unfiltered (nullptr for the first).
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* previous, size_t size, size_t pixelBytes) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = pixelBytes; i < size; ++i)
                row[i] = static_cast<uint8_t>(row[i] + row[i - pixelBytes]);
            return true;
        case 2:
            if (previous != nullptr) {
                for (size_t i = 0; i < size; ++i)
                    row[i] = static_cast<uint8_t>(row[i] + previous[i]);
            }
            return true;
        case 3:
            for (size_t i = 0; i < size; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                const int up = previous != nullptr ? previous[i] : 0;
                row[i] = static_cast<uint8_t>(row[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            for (size_t i = 0; i < size; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                const int up = previous != nullptr ? previous[i] : 0;
                const int upLeft = previous != nullptr && i >= pixelBytes ? previous[i - pixelBytes] : 0;
                row[i] = static_cast<uint8_t>(row[i] + Paeth(left, up, upLeft));
            }
            return true;
        default:
            return false;
    }
}

// One decompressor per thread: a few kilobytes of tables, set up once.
libdeflate_decompressor* Decompressor() {
    struct Owner {
        libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
        ~Owner() { libdeflate_free_decompressor(decompressor); }
    };
    thread_local const Owner owner;
    return owner.decompressor;
}

// Inflates the zlib stream in `stream` into exactly `size` bytes at `out`, in one call. The header is
// checked here and the data inflated raw: the chunks' CRCs guard it, so the Adler-32 at its end is not
// computed again.
bool Inflate(std::span<const uint8_t> stream, uint8_t* out, size_t size) {
    if (stream.size() < 2)
        return false;
    const bool deflate = (stream[0] & 0x0F) == Z_DEFLATED && (stream[0] >> 4) <= 7;
    const bool checked = ((stream[0] << 8) | stream[1]) % 31 == 0;
    const bool noDictionary = (stream[1] & 0x20) == 0;
    libdeflate_decompressor* decompressor = Decompressor();
    if (!deflate || !checked || !noDictionary || decompressor == nullptr)
        return false;
    return libdeflate_deflate_decompress(decompressor, stream.data() + 2, stream.size() - 2, out, size,
                                         nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::vector<uint8_t> PngCodec::Encode(const Image& image, int level) {
    std::vector<uint8_t> out;
    if (image.Empty())
        return out;
    std::vector<uint8_t> stream = DeflateRows(image, level);
    if (stream.empty())
        return out;
    out.reserve(stream.size() + 64);
    out.insert(out.end(), Signature.begin(), Signature.end());
    std::vector<uint8_t> header;
    AppendBigEndian(header, static_cast<uint32_t>(image.Width()));
    AppendBigEndian(header, static_cast<uint32_t>(image.Height()));
    header.insert(header.end(), {8, ColourRgba, 0, 0, 0});
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", stream);
    AppendChunk(out, "IEND", {});
    return out;
}

std::optional<Image> PngCodec::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < Signature.size() || std::memcmp(bytes.data(), Signature.data(), Signature.size()) != 0)
        return std::nullopt;
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t colour = 0;
    bool ended = false;
    std::vector<std::span<const uint8_t>> idat;
    size_t at = Signature.size();
    while (!ended) {
        if (bytes.size() - at < 12)
            return std::nullopt;
        const uint32_t length = ReadBigEndian(bytes.data() + at);
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const uint8_t* type = bytes.data() + at + 4;
        const uint8_t* data = type + 4;
        const uint32_t crc = ReadBigEndian(data + length);
        if (crc32(0L, type, length + 4) != crc)
            return std::nullopt;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        const bool first = at == Signature.size();
        if (first != (name == "IHDR"))
            return std::nullopt;
        if (name == "IHDR") {
            if (length != 13)
                return std::nullopt;
            width = ReadBigEndian(data);
            height = ReadBigEndian(data + 4);
            colour = data[9];
            const bool plain = data[8] == 8 && (colour == ColourRgb || colour == ColourRgba) &&
                               data[10] == 0 && data[11] == 0 && data[12] == 0;
            if (!plain || width == 0 || height == 0 || width > MaxSide || height > MaxSide)
                return std::nullopt;
        } else if (name == "IDAT") {
            idat.emplace_back(data, length);
        } else if (name == "IEND") {
            ended = true;
        } else if (name == "tRNS" || name == "gAMA" || name == "sRGB" || name == "iCCP" || name == "cHRM" ||
                   name == "sBIT" || (name[0] & 0x20) == 0) {
            // A colour key, colour-space data or an unknown critical chunk: the general decoder's turn.
            return std::nullopt;
        }
        at += 12 + size_t{length};
    }
    if (idat.empty())
        return std::nullopt;

    // The IDAT chunks hold one stream; a picture written in several chunks is joined first.
    std::vector<uint8_t> joined;
    std::span<const uint8_t> stream = idat.front();
    if (idat.size() > 1) {
        for (std::span<const uint8_t> chunk : idat)
            joined.insert(joined.end(), chunk.begin(), chunk.end());
        stream = joined;
    }
    const size_t pixelBytes = colour == ColourRgba ? 4 : 3;
    const size_t rowBytes = size_t{width} * pixelBytes;
    const size_t stride = 1 + rowBytes;
    const size_t pitch = size_t{width} * 4;
    // Every row with its filter byte before it is inflated in one go into the buffer the picture then
    // keeps: the rows are unfiltered and moved into place there, so no second copy is ever held.
    const size_t streamBytes = size_t{height} * stride;
    if (streamBytes / MaxInflateRatio > stream.size())
        return std::nullopt;
    std::vector<uint8_t> buffer(std::max(streamBytes, size_t{height} * pitch));
    uint8_t* data = buffer.data();
    if (!Inflate(stream, data, streamBytes))
        return std::nullopt;
    if (colour == ColourRgba) {
        // A row moves down by its row number plus one: the row above it, already in place, lies wholly
        // before it, so it is still there to unfilter against.
        for (size_t row = 0; row < height; ++row) {
            uint8_t* source = data + row * stride + 1;
            const uint8_t* previous = row > 0 ? data + (row - 1) * pitch : nullptr;
            if (!Unfilter(source[-1], source, previous, rowBytes, pixelBytes))
                return std::nullopt;
            std::memmove(data + row * pitch, source, rowBytes);
        }
    } else {
        for (size_t row = 0; row < height; ++row) {
            uint8_t* source = data + row * stride + 1;
            if (!Unfilter(source[-1], source, row > 0 ? source - stride : nullptr, rowBytes, pixelBytes))
                return std::nullopt;
        }
        // Widened to four bytes a pixel from the last pixel back: each lands at or after where it was
        // read from, past every pixel still to be read.
        for (size_t row = height; row-- > 0;) {
            const uint8_t* source = data + row * stride + 1;
            uint8_t* out = data + row * pitch;
            for (size_t x = width; x-- > 0;) {
                const uint8_t red = source[3 * x];
                const uint8_t green = source[3 * x + 1];
                const uint8_t blue = source[3 * x + 2];
                out[4 * x] = red;
                out[4 * x + 1] = green;
                out[4 * x + 2] = blue;
                out[4 * x + 3] = 255;
            }
        }
    }
    return Image::Adopt(static_cast<int>(width), static_cast<int>(height), std::move(buffer));
}

}  // namespace engine

/*
 * Wraps the engine's gzip routines for text and adds a separate buffered stream copy.
 */
#include "core/util/StringZip.h"

#include <array>

#include "engine/text/Gzip.h"

std::vector<uint8_t> StringZip::Zip(std::string_view text) {
    return engine::Gzip::CompressText(text);
}

StringUnzipResult StringZip::Unzip(std::span<const uint8_t> bytes) {
    engine::GzipTextResult result = engine::Gzip::DecompressText(bytes);
    // A failure without a message gets a general one, so `error` is not left empty.
    if (!result.Ok())
        return {std::nullopt, result.error.empty() ? "not a gzip stream" : result.error};
    return {std::move(result.text), {}};
}

void StringZip::CopyTo(std::istream& source, std::ostream& destination) {
    std::array<char, CopyBufferSize> buffer{};
    while (source) {
        source.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last, partial read sets the stream's fail state yet still delivers bytes, so the
        // count decides: 5000 bytes are written as 4096 and then 904.
        const std::streamsize read = source.gcount();
        if (read <= 0)
            break;
        destination.write(buffer.data(), read);
    }
}

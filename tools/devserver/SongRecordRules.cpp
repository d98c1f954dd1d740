#include "tools/devserver/SongRecordRules.h"

#include <cstdint>
#include <span>

#include "engine/text/Gzip.h"
#include "songs/SongLibRecord.h"

std::optional<std::string> SongRecordRules::CheckUpload(const wire::NullableBytes& zipped) {
    if (!zipped || zipped->empty())
        return "the song records are missing";
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(zipped->data()), zipped->size());
    engine::GzipTextResult text = engine::Gzip::DecompressText(bytes, SongLibRecordJson::MaxTextBytes);
    if (!text.Ok())
        return "the song records do not unzip: " + text.error;
    const SongLibRecordJson::ReadResult read =
        SongLibRecordJson::Read(*text.text, SongLibRecordJson::Mode::Strict);
    if (read.status != SongLibRecordJson::Status::Ok)
        return "the song records are no record document" +
               (read.error.empty() ? std::string() : ": " + read.error);
    return std::nullopt;
}

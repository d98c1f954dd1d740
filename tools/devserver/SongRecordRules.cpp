#include "tools/devserver/SongRecordRules.h"

#include <cstdint>
#include <memory>
#include <span>
#include <variant>

#include "engine/text/Gzip.h"
#include "songs/SongLibRecord.h"

namespace {

// The kept document, or the reason it does not read.
std::variant<SongLibRecord, std::string> Unzipped(const wire::NullableBytes& zipped) {
    if (!zipped || zipped->empty())
        return std::string("the song records are missing");
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(zipped->data()), zipped->size());
    engine::GzipTextResult text = engine::Gzip::DecompressText(bytes, SongLibRecordJson::MaxTextBytes);
    if (!text.Ok())
        return "the song records do not unzip: " + text.error;
    SongLibRecordJson::ReadResult read = SongLibRecordJson::Read(*text.text, SongLibRecordJson::Mode::Strict);
    if (read.status != SongLibRecordJson::Status::Ok)
        return "the song records are no record document" +
               (read.error.empty() ? std::string() : ": " + read.error);
    return std::move(read.record);
}

}  // namespace

std::optional<std::string> SongRecordRules::CheckUpload(const wire::NullableBytes& zipped) {
    std::variant<SongLibRecord, std::string> read = Unzipped(zipped);
    if (std::string* why = std::get_if<std::string>(&read))
        return std::move(*why);
    return std::nullopt;
}

SongRecordRules::SongCounters SongRecordRules::CountersOf(const wire::NullableBytes& zipped) {
    const std::variant<SongLibRecord, std::string> read = Unzipped(zipped);
    const SongLibRecord* record = std::get_if<SongLibRecord>(&read);
    if (record == nullptr)
        return {};
    return SongRecordCounters::Of(record->songRecordDatas, record->HighestRating);
}

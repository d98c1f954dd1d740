#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/wire/WireCodec.h"

// Replies as a peer of our own sends them: a record's bytes with members left out (their keys
// missing, not nil) or sent as nil.
namespace reply_without {

// The member at the path ("PlayerInfoData", "PlayerHeadList") taken out of the bytes; a step into a
// list names the entry's place ("PointDatas", "0", "RewardItems").
inline wire::Bytes BytesWithout(const wire::Bytes& bytes, const std::vector<std::string>& path) {
    const auto* begin = reinterpret_cast<const uint8_t*>(bytes.data());
    nlohmann::json document = nlohmann::json::from_msgpack(begin, begin + bytes.size());
    nlohmann::json* node = &document;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        node = node->is_array() ? &node->at(std::stoul(path[i])) : &node->at(path[i]);
    if (path.empty() || node->erase(path.back()) != 1)
        throw std::invalid_argument("the record has no such member");
    const std::vector<uint8_t> written = nlohmann::json::to_msgpack(document);
    const auto* out = reinterpret_cast<const std::byte*>(written.data());
    return wire::Bytes(out, out + written.size());
}

// The member at the path, or the entry a step names, sent as nil (its key still there).
inline wire::Bytes BytesWithNil(const wire::Bytes& bytes, const std::vector<std::string>& path) {
    const auto* begin = reinterpret_cast<const uint8_t*>(bytes.data());
    nlohmann::json document = nlohmann::json::from_msgpack(begin, begin + bytes.size());
    nlohmann::json* node = &document;
    for (const std::string& step : path)
        node = node->is_array() ? &node->at(std::stoul(step)) : &node->at(step);
    if (path.empty())
        throw std::invalid_argument("the record itself is not a member");
    *node = nullptr;
    const std::vector<uint8_t> written = nlohmann::json::to_msgpack(document);
    const auto* out = reinterpret_cast<const std::byte*>(written.data());
    return wire::Bytes(out, out + written.size());
}

// The record read back from its bytes with the member at the path left out.
template <class Record>
Record Without(const Record& record, const std::vector<std::string>& path) {
    const wire::Bytes bytes = BytesWithout(wire::Encode(record), path);
    wire::DecodeResult<Record> read = wire::Decode<Record>(bytes);
    if (!read)
        throw std::runtime_error("the record does not read without the member: " + read.error);
    return std::move(*read.value);
}

}  // namespace reply_without

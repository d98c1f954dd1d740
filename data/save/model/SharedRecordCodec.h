#pragma once

#include <memory>

#include "engine/text/JsonCodec.h"

namespace engine {

// A record held by shared ownership (the profile the save shares with the device-local profile):
// written as the record itself, null when absent; reading fills a fresh record.
template <typename T>
struct JsonCodec<std::shared_ptr<T>> {
    static OrderedJson Write(const std::shared_ptr<T>& value) {
        return value ? JsonCodec<T>::Write(*value) : OrderedJson(nullptr);
    }
    static void Read(const OrderedJson& json, std::shared_ptr<T>& value, JsonReadContext& context) {
        if (json.is_null()) {
            return;
        }
        auto read = std::make_shared<T>();
        JsonCodec<T>::Read(json, *read, context);
        value = std::move(read);
    }
    static void Stream(JsonWriter& writer, const std::shared_ptr<T>& value) {
        if (value) {
            JsonCodec<T>::Stream(writer, *value);
        } else {
            writer.Null();
        }
    }
    static void Parse(JsonReader& reader, std::shared_ptr<T>& value, JsonReadContext& context) {
        switch (reader.Peek()) {
            case JsonReader::Kind::Null:
                reader.ReadNull();
                return;
            case JsonReader::Kind::Fault:
                return;
            default: {
                auto read = std::make_shared<T>();
                JsonCodec<T>::Parse(reader, *read, context);
                value = std::move(read);
                return;
            }
        }
    }
};

}  // namespace engine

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
};

}  // namespace engine

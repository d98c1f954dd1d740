#pragma once

#include <optional>
#include <string>
#include <utility>

// What a chart text reader gives: the sections, or nothing with the reason (never a part of them).
template <typename T>
struct ChartRead {
    std::optional<T> value;
    std::string error;

    static ChartRead Of(T read) { return ChartRead{std::move(read), {}}; }
    static ChartRead Failed(std::string why) { return ChartRead{std::nullopt, std::move(why)}; }

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
};

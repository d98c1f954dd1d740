#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/wire/WireTypes.h"

// Reading the server's nullable shapes: absent text reads "", an absent list or dictionary reads
// as empty and an absent entry is skipped.
namespace wire_reading {

inline std::string Text(const wire::NullableString& text) {
    return text.value_or(std::string());
}

// Each present entry of a nullable dictionary converted, in the server's order, handed to
// store(text key, local record); entries that convert to nothing are skipped.
template <class T, class Convert, class Store>
void ForEachConverted(const wire::NullableDictionary<std::optional<T>>& dictionary, Convert convert,
                      Store store) {
    if (!dictionary)
        return;
    for (const auto& [key, element] : *dictionary) {
        if (auto converted = convert(element))
            store(key, std::move(*converted));
    }
}

// Each present entry of a nullable dictionary, in the server's order: visit(text key, entry), the
// entry an optional that holds a record.
template <class T, class Visit>
void ForEachPresent(const wire::NullableDictionary<std::optional<T>>& dictionary, Visit visit) {
    if (!dictionary)
        return;
    for (const auto& [key, element] : *dictionary) {
        if (element)
            visit(key, element);
    }
}

// The same for a nullable list, in order: store(local record).
template <class T, class Convert, class Store>
void ForEachConverted(const wire::NullableList<std::optional<T>>& list, Convert convert, Store store) {
    if (!list)
        return;
    for (const std::optional<T>& element : *list) {
        if (auto converted = convert(element))
            store(std::move(*converted));
    }
}

// The entry under the key when it is present and not nil, else null.
template <class T>
const std::optional<T>* FindPresent(const wire::NullableDictionary<std::optional<T>>& dictionary,
                                    const std::string& key) {
    if (!dictionary)
        return nullptr;
    const std::optional<T>* found = dictionary->Find(key);
    return found != nullptr && *found ? found : nullptr;
}

template <class T>
std::vector<T> Values(const wire::NullableList<T>& list) {
    return list ? *list : std::vector<T>{};
}

inline std::vector<std::string> Texts(const wire::NullableList<wire::NullableString>& list) {
    std::vector<std::string> texts;
    if (!list)
        return texts;
    texts.reserve(list->size());
    for (const wire::NullableString& text : *list) {
        if (text)
            texts.push_back(*text);
    }
    return texts;
}

}  // namespace wire_reading

#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The members of a JSON object as texts, found without reading their values, so that a store of
// independent entries can read each one alone and drop only those that do not read.
class JsonObjectMembers {
public:
    struct Member {
        // The key as written, quotes and escapes included.
        std::string_view key;
        // The value's text, white space around it removed.
        std::string_view value;
    };

    // Nothing when the text is not one object of keys and values (strings, brackets and commas
    // in their places); the keys and values themselves are not checked.
    static std::optional<std::vector<Member>> Split(std::string_view text);
};

}  // namespace engine

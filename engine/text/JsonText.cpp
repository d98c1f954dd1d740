/*
 * Turns JSON text into a tree and back, with size and depth checks ahead of the parser. Parse
 * tests the length, then lets NestingDepth scan the brackets, and builds the tree only if both
 * pass. Parser exceptions are caught there and become an empty result with a message.
 */
#include "engine/text/JsonText.h"

namespace engine {

// Counts brackets without matching their kinds or checking the syntax, which is left to the
// parser. With a limit of 2, "[[[[" returns 3 at the third bracket.
size_t JsonText::NestingDepth(std::string_view text, size_t limit) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string and brackets
                // after it stay uncounted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit) {
                        return deepest;
                    }
                }
                break;
            case ']':
            case '}':
                // A stray closing bracket must not wrap the unsigned depth below zero.
                if (depth > 0) {
                    --depth;
                }
                break;
            default:
                break;
        }
    }
    return deepest;
}

std::optional<OrderedJson> JsonText::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<OrderedJson> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    if (text.size() > MaxTextBytes) {
        return fail("the text is longer than " + std::to_string(MaxTextBytes) + " bytes");
    }
    if (NestingDepth(text) > MaxDepth) {
        return fail("arrays and objects are nested deeper than " + std::to_string(MaxDepth) + " levels");
    }
    try {
        return OrderedJson::parse(text.begin(), text.end());
    } catch (const std::exception& exception) {
        if (error != nullptr) {
            *error = exception.what();
        }
        return std::nullopt;
    }
}

std::string JsonText::Dump(const OrderedJson& json, JsonStyle style) {
    // An indent of -1 makes dump write everything on one line.
    const int indent = style == JsonStyle::Indented ? 2 : -1;
    return json.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

// Form feed and vertical tab count as blank here, although JSON does not treat them as white
// space.
bool JsonText::IsBlankOrNull(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return true;
    }
    const size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1) == "null";
}

}  // namespace engine

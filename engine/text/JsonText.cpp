#include "engine/text/JsonText.h"

namespace engine {

std::optional<OrderedJson> JsonText::Parse(std::string_view text, std::string* error) {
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
    const int indent = style == JsonStyle::Indented ? 2 : -1;
    return json.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

bool JsonText::IsBlankOrNull(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return true;
    }
    const size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1) == "null";
}

}  // namespace engine

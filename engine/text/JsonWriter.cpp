/*
 * Builds JSON text by appending to one string, keeping only the depth and two flags instead of a
 * stack of containers. Each value and key first passes through NextItem, which decides whether a
 * comma, a line break and indentation are due. Key sets afterKey_ so that its value follows on the
 * same line, and Close restores the state of the enclosing container. The order of calls is not
 * checked, so unbalanced Begin and End calls give broken text.
 */
#include "engine/text/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/text/Hex.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Bytes of a string that are written as they are: printable ASCII but the quote and the backslash.
constexpr bool IsPlain(unsigned char c) {
    // DEL (0x7f) passes as well and is copied unescaped.
    return c >= 0x20 && c != '"' && c != '\\' && c < 0x80;
}

}  // namespace

JsonWriter::JsonWriter(JsonStyle style, size_t expectedBytes) : indented_(style == JsonStyle::Indented) {
    out_.reserve(expectedBytes);
}

// Two spaces per level, appended in blocks of at most Spaces.size(), so any depth works without
// building a temporary string.
void JsonWriter::Indent() {
    static constexpr std::string_view Spaces =
        "                                                                ";
    size_t width = depth_ * 2;
    while (width > 0) {
        const size_t step = width < Spaces.size() ? width : Spaces.size();
        out_.append(Spaces.data(), step);
        width -= step;
    }
}

void JsonWriter::NextItem() {
    // The key has already written the separator for this member, so its value only clears the
    // flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A top-level value has nothing before it, neither a comma nor a line break.
    if (depth_ == 0)
        return;
    if (!empty_)
        out_ += ',';
    empty_ = false;
    if (indented_) {
        out_ += '\n';
        Indent();
    }
}

// The depth drops first, so the bracket lines up with the line that opened the container. An empty
// container gets no line break and comes out as {} or [].
void JsonWriter::Close(char bracket) {
    --depth_;
    if (!empty_ && indented_) {
        out_ += '\n';
        Indent();
    }
    out_ += bracket;
    // The closed container counts as an item of its parent, so whatever follows there needs a
    // comma.
    empty_ = false;
}

void JsonWriter::Null() {
    NextItem();
    out_.append("null", 4);
}

void JsonWriter::Bool(bool value) {
    NextItem();
    if (value)
        out_.append("true", 4);
    else
        out_.append("false", 5);
}

void JsonWriter::Integer(int64_t value) {
    NextItem();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, static_cast<size_t>(end - buffer));
}

void JsonWriter::Unsigned(uint64_t value) {
    NextItem();
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, static_cast<size_t>(end - buffer));
}

void JsonWriter::Double(double value) {
    NextItem();
    if (!std::isfinite(value)) {
        out_.append("null", 4);
        return;
    }
    // nlohmann-json's own shortest form (Grisu2 with its exponent rules), so the digits match its dump.
    char buffer[64];
    // The function returns the end of the digits and writes no terminating NUL, so the length
    // comes from the pointer. Whole values keep a fraction: 1 is written as 1.0, which reads back
    // as a double.
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, static_cast<size_t>(end - buffer));
}

void JsonWriter::String(std::string_view value) {
    NextItem();
    QuotedText(value);
}

void JsonWriter::Key(std::string_view name) {
    NextItem();
    QuotedText(name);
    if (indented_)
        out_.append(": ", 2);
    else
        out_ += ':';
    afterKey_ = true;
}

void JsonWriter::BeginObject() {
    NextItem();
    out_ += '{';
    ++depth_;
    // Set only after NextItem, which clears the flag on behalf of the parent container.
    empty_ = true;
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::BeginArray() {
    NextItem();
    out_ += '[';
    ++depth_;
    empty_ = true;
}

void JsonWriter::EndArray() {
    Close(']');
}

// Copies runs of plain bytes in one go: plainFrom marks the start of the run not yet written, and
// any other byte flushes it first. For a"b, the a is flushed, \" is appended, and b is written
// after the loop.
void JsonWriter::QuotedText(std::string_view text) {
    out_ += '"';
    size_t plainFrom = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsPlain(c)) {
            ++i;
            continue;
        }
        out_.append(text.data() + plainFrom, i - plainFrom);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text.data() + i, text.data() + text.size());
            if (length == 0) {
                // Ill-formed UTF-8: nlohmann-json's replacement rules, through nlohmann-json itself.
                const std::string dumped =
                    nlohmann::json(std::string(text.substr(i)))
                        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                // The library has quoted and escaped the whole remainder. Its opening quote is
                // dropped because one is already written, and its closing quote is kept, which is
                // why the method returns here.
                out_.append(dumped, 1, dumped.size() - 1);
                return;
            }
            out_.append(text.data() + i, length);
            i += length;
        } else {
            switch (c) {
                case '"':
                    out_.append("\\\"", 2);
                    break;
                case '\\':
                    out_.append("\\\\", 2);
                    break;
                case '\b':
                    out_.append("\\b", 2);
                    break;
                case '\f':
                    out_.append("\\f", 2);
                    break;
                case '\n':
                    out_.append("\\n", 2);
                    break;
                case '\r':
                    out_.append("\\r", 2);
                    break;
                case '\t':
                    out_.append("\\t", 2);
                    break;
                default: {
                    const unsigned code = c;
                    const char escaped[6] = {'\\', 'u', '0', '0', Hex::Digit(code >> 4), Hex::Digit(code)};
                    out_.append(escaped, 6);
                    break;
                }
            }
            ++i;
        }
        plainFrom = i;
    }
    out_.append(text.data() + plainFrom, text.size() - plainFrom);
    out_ += '"';
}

// Moves the text out, so call it once, after the last value is complete.
std::string JsonWriter::Take() {
    return std::move(out_);
}

}  // namespace engine

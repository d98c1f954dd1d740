#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class JsonStyle { Indented, Compact };

// Writes JSON text as it goes, with no tree in between: the same bytes as nlohmann-json's dump of the
// equal tree (two-space indentation or compact, "key": value, floats in its shortest round-trip form,
// invalid UTF-8 in strings replaced by U+FFFD). The caller nests the calls properly.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = JsonStyle::Indented, size_t expectedBytes = 0);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    // Non-finite numbers are written as null.
    void Double(double value);
    void String(std::string_view value);

    void BeginObject();
    // Starts a member: its name, then exactly one value.
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    std::string Take();

private:
    // Before a member or an element: the separator and the indentation.
    void NextItem();
    void Close(char bracket);
    void Indent();
    void QuotedText(std::string_view text);

    std::string out_;
    bool indented_;
    // True right after an opening bracket, until the container's first item.
    bool empty_ = false;
    // True between a key and its value: the value needs no separator.
    bool afterKey_ = false;
    size_t depth_ = 0;
};

}  // namespace engine

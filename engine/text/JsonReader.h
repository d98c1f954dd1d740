#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A pull reader of JSON text for the record codecs: the caller asks for the value it expects next, and
// the reader checks the text as it goes. It accepts exactly the texts nlohmann-json's parser accepts
// (a leading UTF-8 byte-order mark, the four white-space characters, well-formed UTF-8 in strings,
// numbers whose value is finite) and reads numbers to the same values. It stops at the first fault or
// when the caller gives the document up (Abandon); from then on every read gives nothing.
class JsonReader {
public:
    enum class Kind { Null, Boolean, Number, String, Object, Array, Fault };

    // A number as nlohmann-json keeps it: a signed or an unsigned integer when the text has no
    // fraction and no exponent and the value fits, otherwise a double.
    struct Number {
        enum class Form { Integer, Unsigned, Float } form = Form::Integer;
        int64_t integer = 0;
        uint64_t whole = 0;
        double real = 0.0;

        double AsDouble() const;
    };

    JsonReader(std::string_view text, size_t maxDepth);

    // False after a fault or after Abandon.
    bool Good() const { return !stopped_; }
    // True when the text itself is no JSON (or nested too deep), as opposed to abandoned.
    bool Faulted() const { return faulted_; }
    // Stops reading: the document is left to another reader.
    void Abandon();

    // The kind of the next value (Fault when there is none or the text is wrong there).
    Kind Peek();
    // nlohmann-json's name of a kind ("null", "boolean", "number", "string", "object", "array").
    static const char* KindName(Kind kind);

    void ReadNull();
    bool ReadBool();
    Number ReadNumber();
    // The string's content with escapes resolved; valid until the next read.
    std::string_view ReadString();
    // Skips one whole value, checking it.
    void Skip();

    // Objects: BeginObject, then NextMember until it gives false (at the closing brace or a fault);
    // after each true one value must be read or skipped.
    void BeginObject();
    bool NextMember(std::string_view& name);
    // Arrays: BeginArray, then NextElement until false; after each true one value.
    void BeginArray();
    bool NextElement();

    // After the top-level value: only white space may follow (a NUL byte abandons the document).
    void Finish();

    // True for a view into the text itself (it stays valid), false for one into the reader's buffer.
    bool InText(std::string_view view) const { return view.data() >= begin_ && view.data() <= end_; }

private:
    void SkipSpace();
    void Fail();
    bool Enter();
    // Past the opening bracket, one level deeper.
    void Open(char bracket);
    // Past the separator before the next member or element (true), or past the closing bracket.
    bool NextItem(char closing);
    std::string_view ScanString();
    bool ScanEscape(std::string& out);
    bool ScanNumber(Number* number);
    bool Expect(std::string_view literal);

    const char* begin_;
    const char* at_;
    const char* end_;
    size_t depth_ = 0;
    size_t maxDepth_;
    bool stopped_ = false;
    bool faulted_ = false;
    // Per open container: true until its first member or element.
    bool first_ = false;
    std::string scratch_;
};

}  // namespace engine

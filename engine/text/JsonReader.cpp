/*
 * Reads JSON by moving one cursor, at_, forward over the caller's buffer, which is not copied and
 * has to outlive the reader. Peek looks at the first character of the next value; the read and
 * scan methods check that value and step past it. NextItem handles commas and closing brackets for
 * objects and arrays alike, using depth_ and first_. Fail and Abandon both set stopped_ and move
 * at_ to end_, so later reads give defaults and container loops end by themselves. A default such
 * as 0, false or an empty string therefore proves nothing until Good() has been checked.
 */
#include "engine/text/JsonReader.h"

#include "engine/text/Hex.h"
#include "engine/text/Utf8.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Encodes one code point as one to four bytes: the lead byte carries the length mark and the top
// bits, and each further byte carries six bits. For 0xe9 the second branch gives 0xc0 | 3 = 0xc3
// and 0x80 | 0x29 = 0xa9. Surrogates are not checked here; ScanEscape has refused or combined them
// before the call.
void AppendUtf8(std::string& out, uint32_t codepoint) {
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
        out += static_cast<char>(0xc0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3f));
    } else if (codepoint < 0x10000) {
        out += static_cast<char>(0xe0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codepoint & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (codepoint >> 18));
        out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codepoint & 0x3f));
    }
}

}  // namespace

// Only the field that form names holds the value; the others keep their zeros. Integers beyond
// 2^53 may be rounded, for example 9007199254740993 becomes 9007199254740992.
double JsonReader::Number::AsDouble() const {
    switch (form) {
        case Form::Integer:
            return static_cast<double>(integer);
        case Form::Unsigned:
            return static_cast<double>(whole);
        case Form::Float:
            return real;
    }
    return real;
}

JsonReader::JsonReader(std::string_view text, size_t maxDepth)
    : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {
    // nlohmann-json skips a byte-order mark at the very start, and refuses a broken one.
    if (at_ < end_ && static_cast<unsigned char>(*at_) == 0xef) {
        // No JSON value starts with 0xef, so a partial mark can be refused at once. The reader may
        // thus already be stopped when the constructor returns.
        if (end_ - at_ >= 3 && static_cast<unsigned char>(at_[1]) == 0xbb &&
            static_cast<unsigned char>(at_[2]) == 0xbf) {
            at_ += 3;
        } else {
            Fail();
        }
    }
}

// Only the first stop decides the outcome: after Abandon, or after an earlier fault, faulted_
// stays as it was. The test must therefore come before stopped_ is set.
void JsonReader::Fail() {
    if (!stopped_)
        faulted_ = true;
    stopped_ = true;
    at_ = end_;
}

// Leaves faulted_ alone, which is how callers tell a document that was given up from one that is
// malformed.
void JsonReader::Abandon() {
    stopped_ = true;
    at_ = end_;
}

const char* JsonReader::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "boolean";
        case Kind::Number:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Object:
            return "object";
        case Kind::Array:
            return "array";
        case Kind::Fault:
            break;
    }
    return "discarded";
}

void JsonReader::SkipSpace() {
    while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
        ++at_;
}

// Consumes nothing but white space and judges by one character, so "nul" still gives Kind::Null
// and the fault appears only in ReadNull. Calling it repeatedly gives the same answer.
JsonReader::Kind JsonReader::Peek() {
    SkipSpace();
    if (at_ == end_) {
        Fail();
        return Kind::Fault;
    }
    switch (*at_) {
        case 'n':
            return Kind::Null;
        case 't':
        case 'f':
            return Kind::Boolean;
        case '"':
            return Kind::String;
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return Kind::Number;
        default:
            Fail();
            return Kind::Fault;
    }
}

// The length is compared first so that the view never reaches past end_. What follows the literal
// is not examined: in "nullx" the x is left for the next NextItem or Finish to refuse.
bool JsonReader::Expect(std::string_view literal) {
    if (static_cast<size_t>(end_ - at_) < literal.size() ||
        std::string_view(at_, literal.size()) != literal) {
        Fail();
        return false;
    }
    at_ += literal.size();
    return true;
}

void JsonReader::ReadNull() {
    SkipSpace();
    Expect("null");
}

bool JsonReader::ReadBool() {
    SkipSpace();
    if (at_ < end_ && *at_ == 't')
        return Expect("true");
    // Whatever does not start with 't' is measured against "false", so a wrong character faults
    // here. The result is false in that case too.
    Expect("false");
    return false;
}

JsonReader::Number JsonReader::ReadNumber() {
    SkipSpace();
    Number number;
    // On a fault the number keeps its initial state, an Integer of 0.
    ScanNumber(&number);
    return number;
}

// The grammar -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, read to the value nlohmann-json gives:
// strtoll/strtoull for integers that fit, otherwise the correctly rounded double, and a fault for a
// double that overflows.
bool JsonReader::ScanNumber(Number* number) {
    // at_ stays on the first character until the whole number has matched. A null `number` means
    // the caller, Skip, wants the checks without the value.
    const char* start = at_;
    const char* p = at_;
    const bool negative = p < end_ && *p == '-';
    if (negative)
        ++p;
    if (p == end_ || !IsDigit(*p)) {
        Fail();
        return false;
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    // A leading zero ends the integer part. In "01" the number read is 0, and the 1 left behind
    // faults at the next separator check or in Finish.
    if (*p == '0') {
        ++p;
    } else {
        while (p < end_ && IsDigit(*p)) {
            const auto digit = static_cast<uint64_t>(*p - '0');
            // Tests before multiplying, so magnitude never wraps. With 1844674407370955161 read so
            // far, a further 5 gives exactly the largest uint64_t, while a 6 sets overflow. The
            // flag is never cleared, so magnitude no longer matters once it is set, but the loop
            // still has to find the end of the digits.
            if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10)
                overflow = true;
            else
                magnitude = magnitude * 10 + digit;
            ++p;
        }
    }
    bool isFloat = false;
    if (p < end_ && *p == '.') {
        ++p;
        if (p == end_ || !IsDigit(*p)) {
            Fail();
            return false;
        }
        while (p < end_ && IsDigit(*p))
            ++p;
        // The form follows the spelling, not the value: "1.0" and "1e2" become doubles although
        // they are whole numbers.
        isFloat = true;
    }
    if (p < end_ && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end_ && (*p == '+' || *p == '-'))
            ++p;
        if (p == end_ || !IsDigit(*p)) {
            Fail();
            return false;
        }
        while (p < end_ && IsDigit(*p))
            ++p;
        isFloat = true;
    }
    at_ = p;
    if (!isFloat && !overflow) {
        if (!negative) {
            if (number != nullptr) {
                number->form = Number::Form::Unsigned;
                number->whole = magnitude;
            }
            return true;
        }
        // Negative integers fit down to -2^63. That magnitude is one more than int64_t can hold as
        // a positive value, so it is mapped to min() directly instead of being cast and negated.
        // Anything lower, such as -9223372036854775809, goes on to the conversion to double.
        if (magnitude <= uint64_t{1} << 63) {
            if (number != nullptr) {
                number->form = Number::Form::Integer;
                number->integer = magnitude == uint64_t{1} << 63 ? std::numeric_limits<int64_t>::min()
                                                                 : -static_cast<int64_t>(magnitude);
            }
            return true;
        }
    }
    // Reached by fractions, exponents and integers too large for 64 bits. The range from start to
    // p includes the minus sign, and from_chars has to consume all of it.
    double value = 0.0;
    const auto result = std::from_chars(start, p, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow or underflow: strtod tells them apart the way nlohmann-json sees them.
        const std::string text(start, p);
        // strtod needs a terminating NUL, which the text view does not promise, hence the copy.
        // For "1e400" it gives infinity, refused just below; for "1e-400" it gives a finite result
        // at or next to zero, which is accepted.
        value = std::strtod(text.c_str(), nullptr);
    } else if (result.ec != std::errc() || result.ptr != p) {
        Fail();
        return false;
    }
    if (!std::isfinite(value)) {
        Fail();
        return false;
    }
    if (number != nullptr) {
        number->form = Number::Form::Float;
        number->real = value;
    }
    return true;
}

std::string_view JsonReader::ReadString() {
    SkipSpace();
    return ScanString();
}

// Returns the content without its quotes, either as a view into the text or as a view of scratch_.
// An empty view can mean "" as well as a fault, so callers must look at stopped_ to tell them
// apart.
std::string_view JsonReader::ScanString() {
    if (at_ == end_ || *at_ != '"') {
        Fail();
        return {};
    }
    ++at_;
    const char* start = at_;
    // The common case: no escape, the view points into the text.
    while (at_ < end_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            const std::string_view text(start, static_cast<size_t>(at_ - start));
            ++at_;
            return text;
        }
        if (c == '\\')
            break;
        // JSON allows control characters in strings only in escaped form, so a raw newline or tab
        // is a fault.
        if (c < 0x20) {
            Fail();
            return {};
        }
        if (c < 0x80) {
            ++at_;
            continue;
        }
        // A length of 0 marks a malformed sequence. Otherwise the whole sequence is stepped over,
        // so its later bytes are never tested as characters of their own.
        const size_t length = Utf8SequenceLength(at_, end_);
        if (length == 0) {
            Fail();
            return {};
        }
        at_ += length;
    }
    if (at_ == end_) {
        Fail();
        return {};
    }
    // At the first backslash the part already checked is copied and the rest is built behind it:
    // for ab\ncd, "ab" is copied here and the newline and "cd" are added in the loop. This
    // overwrites what an earlier escaped string, a member name included, left in scratch_.
    scratch_.assign(start, at_);
    while (at_ < end_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            ++at_;
            return scratch_;
        }
        if (c == '\\') {
            if (!ScanEscape(scratch_))
                return {};
            continue;
        }
        if (c < 0x20) {
            Fail();
            return {};
        }
        if (c < 0x80) {
            scratch_ += static_cast<char>(c);
            ++at_;
            continue;
        }
        const size_t length = Utf8SequenceLength(at_, end_);
        if (length == 0) {
            Fail();
            return {};
        }
        scratch_.append(at_, length);
        at_ += length;
    }
    Fail();
    return {};
}

bool JsonReader::ScanEscape(std::string& out) {
    // at_ is on the backslash.
    if (end_ - at_ < 2) {
        Fail();
        return false;
    }
    const char kind = at_[1];
    at_ += 2;
    switch (kind) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            Fail();
            return false;
    }
    // Reads exactly four hex digits and moves at_ only when all four are good. "00e9" builds up as
    // 0, 0, 14, 14 * 16 + 9 = 233.
    const auto hex4 = [this](uint32_t& value) {
        if (end_ - at_ < 4) {
            Fail();
            return false;
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = Hex::DigitValue(at_[i]);
            if (digit < 0) {
                Fail();
                return false;
            }
            value = value * 16 + static_cast<uint32_t>(digit);
        }
        at_ += 4;
        return true;
    };
    uint32_t codepoint = 0;
    if (!hex4(codepoint))
        return false;
    // A low surrogate is valid only as the second half of a pair, which is consumed further down,
    // so one met here stands alone.
    if (codepoint >= 0xdc00 && codepoint <= 0xdfff) {
        Fail();
        return false;
    }
    if (codepoint >= 0xd800 && codepoint <= 0xdbff) {
        // A high surrogate must be followed by an escaped low one.
        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') {
            Fail();
            return false;
        }
        at_ += 2;
        uint32_t low = 0;
        if (!hex4(low))
            return false;
        if (low < 0xdc00 || low > 0xdfff) {
            Fail();
            return false;
        }
        codepoint = 0x10000 + ((codepoint - 0xd800) << 10) + (low - 0xdc00);
    }
    AppendUtf8(out, codepoint);
    return true;
}

// With a maxDepth_ of 2, the third bracket of "[[[" faults. This limit also bounds the recursion
// in Skip.
bool JsonReader::Enter() {
    if (++depth_ > maxDepth_) {
        Fail();
        return false;
    }
    first_ = true;
    return true;
}

void JsonReader::Open(char bracket) {
    SkipSpace();
    if (at_ == end_ || *at_ != bracket) {
        Fail();
        return;
    }
    ++at_;
    Enter();
}

void JsonReader::BeginObject() {
    Open('{');
}

// The closing bracket is accepted before any comma is looked for, which makes "[]" valid. A comma
// only leads to true, so in "[1,]" the fault comes from the next read, which finds ']' where a
// value should start.
bool JsonReader::NextItem(char closing) {
    if (stopped_)
        return false;
    SkipSpace();
    if (at_ == end_) {
        Fail();
        return false;
    }
    if (*at_ == closing) {
        ++at_;
        --depth_;
        // One flag serves all levels: the container just closed was itself an item of its parent,
        // so the parent's next item needs a comma.
        first_ = false;
        return false;
    }
    if (!first_) {
        if (*at_ != ',') {
            Fail();
            return false;
        }
        ++at_;
    }
    first_ = false;
    return true;
}

// The name may lie in scratch_, so a caller that needs it after reading the value must copy it
// unless InText says it points into the text. Repeated names are passed on without a report.
bool JsonReader::NextMember(std::string_view& name) {
    if (!NextItem('}'))
        return false;
    SkipSpace();
    name = ScanString();
    // Tests stopped_ rather than an empty name, because "" is a valid member name.
    if (stopped_)
        return false;
    SkipSpace();
    if (at_ == end_ || *at_ != ':') {
        Fail();
        return false;
    }
    ++at_;
    return true;
}

void JsonReader::BeginArray() {
    Open('[');
}

bool JsonReader::NextElement() {
    return NextItem(']');
}

// Containers recurse once per level. After a fault inside, NextMember and NextElement give false,
// so every level unwinds without further checks.
void JsonReader::Skip() {
    switch (Peek()) {
        case Kind::Null:
            ReadNull();
            return;
        case Kind::Boolean:
            ReadBool();
            return;
        case Kind::Number:
            ScanNumber(nullptr);
            return;
        case Kind::String:
            ScanString();
            return;
        case Kind::Object: {
            BeginObject();
            std::string_view name;
            while (NextMember(name))
                Skip();
            return;
        }
        case Kind::Array:
            BeginArray();
            while (NextElement())
                Skip();
            return;
        case Kind::Fault:
            return;
    }
}

void JsonReader::Finish() {
    SkipSpace();
    if (at_ == end_)
        return;
    // nlohmann-json ends the text at a NUL byte; what follows still counts for its depth check, so the
    // tree reader has the last word.
    if (*at_ == '\0') {
        // Leaves Good() false and Faulted() false, which ReadStreaming reports as Abandoned.
        Abandon();
        return;
    }
    Fail();
}

}  // namespace engine

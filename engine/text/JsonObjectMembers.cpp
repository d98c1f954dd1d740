#include "engine/text/JsonObjectMembers.h"

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return text_[at_]; }
    size_t At() const { return at_; }
    std::string_view Between(size_t from, size_t to) const { return text_.substr(from, to - from); }

    void SkipSpace() {
        while (!AtEnd() && IsSpace(Peek()))
            ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (AtEnd() || Peek() != c)
            return false;
        ++at_;
        return true;
    }
    // From an opening quote past its closing one; false when the text ends first.
    bool SkipString() {
        ++at_;
        while (!AtEnd()) {
            const char c = text_[at_++];
            if (c == '\\') {
                if (AtEnd())
                    return false;
                ++at_;
            } else if (c == '"') {
                return true;
            }
        }
        return false;
    }
    // To the comma or brace that ends a member's value at the object's own level.
    bool SkipValue() {
        size_t depth = 0;
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '"') {
                if (!SkipString())
                    return false;
                continue;
            }
            if (depth == 0 && (c == ',' || c == '}'))
                return true;
            if (c == '[' || c == '{')
                ++depth;
            else if ((c == ']' || c == '}') && depth > 0)
                --depth;
            ++at_;
        }
        return false;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::vector<JsonObjectMembers::Member>> JsonObjectMembers::Split(std::string_view text) {
    Scanner scan(text);
    if (!scan.Take('{'))
        return std::nullopt;
    std::vector<Member> members;
    scan.SkipSpace();
    bool closed = !scan.AtEnd() && scan.Peek() == '}' && scan.Take('}');
    while (!closed) {
        scan.SkipSpace();
        if (scan.AtEnd() || scan.Peek() != '"')
            return std::nullopt;
        const size_t keyStart = scan.At();
        if (!scan.SkipString())
            return std::nullopt;
        const std::string_view key = scan.Between(keyStart, scan.At());
        if (!scan.Take(':'))
            return std::nullopt;
        scan.SkipSpace();
        const size_t valueStart = scan.At();
        if (!scan.SkipValue())
            return std::nullopt;
        const std::string_view value = TrimEnd(scan.Between(valueStart, scan.At()));
        if (value.empty())
            return std::nullopt;
        members.push_back({key, value});
        if (scan.Take('}'))
            closed = true;
        else if (!scan.Take(','))
            return std::nullopt;
    }
    scan.SkipSpace();
    if (!scan.AtEnd())
        return std::nullopt;
    return members;
}

}  // namespace engine

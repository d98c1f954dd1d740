#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonReadOptions {
    // Match member names without regard to ASCII case (hand-edited layout documents).
    bool caseInsensitiveMembers = false;
};

// What a read carries along: the options, where it is in the document, and the members that
// did not fit their field (each kept its default).
class JsonReadContext {
public:
    explicit JsonReadContext(JsonReadOptions options = {}) : options_(options) {}

    const JsonReadOptions& Options() const { return options_; }
    const std::vector<std::string>& Problems() const { return problems_; }

    void Report(std::string_view problem) {
        std::string line = path_.empty() ? std::string("$") : path_;
        line += ": ";
        line.append(problem);
        problems_.push_back(std::move(line));
    }

    // Enters a member or element for the paths of reports; leaves when the scope ends.
    class Scope {
    public:
        Scope(JsonReadContext& context, std::string_view member)
            : context_(context), length_(context.path_.size()) {
            if (!context.path_.empty()) {
                context.path_ += '.';
            }
            context.path_.append(member);
        }
        Scope(JsonReadContext& context, size_t element) : context_(context), length_(context.path_.size()) {
            context.path_ += '[';
            context.path_.append(std::to_string(element));
            context.path_ += ']';
        }
        ~Scope() { context_.path_.resize(length_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& context_;
        size_t length_;
    };

    Scope Member(std::string_view name) { return Scope(*this, name); }
    Scope Element(size_t index) { return Scope(*this, index); }

private:
    JsonReadOptions options_;
    std::string path_;
    std::vector<std::string> problems_;
};

}  // namespace engine

#pragma once

#include <cstddef>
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
    size_t ProblemCount() const { return problems_.size(); }

    // The report's path ("$" at the top, then "a.b[2].c") is spelled out only when something is reported.
    void Report(std::string_view problem) {
        std::string line = Path();
        line += ": ";
        line.append(problem);
        problems_.push_back(std::move(line));
    }

    // Enters a member or element for the paths of reports; leaves when the scope ends. A member's
    // name must outlive the scope.
    class Scope {
    public:
        Scope(JsonReadContext& context, std::string_view member) : context_(context) {
            context.path_.push_back({member, 0, false});
        }
        Scope(JsonReadContext& context, size_t element) : context_(context) {
            context.path_.push_back({{}, element, true});
        }
        ~Scope() { context_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& context_;
    };

    Scope Member(std::string_view name) { return Scope(*this, name); }
    Scope Element(size_t index) { return Scope(*this, index); }

    // Puts runs of reports in the order of their keys (stable): runs[i] = {key, index of the run's first
    // report}, in the order they were made; each run lasts until the next one (the last to the end).
    void OrderProblems(const std::vector<std::pair<size_t, size_t>>& runs);

private:
    struct Step {
        std::string_view member;
        size_t element;
        bool isElement;
    };

    std::string Path() const;

    JsonReadOptions options_;
    std::vector<Step> path_;
    std::vector<std::string> problems_;
};

}  // namespace engine

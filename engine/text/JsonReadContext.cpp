#include "engine/text/JsonReadContext.h"

#include <algorithm>

namespace engine {

std::string JsonReadContext::Path() const {
    if (path_.empty())
        return "$";
    std::string path;
    for (const Step& step : path_) {
        if (step.isElement) {
            path += '[';
            path += std::to_string(step.element);
            path += ']';
        } else {
            if (!path.empty())
                path += '.';
            path.append(step.member);
        }
    }
    return path;
}

void JsonReadContext::OrderProblems(const std::vector<std::pair<size_t, size_t>>& runs) {
    if (runs.empty())
        return;
    const size_t first = runs.front().second;
    struct Run {
        size_t key;
        size_t begin;
        size_t end;
    };
    std::vector<Run> ordered;
    ordered.reserve(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const size_t end = i + 1 < runs.size() ? runs[i + 1].second : problems_.size();
        ordered.push_back({runs[i].first, runs[i].second, end});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Run& a, const Run& b) { return a.key < b.key; });
    std::vector<std::string> sorted;
    sorted.reserve(problems_.size() - first);
    for (const Run& run : ordered) {
        for (size_t i = run.begin; i < run.end; ++i)
            sorted.push_back(std::move(problems_[i]));
    }
    problems_.resize(first);
    for (std::string& problem : sorted)
        problems_.push_back(std::move(problem));
}

}  // namespace engine

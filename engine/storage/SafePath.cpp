/*
 * Builds the path from the text alone, one component at a time, and returns nothing as soon as a
 * component is refused.
 */
#include "engine/storage/SafePath.h"

namespace engine {

std::optional<std::filesystem::path> SafePath::Join(const std::filesystem::path& root,
                                                    std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\' ||
        relative.find('\0') != std::string_view::npos || relative.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    std::filesystem::path result = root;
    bool anyComponent = false;
    size_t start = 0;
    // start may equal the size: "a/" ends in an empty component, which is dropped. After the last
    // component start is one past the size, which ends the loop.
    while (start <= relative.size()) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = relative.size();
        }
        const std::string_view component = relative.substr(start, end - start);
        if (component == "..") {
            return std::nullopt;
        }
        if (!component.empty() && component != ".") {
            result /= std::string(component);
            anyComponent = true;
        }
        start = end + 1;
    }
    // A name such as "." or "./" has no real component and would otherwise give the root itself.
    if (!anyComponent) {
        return std::nullopt;
    }
    return result;
}

}  // namespace engine

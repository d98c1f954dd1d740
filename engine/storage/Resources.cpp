/*
 * Turns a resource name into a file below the content folder and reads it. Root picks the folder,
 * SafePath::Join confines the name to it, and Find tries candidates from the most exact to the
 * loosest. Both loaders go through Find, and no result is cached, so each call looks at the disk
 * again.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/storage/SafePath.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& RootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code does not throw on a system error; such a path simply counts
    // as no file.
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> FirstFileWithStem(const std::filesystem::path& wanted) {
    std::error_code error;
    std::filesystem::directory_iterator it(wanted.parent_path(), error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::filesystem::path> matches;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        const std::filesystem::path& candidate = it->path();
        // stem() drops only the last extension: "Map.v2.json" is found as "Map.v2" but not as
        // "Map".
        if (candidate.stem() == wanted.filename() && IsFile(candidate)) {
            matches.push_back(candidate);
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // Directory order is unspecified, so the smallest path is taken to make the choice repeatable.
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootOverride() = std::move(root);
}

std::filesystem::path Resources::Root() {
    if (RootOverride()) {
        return *RootOverride();
    }
    const char* fromEnvironment = std::getenv("BRIM_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
        return fromEnvironment;
    }
    return std::filesystem::current_path() / "content";
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
    const auto wanted = SafePath::Join(Root(), path);
    if (!wanted) {
        return std::nullopt;
    }
    if (IsFile(*wanted)) {
        return wanted;
    }
    for (const char* extension : {".json", ".txt"}) {
        // The extension is appended, not replaced: "Map.v2" tries "Map.v2.json", where
        // replace_extension would try "Map.json".
        std::filesystem::path candidate = wanted->string() + extension;
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return FirstFileWithStem(*wanted);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Find(path);
    return file ? TextFile::ReadText(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto file = Find(path);
    return file ? TextFile::ReadBytes(*file) : std::nullopt;
}

}  // namespace engine

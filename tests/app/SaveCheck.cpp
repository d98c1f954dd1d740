// brim_save_check FILE: exits 0 when FILE holds a whole save document (every member read), else
// prints why and exits 1. Scripted runs use it on the save they leave behind.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "data/save/store/SaveDocument.h"
#include "engine/storage/TextFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: brim_save_check FILE\n", stderr);
        return 2;
    }
    const std::filesystem::path file = argv[1];
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        std::fprintf(stderr, "%s: no save was written\n", argv[1]);
        return 1;
    }
    const std::optional<std::string> text = engine::TextFile::ReadText(file);
    if (!text || text->empty()) {
        std::fprintf(stderr, "%s: empty or unreadable\n", argv[1]);
        return 1;
    }
    const engine::JsonReadResult<SaveData> save = SaveDocument::Read(*text);
    if (!save.Ok()) {
        std::fprintf(stderr, "%s: not a save document: %s\n", argv[1], save.error.c_str());
        return 1;
    }
    for (const std::string& problem : save.problems)
        std::fprintf(stderr, "%s: %s\n", argv[1], problem.c_str());
    if (!save.problems.empty())
        return 1;
    std::printf("%s: a whole save of %zu bytes\n", argv[1], text->size());
    return 0;
}

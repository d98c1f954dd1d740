// libFuzzer target for the preferences file: any file must load (a file that does not read is
// kept aside whole), and what loaded must survive a rewrite and a reload unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Preferences.h"
#include "fuzz/FuzzScratch.h"

namespace {

constexpr int NoInt = std::numeric_limits<int>::min() + 7;
constexpr const char* NoString = "\x01no value\x01";

bool SameValues(const engine::Preferences& a, const engine::Preferences& b, const std::string& key) {
    if (a.GetInt(key, NoInt) != b.GetInt(key, NoInt) ||
        a.GetString(key, NoString) != b.GetString(key, NoString))
        return false;
    // Bit for bit, so that a NaN or a changed zero sign would show.
    const float x = a.GetFloat(key, 0.5f);
    const float y = b.GetFloat(key, 0.5f);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::FreshScratch();
    const std::filesystem::path file = folder / engine::Preferences::FileName;
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));

    engine::Preferences loaded(file);
    const std::vector<std::string> keys = loaded.Keys();
    if (keys.empty())
        return 0;
    // A change rewrites the whole file from what was loaded.
    const std::string extra = "\x02fuzz";
    loaded.SetInt(extra, 1);
    if (!loaded.LastWriteSucceeded())
        return 0;
    engine::Preferences reloaded(file);
    if (reloaded.Keys() != loaded.Keys())
        std::abort();
    for (const std::string& key : loaded.Keys()) {
        if (!SameValues(loaded, reloaded, key))
            std::abort();
    }
    return 0;
}

// libFuzzer target for the reader of the save document: any text must read as a save, as blank or
// as unreadable with a reason, a save that read must write and read back to the same text, and the
// streaming reader and writer must agree with the tree-based ones.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/save/store/SaveDocument.h"
#include "engine/base/Log.h"
#include "fuzz/JsonStreamCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    fuzz::CheckStreamingAgainstTree<SaveData>(text);
    const auto read = SaveDocument::Read(text);
    if (read.status == engine::JsonReadStatus::Invalid && read.error.empty())
        std::abort();
    if (!read.Ok())
        return 0;
    const std::string written = SaveDocument::Write(read.value);
    const auto again = SaveDocument::Read(written);
    if (!again.Ok() || !again.problems.empty() || SaveDocument::Write(again.value) != written)
        std::abort();
    return 0;
}

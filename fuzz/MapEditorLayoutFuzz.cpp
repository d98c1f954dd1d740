// libFuzzer target for the map editor's reading of a layout document: any file loads as a layout or
// is refused with the held document kept; a layout that loaded saves, and its saved text loads and
// saves again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/TextFile.h"
#include "fuzz/FuzzScratch.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::FreshScratch();
    MapDataEditorSystem::Reset();
    MapDataEditorSystem::SetLayoutFolder(folder);
    fuzz::WriteFile(MapDataEditorSystem::FilePath(0),
                    std::string_view(reinterpret_cast<const char*>(data), size));
    if (!MapDataEditorSystem::Load(0)) {
        if (MapDataEditorSystem::HaveData())
            std::abort();
        return 0;
    }
    if (!MapDataEditorSystem::Save(0))
        std::abort();
    const std::optional<std::string> written = engine::TextFile::ReadText(MapDataEditorSystem::FilePath(0));
    if (!written || !MapDataEditorSystem::Load(0) || !MapDataEditorSystem::Save(0))
        std::abort();
    if (engine::TextFile::ReadText(MapDataEditorSystem::FilePath(0)) != written)
        std::abort();
    return 0;
}

// libFuzzer target for the data tables: any text must read as a row group or fail with a reason, a
// row group that read must write and read back to the same text, the building table must load
// any asset text, and the activity-task table must take or refuse any server copy whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/tables/island/BuildingData.h"
#include "data/tables/island/BuildingTable.h"
#include "data/tables/tasks/ActivityTaskTable.h"
#include "engine/storage/Resources.h"
#include "engine/text/Gzip.h"
#include "engine/text/JsonText.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto read = engine::JsonText::Read<BuildingDataGroup>(text);
    if (read.status == engine::JsonReadStatus::Invalid && read.error.empty())
        std::abort();
    if (read.Ok()) {
        const std::string written = engine::JsonText::Write(read.value);
        const auto again = engine::JsonText::Read<BuildingDataGroup>(written);
        if (!again.Ok() || !again.problems.empty() || engine::JsonText::Write(again.value) != written)
            std::abort();
    }

    // The same text as the shipped asset of the building table.
    static const std::filesystem::path content = [] {
        const std::filesystem::path folder = fuzz::FreshScratch();
        engine::Resources::SetRoot(folder);
        return folder;
    }();
    fuzz::WriteFile(content / "GData" / "BuildingDataGroup.json", text);
    BuildingTable buildings;
    if (buildings.Init()) {
        for (int id : buildings.ListID()) {
            const BuildingData* row = buildings.GetData(id);
            if (row == nullptr || row->Id != id)
                std::abort();
            buildings.GetIDList_Map_Type(row->Mapid, row->Typeid);
        }
    }

    // And as a server copy of the activity tasks: taken whole or refused whole.
    ActivityTaskTable tasks;
    if (tasks.SyncTable(engine::Gzip::CompressText(text))) {
        for (const std::string& id : tasks.ListID()) {
            if (tasks.GetData(id) == nullptr)
                std::abort();
            tasks.EndTime_UTC(id);
        }
    } else if (tasks.Count() != 0) {
        std::abort();
    }
    return 0;
}
